// show_bench: how much the report commands cost on the large virtual system.
//
// For each command it runs zt_cli_sim as a whole process on a fresh copy of
// the "large" preset (four controllers of 128 ports), with the virtual host's
// request trace switched on, and prints the driver requests the command
// issued (ioctl calls on device nodes) and the wall time of the process.
//
//   show_bench [BIN_DIR] [RUNS]
//
// BIN_DIR holds zt_cli_sim and zt_vhost (default: the folder of this
// program); RUNS is the number of timed runs per command (default 5).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// The commands measured, as the words a user types.
const std::vector<std::vector<std::string>> kCommands = {
    {"show"},
    {"/c0", "show", "all"},
    {"/c0/u0", "show", "all"},
};

struct RunResult {
  int status = -1;
  double seconds = 0;
};

/// Runs `program` with `words`, the environment plus `extraEnvironment`, and
/// standard input, output and error on /dev/null.
RunResult run(const std::string& program, const std::vector<std::string>& words,
              const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> argumentTexts = {program};
  argumentTexts.insert(argumentTexts.end(), words.begin(), words.end());
  std::vector<char*> arguments;
  for (std::string& text : argumentTexts) arguments.push_back(text.data());
  arguments.push_back(nullptr);

  std::vector<std::string> environmentTexts(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string key = text.substr(0, text.find('=') + 1);
    const bool replaced = std::any_of(extraEnvironment.begin(), extraEnvironment.end(),
                                      [&](const std::string& extra) { return extra.rfind(key, 0) == 0; });
    if (!replaced) environmentTexts.push_back(text);
  }
  std::vector<char*> environment;
  for (std::string& text : environmentTexts) environment.push_back(text.data());
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

  RunResult result;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(),
                  environment.data()) == 0) {
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

/// Lines of the trace that record a request to a driver.
int countDriverRequests(const fs::path& trace) {
  std::ifstream in(trace);
  int requests = 0;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("ioctl ", 0) == 0) ++requests;
  return requests;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path binDir =
      argc > 1 ? fs::path(argv[1]) : fs::absolute(fs::path(argv[0])).parent_path();
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const std::string simulator = (binDir / "zt_cli_sim").string();
  const std::string vhostTool = (binDir / "zt_vhost").string();

  const fs::path work = fs::temp_directory_path() / ("show_bench." + std::to_string(getpid()));
  fs::create_directories(work);
  const fs::path pristine = work / "large.json";
  const fs::path system = work / "system.json";
  const fs::path trace = work / "trace.txt";
  if (run(vhostTool, {"create", "large", pristine.string()}, {}).status != 0) {
    std::cerr << "show_bench: cannot create the large preset with " << vhostTool << "\n";
    return 1;
  }

  std::printf("%-22s %9s %12s %12s %12s\n", "command", "requests", "min (ms)", "median (ms)",
              "max (ms)");
  int failures = 0;
  for (const std::vector<std::string>& command : kCommands) {
    std::vector<double> times;
    int requests = -1;
    int status = 0;
    for (int i = 0; i < runs; ++i) {
      // Every run starts from the same state and an empty trace.
      fs::copy_file(pristine, system, fs::copy_options::overwrite_existing);
      fs::remove(trace);
      const RunResult result = run(
          simulator, command, {"ZT_SIM_SYSTEM=" + system.string(), "ZT_SIM_TRACE=" + trace.string()});
      status = result.status;
      times.push_back(result.seconds * 1000);
      const int counted = countDriverRequests(trace);
      if (requests >= 0 && counted != requests)
        std::cerr << "show_bench: request count changed between runs of " << joined(command) << "\n";
      requests = counted;
    }
    std::sort(times.begin(), times.end());
    std::printf("%-22s %9d %12.1f %12.1f %12.1f%s\n", joined(command).c_str(), requests,
                times.front(), times[times.size() / 2], times.back(),
                status == 0 ? "" : "  (exit status not 0)");
    if (status != 0) ++failures;
  }
  fs::remove_all(work);
  return failures == 0 ? 0 : 1;
}
