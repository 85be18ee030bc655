/*
 * Removes a leading "--dry-run" from the words, allowing one "--json" before it.
 */
#include "shell/dry_run_option.h"

#include <cstddef>

namespace {
constexpr const char* kDryRunWord = "--dry-run";
}  // namespace

bool takeDryRunOption(std::vector<std::string>* words) {
  const size_t at = !words->empty() && words->front() == "--json" ? 1 : 0;
  if (words->size() <= at || (*words)[at] != kDryRunWord) return false;
  words->erase(words->begin() + static_cast<std::ptrdiff_t>(at));
  return true;
}
