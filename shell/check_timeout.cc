#include "shell/check_timeout.h"

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "shell/health_check.h"
#include "shell/zt_exception.h"

namespace {

/// Made before the alarm can ring: the handler may only write and exit.
std::string timeoutAnswer;

extern "C" void answerTimeout(int) {
  const ssize_t written = write(STDOUT_FILENO, timeoutAnswer.data(), timeoutAnswer.size());
  static_cast<void>(written);
  _exit(static_cast<int>(HealthState::kUnknown));
}

bool isSeconds(const std::string& text) {
  if (text.empty() || text.size() > 5 || text[0] == '0') return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

void armCheckTimeout(const std::vector<std::string>& words) {
  if (words.empty()) return;
  if (words.size() != 2 || words[0] != "-t" || !isSeconds(words[1]))
    throw ZT_Exception("--check takes only -t and a number of seconds from 1 to 99999");
  timeoutAnswer = "ZT UNKNOWN - no answer within " + words[1] + " seconds\n";
  // What was written before the alarm must not follow the answer.
  std::cout.flush();
  std::signal(SIGALRM, answerTimeout);
  alarm(static_cast<unsigned>(std::stoi(words[1])));
}

void disarmCheckTimeout() {
  alarm(0);
}
