// The enclosure's own reports as pure functions: its table in the three
// layouts, the two summary tables, the SEP firmware lines, the expander
// image table, and the checks of the words of an expander update.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "objects/report_attribute.h"
#include "objects/report_table.h"
#include "shell/cli_error.h"

/// Which layout the enclosure table takes.
enum class EnclosureTableLayout {
  kSesController,  ///< SES, named with the controller ("/c0/e0"), no controller column
  kSesShell,       ///< SES with a controller column
  kOther,          ///< SAF-TE and unknown protocols
};
EnclosureTableLayout enclosureTableLayout(bool ses, bool sesPathsWithController);
const TableLayout& enclosureTable(EnclosureTableLayout layout);
/// `controller` is "/c" + controller number.
std::vector<std::string> enclosureCells(EnclosureTableLayout layout, const std::string& name,
                                        const std::string& status,
                                        const std::string& controller);

/// Element counts of one enclosure for the summaries.
struct EnclosureCounts {
  std::string name;
  std::uint32_t slots = 0;
  std::uint32_t drives = 0;  ///< slots whose status is not "NO-DEVICE"
  std::uint32_t fans = 0;
  std::uint32_t tempSensors = 0;
  std::uint32_t powerSupplies = 0;
  std::uint32_t alarms = 0;
};
/// The "Encls" summary of the enclosures addressed from the shell level.
extern const TableLayout kEnclsSummaryTable;
std::vector<std::string> enclsSummaryCells(const EnclosureCounts& counts);
/// The "Enclosure" summary of the enclosures of the newest series: the same
/// columns and the alarms.
extern const TableLayout kEnclosureSummaryTable;
std::vector<std::string> enclosureSummaryCells(const EnclosureCounts& counts);
/// The row of an enclosure none of whose element kinds could be listed.
std::string discoveryFailedRow();

/// The parts of the processor's INQUIRY identity text: vendor (8 characters),
/// product (16) and revision (4), each as the processor padded it; a short
/// text leaves the missing parts empty.
struct InquiryIdentity {
  std::string vendor;
  std::string product;
  std::string revision;
};
InquiryIdentity splitInquiryIdentity(const std::string& text);

/// One entry of the SEP firmware list: a SEP number byte, then the version
/// text (NUL-padded, not always terminated).
struct SepFirmware {
  int sep = 0;
  std::string version;
};
SepFirmware decodeSepFirmwareEntry(const char* entry, std::size_t size);
/// The firmware of one SEP as an attribute of its enclosure, printed
/// "/c0/e1 SEP=2, Firmware Version = 1.02".
extern const Attribute kSepFirmwareVersion;
AttributeValue sepFirmwareValue(const SepFirmware& entry);

/// The table after an examined expander image.
extern const TableLayout kExpanderImageTable;
std::vector<std::string> expanderImageCells(int sep, const std::string& newFirmware,
                                            const std::string& currentFirmware,
                                            const std::string& vendor);

/// The words of "update" on an enclosure, checked.
struct ExpanderUpdateRequest {
  std::string file;
  int sep = 0;
  bool force = false;
  bool help = false;  ///< show the update help page and do nothing else
  /// Catalog error of the words; none when they are sound.
  std::optional<CliError> error;
};
/// `words` is the rest of the line after "update". No word: error 32; a
/// word other than "fw=", "sep=", "force", "help"/"?": 95; a SEP that is not
/// a number 0..9: 172; no image file: 95.
ExpanderUpdateRequest parseExpanderUpdate(const std::string& words);

/// The warning written before an update without "force".
extern const char* const kExpanderUpdateWarning;
