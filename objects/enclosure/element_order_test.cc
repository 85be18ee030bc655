/*
 * Checks that inNumberOrder sorts by number() and not by the map's text order of keys.
 */
#include "objects/enclosure/element_order.h"

#include <gtest/gtest.h>

namespace {

struct Numbered {
  int value;
  int number() const { return value; }
};

// Collects the numbers in the order inNumberOrder returns them.
std::vector<int> numbersOf(const std::map<std::string, std::unique_ptr<Numbered>>& elements) {
  std::vector<int> numbers;
  for (const Numbered* element : inNumberOrder(elements)) numbers.push_back(element->number());
  return numbers;
}

TEST(ElementOrder, ByNumberNotByName) {
  const struct {
    std::vector<int> numbers;
    std::vector<int> ordered;
  } cases[] = {
      {{}, {}},
      {{0, 2, 10}, {0, 2, 10}},
      {{10, 2, 0}, {0, 2, 10}},
      {{1, 11, 100, 12, 2}, {1, 2, 11, 12, 100}},
  };
  for (const auto& c : cases) {
    std::map<std::string, std::unique_ptr<Numbered>> elements;
    // Keys are "slot" plus the number, so the map's own order is text order. Example:
    // {1,11,100,12,2} iterates as slot1, slot100, slot11, slot12, slot2, and the sort must turn
    // that into 1, 2, 11, 12, 100.
    for (int n : c.numbers)
      elements["slot" + std::to_string(n)] = std::make_unique<Numbered>(Numbered{n});
    EXPECT_EQ(numbersOf(elements), c.ordered);
  }
}

}  // namespace
