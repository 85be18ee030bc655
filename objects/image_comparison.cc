/*
 * Maps an image examination's comparison code to its printed line by a linear search of a
 * three-row table; every line begins and ends with a newline.
 */
#include "objects/image_comparison.h"

namespace {

struct ComparisonRow {
  int comparison;
  const char* text;
};
const ComparisonRow kComparisons[] = {
    {1, "\nDownload version is newer than current.\n"},
    {2, "\nDownload version is older than current.\n"},
    {3, "\nBoth versions are the same.\n"},
};

}  // namespace

const char* imageComparisonText(int comparison) {
  for (const ComparisonRow& row : kComparisons)
    if (row.comparison == comparison) return row.text;
  return nullptr;
}
