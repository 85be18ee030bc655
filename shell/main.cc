// Program entry of zt_cli and zt_cli_sim: builds the Shell, runs the mode
// the command line selects and turns an error that reaches the top into a
// message on standard error and exit status 1.
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "driver/dry_run.h"
#include "shell/dry_run_option.h"
#include "shell/machine_output.h"
#include "shell/object_listing.h"
#include "shell/program_usage.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  if (takeDryRunOption(&words)) {
    if (words.empty()) {
      std::cerr << kDryRunNeedsCommand << "\n\n";
      return 1;
    }
    setDryRun(true);
  }
  if (!words.empty() && isProgramUsageOption(words[0])) {
    printProgramUsage(words[0], argv[0], std::cout);
    return 0;
  }
  // --json, --check and --metrics answer everything, errors too, in their
  // own form and exit status.
  if (!words.empty() && isMachineOutputOption(words[0])) return runMachineOutput(words);
  // The completion asks which objects exist; it never sees an error.
  if (!words.empty() && isObjectListingOption(words[0]))
    return runObjectListing(std::vector<std::string>(words.begin() + 1, words.end()));
  std::unique_ptr<Shell> theShell;
  try {
    theShell = std::make_unique<Shell>();
    theShell->run(words);
    theShell.reset();
    return 0;
  } catch (const ZT_Exception& error) {
    theShell.reset();
    std::cerr << error.message() << "\n\n";
  } catch (const std::exception& error) {
    theShell.reset();
    std::cerr << "std::exception: " << error.what() << '\n';
  } catch (...) {
    theShell.reset();
    std::cerr << "Error: Unexpected exception was caught!" << '\n';
  }
  return 1;
}
