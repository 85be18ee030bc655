/*
 * Appends each line to the trace file if one is set, and keeps it in memory when keeping is on;
 * text() joins the kept lines.
 */
#include "vhost/request_trace.h"

#include <fstream>

namespace zt::vhost {

void RequestTrace::add(std::string line) {
  if (!file_.empty()) {
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
  }
  if (keep_) lines_.push_back(std::move(line));
}

void RequestTrace::keepLines(bool keep) {
  keep_ = keep;
  // Swapping with an empty vector frees the storage, which clear() would keep.
  if (!keep) std::vector<std::string>().swap(lines_);
}

std::string RequestTrace::text() const {
  std::string all;
  for (const std::string& line : lines_) all += line + '\n';
  return all;
}

}  // namespace zt::vhost
