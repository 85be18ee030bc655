/*
 * Checks the static parameter tables and the operation rows built on them, without running any
 * management call. One set of names runs across the directory, the legacy directory and the
 * fields, so a name used in any two of them fails. Fields must lie inside fixed-size parameters of
 * at most eight bytes, and selected rows must keep the addresses and sizes given in the case
 * table. Every operation row from either back end must point back into the directory and use a
 * fixed value that fits its field.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "mgmt/operation_id.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_operations.h"

namespace zt {
namespace {

using Address = std::tuple<uint16_t, uint16_t, ParameterScope>;

// The set is shared by all three loops, so a legacy row or a field that reuses a directory name is
// reported as well.
TEST(ParameterList, EachNameIsOneParameterAndEachParameterOneName) {
  std::set<std::string> names;
  for (const ParameterRow& row : kParameterDirectory)
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  // Legacy rows are keyed by table, index and scope; when emplace finds the key taken, `at` points
  // to the earlier row, and the message names both rows.
  std::map<Address, std::string> legacy;
  for (const ParameterRow& row : kLegacyParameterDirectory) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_GT(row.size, 0u) << row.name;
    EXPECT_LE(row.size, 255u) << row.name << ": a legacy value's size is one byte";
    const auto [at, fresh] = legacy.emplace(Address{row.table, row.index, row.scope}, row.name);
    EXPECT_TRUE(fresh) << row.name << " and " << at->second << " name one parameter";
  }
  for (const ParameterField& field : kParameterFields)
    EXPECT_TRUE(names.insert(field.name).second) << field.name;
}

TEST(ParameterList, FieldsFitTheirParametersAndAreNamedOnce) {
  std::map<std::tuple<const ParameterRow*, uint8_t, uint32_t>, std::string> seen;
  for (const ParameterField& field : kParameterFields) {
    // Each field must name a parameter; the pointer is dereferenced without a check.
    const ParameterRow& parameter = *field.parameter;
    // The field points into the directory, so findParameter leads back to it.
    EXPECT_EQ(findParameter(parameter.table, parameter.index), &parameter) << field.name;
    // ASSERT ends the test here, because the width worked out below only holds for a fixed size.
    ASSERT_EQ(parameter.sizeKind, ParameterSizeKind::kFixed) << field.name;
    ASSERT_LE(parameter.size, 8u) << field.name << ": bits of a number";
    EXPECT_NE(field.mask, 0u) << field.name;
    // The parameter's width in bits: a 2-byte parameter gives 16, so the shift must be 0..15.
    const unsigned width = parameter.size * 8u;
    EXPECT_LT(field.shift, width) << field.name;
    // Shifting a 64-bit value by 64 is undefined, so the overrun check is skipped for eight-byte
    // parameters. For width 16, bits() must have nothing left after `>> 16`.
    if (width < 64) {
      EXPECT_EQ(field.bits() >> width, 0u) << field.name << " overruns its parameter";
    }
    // The key is the parameter plus shift and mask. The same bits in two different parameters are
    // allowed, but the same bits named twice in one parameter are not.
    const auto [at, fresh] =
        seen.emplace(std::tuple{&parameter, field.shift, field.mask}, field.name);
    EXPECT_TRUE(fresh) << field.name << " and " << at->second << " name one field";
  }
  // with() sets the field and keeps the other bits: 0x01 with the field set becomes 0x05, and 0xFF
  // with the field cleared becomes 0xFB.
  EXPECT_EQ(param::kUnitWriteCacheOn.with(0x01, 1), 0x05u);
  EXPECT_EQ(param::kUnitWriteCacheOn.with(0xFF, 0), 0xFBu);
  // of() reads the field back as (value >> shift) & mask.
  EXPECT_EQ(param::kBatteryVoltageStatus.of(0x0000'0A31), 0x3u);
  // The value 0x1F is cut to the field's mask before it is moved into place, so no bit outside the
  // field is set.
  EXPECT_EQ(param::kBatteryTemperatureStatus.with(0, 0x1F), 0xF00u) << "cut to the mask";
}

// Each case holds a reference to the directory row itself, so the comparison is made against the
// live table, not a copy.
TEST(ParameterList, WidthsAreThoseOfTheFirmwareLayout) {
  const struct {
    const ParameterRow& row;
    uint16_t table, index, size;
  } cases[] = {
      {param::kFeatureLevel, 0x0402, 11, 4},
      {param::kArchitectureId, 0x0402, 14, 4},
      {param::kControllerModel, 0x0402, 8, 64},
      {param::kControllerLimits, 0x0402, 21, 8},
      {param::kPortCount, 0x0403, 3, 4},
      {param::kFeatureWord, 0x0403, 26, 4},
      {param::kCarveSize, 0x0403, 29, 8},
      {param::kLockTime, 0x0403, 61, 4},
      {param::kVportMapping, 0x0403, 62, 255},
      {param::kUnitFlags, 0x0300, 3, 1},
      {param::kUnitNodeCount, 0x0300, 9, 2},
      {param::kUnitNodes, 0x0300, 11, 3900},
      {param::kUnitCachePolicy, 0x0300, 13, 1},
      {param::kUnitReadCacheKind, 0x0300, 29, 1},
      {param::kUnitVolumeCount, 0x0300, 16, 1},
      {param::kUnitVolumeSizes, 0x0300, 25, 1300},
      {param::kUnitName, 0x0300, 17, 21},
      {param::kUnitDataSafe, 0x0300, 22, 2},
      {param::kUnitPowerSaveTimer, 0x0300, 32, 2},
      {param::kDriveWwn, 0x0200, 27, 8},
      {param::kDriveTemperature, 0x0200, 22, 2},
      {param::kDriveStatistics, 0x0100, 3, 168},
      {param::kMonitorConfiguration, 0x0009, 5, 28},
      {param::kBatteryStatusWord, 0x8006, 64, 4},
      {param::kBatteryVoltage, 0x8006, 20, 2},
      {param::kDiagnosticTriggers, 0x800B, 2, 2},
      {param::kBasicVerifyPreference, 0x840C, 11, 2},
      {param::kScheduleSlotStart, 0x8410, 3, 4},
      {param::kLegacyUnitDescriptor, 0x0300, 2, 240},
      {param::kLegacyDiagnosticText, 0x800B, 7, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.row.table, c.table) << c.row.name;
    EXPECT_EQ(c.row.index, c.index) << c.row.name;
    EXPECT_EQ(c.row.size, c.size) << c.row.name;
  }
  // at() adds the object number to a per-object base: unit 5 on base 0x0300 gives 0x0305, while a
  // controller table stays 0x0402.
  EXPECT_EQ(param::kUnitCachePolicy.at(5).table, 0x0305);
  EXPECT_EQ(param::kFeatureLevel.at(5).table, 0x0402) << "a controller parameter has no object";
  // The schedule table is chosen by a task number built from the schedule kind and the slot, not
  // by a unit number.
  EXPECT_EQ(param::kScheduleSlotState.at(scheduleTaskNumber(kScheduleVerify, 2)).table, 0x8419);
}

// The extended lookup falls back to the main row when it has none of its own, so main rows are
// usually checked twice here.
TEST(ParameterList, OperationRowsUseTheirParametersAsTheFirmwareAllows) {
  int rows = 0;
  for (size_t id = 0; id < kOperationCount; ++id) {
    for (const ParameterOperation* row :
         {mainParameterOperation(static_cast<OperationId>(id)),
          extendedParameterOperation(static_cast<OperationId>(id))}) {
      if (row == nullptr) continue;
      ++rows;
      const ParameterRow& parameter = *row->parameter;
      // Table and index are copied from the parameter when the row is built, so the directory must
      // lead back to that same row.
      EXPECT_EQ(findParameter(row->table, row->index), &parameter) << parameter.name;
      EXPECT_EQ(row->subject, subjectOf(parameter.scope)) << parameter.name;
      if (row->access != Access::kRead) {
        EXPECT_TRUE(parameter.writable) << parameter.name << " is read-only";
      }
      // Read and plain write rows must leave `fixed` at 0 and skip the range check below.
      if (row->access != Access::kWriteFixed) {
        EXPECT_EQ(row->fixed, 0u) << parameter.name << ": only a fixed write states a value";
        continue;
      }
      // The fixed value must survive the write: within the field, or the
      // parameter's width for a whole value.
      const uint64_t limit = row->mask != 0        ? row->mask
                             : parameter.size >= 8 ? ~uint64_t{0}
                                                   : (uint64_t{1} << (parameter.size * 8)) - 1;
      // With a mask, the limit is the mask. Without one, size 1 gives 0xFF and size 2 gives
      // 0xFFFF, and eight bytes or more use all ones, since a shift by 64 is undefined.
      EXPECT_LE(row->fixed, limit) << parameter.name;
    }
  }
  // Guards against an empty operation list passing the loop without checking anything.
  EXPECT_GT(rows, 0);
  const ParameterOperation* enable =
      mainParameterOperation(OperationId::mgmt_enable_unit_write_cache);
  ASSERT_NE(enable, nullptr);
  EXPECT_EQ(enable->parameter, &param::kUnitCachePolicy);
  EXPECT_EQ(enable->fixed, 1u);
  // The operation row copies mask and shift from kUnitWriteCacheOn, so mask << shift must equal
  // that field's bits.
  EXPECT_EQ(uint64_t{enable->mask} << enable->shift, param::kUnitWriteCacheOn.bits());
  // This operation has different parameters on the two back ends: the extended one has its own row
  // on kUnitLimit, and the main one reads kPortCount.
  const ParameterOperation* limit =
      extendedParameterOperation(OperationId::mgmt_get_ctl_unit_limit);
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->parameter, &param::kUnitLimit);
  EXPECT_EQ(mainParameterOperation(OperationId::mgmt_get_ctl_unit_limit)->parameter,
            &param::kPortCount);
}

}  // namespace
}  // namespace zt
