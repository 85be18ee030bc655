/*
 * Resolves firmware table/index pairs to rows of kParameterDirectory and answers size questions
 * about a row. A per-object row covers a run of consecutive table ids starting at its base, so
 * lookup matches the index first and then checks whether the table falls inside that run. The size
 * helpers go by the row's size kind, and parameterSize answers only for fixed-size rows.
 */
#include "mgmt/parameter_directory.h"

namespace zt {

int parameterObjectCount(const ParameterRow& row) {
  switch (row.scope) {
    case ParameterScope::kController:
      return 1;
    case ParameterScope::kPort:
      return kParameterPorts;
    case ParameterScope::kUnit:
      return kParameterUnits;
    case ParameterScope::kTask:
      return kParameterTasks;
  }
  // Reached only for a scope outside the four enumerators, which is then treated like a controller
  // row.
  return 1;
}

uint16_t parameterTableFor(const ParameterRow& row, int objectNumber) {
  if (row.scope == ParameterScope::kController) return row.table;
  // For example, a port row based at 0x0200 gives 0x0203 for port 3.
  return static_cast<uint16_t>(row.table + objectNumber);
}

size_t parameterCapacity(const ParameterRow& row) {
  // The size is widened to size_t before the multiply, so the product is not limited to 16 bits.
  if (row.sizeKind == ParameterSizeKind::kEntries) return size_t{row.size} * row.maxEntries;
  return row.size;
}

const ParameterRow* findParameter(uint16_t table, uint16_t index, int* objectNumber) {
  for (size_t i = 0; i < kParameterDirectorySize; ++i) {
    const ParameterRow& row = kParameterDirectory[i];
    if (row.index != index) continue;
    // For example, table 0x027F against a port base of 0x0200 gives offset 127, which is accepted.
    // Table 0x0280 gives 128 and is rejected. A controller row spans one object, so only offset 0
    // matches.
    const int offset = static_cast<int>(table) - static_cast<int>(row.table);
    if (offset < 0 || offset >= parameterObjectCount(row)) continue;
    if (objectNumber != nullptr)
      *objectNumber = row.scope == ParameterScope::kController ? -1 : offset;
    return &row;
  }
  // The scan is linear and the first matching row wins.
  if (objectNumber != nullptr) *objectNumber = -1;
  return nullptr;
}

size_t parameterSize(uint16_t table, uint16_t index) {
  const ParameterRow* row = findParameter(table, index);
  // kUpTo and kEntries rows report 0, as do unknown addresses.
  if (row == nullptr || row->sizeKind != ParameterSizeKind::kFixed) return 0;
  return row->size;
}

}  // namespace zt
