// Program entry of zt_cli and zt_cli_sim: builds the Shell, runs the mode
// the command line selects and turns an error that reaches the top into a
// message on standard error and exit status 1.
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "shell/machine_output.h"
#include "shell/object_listing.h"
#include "shell/program_usage.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

int main(int argc, char** argv) {
  if (argc > 1 && isProgramUsageOption(argv[1])) {
    printProgramUsage(argv[1], argv[0], std::cout);
    return 0;
  }
  // --json, --check and --metrics answer everything, errors too, in their
  // own form and exit status.
  if (argc > 1 && isMachineOutputOption(argv[1]))
    return runMachineOutput(std::vector<std::string>(argv + 1, argv + argc));
  // The completion asks which objects exist; it never sees an error.
  if (argc > 1 && isObjectListingOption(argv[1]))
    return runObjectListing(std::vector<std::string>(argv + 2, argv + argc));
  std::unique_ptr<Shell> theShell;
  try {
    theShell = std::make_unique<Shell>();
    theShell->run(std::vector<std::string>(argv + 1, argv + argc));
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
