#include "driver/dry_run.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {
bool dryRun = false;
}  // namespace

bool dryRunActive() {
  return dryRun;
}

void setDryRun(bool on) {
  dryRun = on;
}

void refuseInDryRun(const std::string& what) {
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "internal error: a dry run tried to send %s\n", what.c_str());
  std::fflush(stderr);
  // Not exit(): its handlers would save the state the request was meant to change.
  std::_Exit(kDryRunBreachStatus);
}
