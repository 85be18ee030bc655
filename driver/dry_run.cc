#include "driver/dry_run.h"

namespace {
bool dryRun = false;
}  // namespace

bool dryRunActive() {
  return dryRun;
}

void setDryRun(bool on) {
  dryRun = on;
}
