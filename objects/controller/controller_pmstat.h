// The drive performance monitor and virtual-port words of a controller
// (controller_pmstat.cc).
#pragma once

#include <istream>
#include <string>

class Controller;

/// "set pmstat=on|off" (also "dpmstat=").
void setPerformanceMonitor(Controller& controller, const std::string& word, std::istream& words);
/// "show pmstat [type=inst|ra|ext]": the monitor and every port's row.
void showPerformanceMonitor(Controller& controller, std::istream& words);
/// "show vport": virtual port to port handle.
void showVportMapping(Controller& controller, std::istream& words);
