// Element tables list their elements by element number, not by the text
// order of their names (slot2 before slot10).
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The elements of `elements` (keyed by name) in ascending number().
template <typename Element>
std::vector<Element*> inNumberOrder(
    const std::map<std::string, std::unique_ptr<Element>>& elements) {
  std::vector<Element*> ordered;
  ordered.reserve(elements.size());
  for (const auto& entry : elements) ordered.push_back(entry.second.get());
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Element* a, const Element* b) { return a->number() < b->number(); });
  return ordered;
}
