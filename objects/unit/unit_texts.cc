/*
 * Turns type codes, status bytes, percentages and sizes read from the controller into the texts of
 * report columns. Type and status names come from linear scans of small constant tables, with
 * "UNKNOWN" for codes they lack. A RAID-6 status ORs one bit per component state into a mask and
 * returns the first rule in kRaid6Rules whose bits are all set. Rules with more bits must
 * therefore stay ahead of the rules they contain.
 */
#include "objects/unit/unit_texts.h"

#include <locale>
#include <sstream>

#include "objects/unit/unit_value_words.h"

namespace {

struct CodeText {
  int code;
  const char* text;
};

// Two codes map to "RAID-1", so the text alone does not tell them apart.
const CodeText kTypeTexts[] = {
    {zt::kUnitRaid0, "RAID-0"},       {zt::kUnitRaid1, "RAID-1"},  {zt::kUnitRaid1Mirror, "RAID-1"},
    {zt::kUnitRaid5, "RAID-5"},       {zt::kUnitRaid10, "RAID-10"}, {zt::kUnitRaid6, "RAID-6"},
    {zt::kUnitRaid50, "RAID-50"},     {zt::kUnitSingle, "SINGLE"}, {zt::kUnitDisk, "DISK"},
    {zt::kUnitSpare, "SPARE"},        {zt::kUnitDiskOther, "SUBUNIT"}, {zt::kUnitJbod, "JBOD"},
    {zt::kUnitDead, "DEAD"},
};

struct StatusText {
  int status;
  const char* running;
  const char* paused;  // null: the state has no background task
};

// A status without a paused form prints the same text whether or not its task runs.
const StatusText kStatusTexts[] = {
    {zt::kUnitOk, "OK", nullptr},
    {zt::kUnitVerifying, "VERIFYING", "VERIFY-PAUSED"},
    {zt::kUnitInitializing, "INITIALIZING", "INIT-PAUSED"},
    {zt::kUnitDegraded, "DEGRADED", nullptr},
    {zt::kUnitRebuilding, "REBUILDING", "REBUILD-PAUSED"},
    {zt::kUnitRecovery, "RECOVERY", nullptr},
    {zt::kUnitMigratingStatus, "MIGRATING", "MIGRATE-PAUSED"},
    {zt::kUnitInoperable, "INOPERABLE", nullptr},
};

// The states a RAID-6 component can contribute to the composed status.
enum Raid6Mark : unsigned {
  kV = 1u << 0,  // verifying
  kI = 1u << 1,  // initializing
  kR = 1u << 2,  // rebuilding
  kM = 1u << 3,  // migrating
  kD = 1u << 4,  // degraded
  kX = 1u << 5,  // inoperable
};

// States absent here, such as OK and RECOVERY, add no bit, so a component in them leaves the mask
// unchanged.
const struct {
  int status;
  unsigned mark;
} kRaid6Marks[] = {
    {zt::kUnitVerifying, kV}, {zt::kUnitInitializing, kI},
    {zt::kUnitRebuilding, kR}, {zt::kUnitMigratingStatus, kM},
    {zt::kUnitDegraded, kD},   {zt::kUnitInoperable, kX},
};

/// First rule whose marks are all present wins.
const struct {
  // Verifying, rebuilding and degraded components give kV|kR|kD and match the first rule. An
  // inoperable component beside a rebuilding and a degraded one matches DEGRADED-RBLD before the
  // lone kX rule is reached.
  unsigned marks;
  const char* text;
} kRaid6Rules[] = {
    {kV | kR | kD, "DGRD-RBLD-VRFY"}, {kI | kR | kD, "DGRD-RBLD-INIT"},
    {kR | kM | kD, "DGRD-RBLD-MGRT"}, {kV | kR, "REBUILD-VERIFY"},
    {kV | kD, "DEGRADED-VRFY"},       {kR | kD, "DEGRADED-RBLD"},
    {kI | kR, "REBUILD-INIT"},        {kI | kD, "DEGRADED-INIT"},
    {kM | kD, "DEGRADED-MGRT"},       {kR | kM, "REBUILD-MGRT"},
    {kX, "INOPERABLE"},               {kV, "VERIFYING"},
    {kI, "INITIALIZING"},             {kR, "REBUILDING"},
    {kM, "MIGRATING"},                {kD, "DEGRADED"},
};

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

struct GroupSum {
  int sum = 0;
  int count = 0;
  bool anyRunning = false;

  void add(const Raid6Component& component) {
    sum += component.percent;
    ++count;
    anyRunning = anyRunning || component.running;
  }
  std::string text() const {
    if (count == 0) return "-";
    // The average uses integer division, so 10% and 21% give 15%. "(A)" appears if any member of
    // the group runs, else "(P)".
    return std::to_string(sum / count) + "%" + (anyRunning ? "(A)" : "(P)");
  }
};

}  // namespace

std::string unitTypeText(int typeCode) {
  for (const CodeText& row : kTypeTexts)
    if (row.code == typeCode) return row.text;
  return "UNKNOWN";
}

bool isTaskStatus(int status) {
  return status == zt::kUnitVerifying || status == zt::kUnitInitializing ||
         status == zt::kUnitRebuilding || status == zt::kUnitMigratingStatus;
}

std::string unitStatusText(int status, bool taskRunning) {
  for (const StatusText& row : kStatusTexts) {
    if (row.status != status) continue;
    // The paused form is chosen only when the task is not running and the row has one.
    return (!taskRunning && row.paused != nullptr) ? row.paused : row.running;
  }
  return "UNKNOWN";
}

std::string raid6StatusText(const std::vector<int>& componentStatuses) {
  if (componentStatuses.empty()) return "-";
  unsigned marks = 0;
  for (int status : componentStatuses)
    for (const auto& row : kRaid6Marks)
      if (row.status == status) marks |= row.mark;
  for (const auto& rule : kRaid6Rules)
    if ((marks & rule.marks) == rule.marks) return rule.text;
  // This is reached when no component set a mark, for example all OK or only RECOVERY.
  return "OK";
}

bool raid6TextIsRebuilding(const std::string& text) {
  // Both long and abbreviated spellings count, so "DGRD-RBLD-VRFY" is rebuilding through "RBLD".
  return contains(text, "REBUILD") || contains(text, "RBLD");
}

bool raid6TextIsVerifying(const std::string& text) {
  return contains(text, "VERIFY") || contains(text, "VRFY");
}

PercentColumns unitPercentColumns(int status, int percent) {
  PercentColumns columns;
  const std::string value = std::to_string(percent) + "%";
  // Rebuilding goes to the rebuild column and the other three task states to the other one. Any
  // other status leaves both at "-".
  if (status == zt::kUnitRebuilding)
    columns.rebuild = value;
  else if (isTaskStatus(status))
    columns.other = value;
  return columns;
}

PercentColumns raid6PercentColumns(const std::vector<Raid6Component>& components) {
  GroupSum rebuilding;
  GroupSum others;
  for (const Raid6Component& component : components) {
    // Components in states without a task, such as OK or degraded, join neither group even when
    // their running flag is set.
    if (component.status == zt::kUnitRebuilding)
      rebuilding.add(component);
    else if (isTaskStatus(component.status))
      others.add(component);
  }
  PercentColumns columns;
  columns.rebuild = rebuilding.text();
  columns.other = others.text();
  return columns;
}

std::string taskPercentText(int status, int percent) {
  return isTaskStatus(status) ? std::to_string(percent) + "%" : "-";
}

std::string unitSizeText(std::uint64_t blocks) {
  std::ostringstream text;
  // The classic locale keeps a dot as the decimal point and adds no digit grouping. Default
  // formatting gives six significant digits, so 1953525168 blocks print "931.513" and 2097152
  // print "1".
  text.imbue(std::locale::classic());
  text << static_cast<double>(blocks) / 2097152.0;
  return text.str();
}

std::string stripeTextFromKb(std::uint32_t kilobytes) {
  if (kilobytes == 0 || kilobytes == 0xFFFFFFFFu) return "-";
  return std::to_string(kilobytes) + "K";
}

int stripeCodeFromKb(std::uint32_t kilobytes) {
  // Code c matches 2^(c-1) KB, so 64 = 2^6 gives 7. Sizes that are not a power of two from 8 to
  // 1024 give 0.
  for (int code = 4; code <= 11; ++code)
    if (kilobytes == (1u << (code - 1))) return code;
  return 0;
}

std::string unitCacheText(bool readCacheSupported, int readCacheMode, bool writeCacheOn) {
  if (!readCacheSupported) return writeCacheOn ? "ON" : "OFF";
  std::string text;
  // A mode other than basic or intelligent adds no read letters. With the write cache off as well,
  // the text stays empty and prints "OFF".
  if (readCacheMode == read_cache::kBasic) text = "Rb";
  if (readCacheMode == read_cache::kIntelligent) text = "Ri";
  if (writeCacheOn) text += "W";
  return text.empty() ? "OFF" : text;
}

std::string onOffUnknown(int value) {
  // 1 and 0 map to their words, since those rows have no separate shown text; any other byte gives
  // "unknown".
  return shownOf(kUnitOnOff, value, "unknown");
}
