// "show" of an enclosure: the default display, "all", and the attributes.
#include <cstring>
#include <vector>

#include "mgmt/operations.h"
#include "objects/capabilities.h"
#include "objects/enclosure/element_order.h"
#include "objects/enclosure/enclosure.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// Enclosure texts (vendor, product, revision) fit easily.
constexpr std::size_t kInquiryTextBytes = 64;
/// The interface has no length query for the diagnostic help text; it is
/// read once into a buffer this large.
constexpr std::size_t kHelpTextBytes = 8192;

}  // namespace

// Shows the object help under the topic from the enclosure capabilities, with "all" as the second
// word.
void Enclosure::showHelp() {
  showObjectHelp(caps().enclosure.helpTopic, "all");
}

// All the words are collected before any output, so "all" anywhere on the line takes over and the
// other words are ignored. Without "all", each word is shown in the order typed, and with no word
// at all the default display is shown.
void Enclosure::showCommand(std::istream& words) {
  std::vector<std::string> rest;
  for (std::string word; words >> word;) rest.push_back(word);
  if (rest.empty()) return showDefault();
  for (const std::string& word : rest) {
    if (word != "all") continue;
    // On SES, "show all" first prints the vendor, product id and product revision lines, then the
    // SEP firmware when the controller can list it, and only then the same default tables.
    if (isSes()) {
      for (const char* attribute : {"vendor", "prodid", "prodrev"}) showAttribute(attribute);
      // Not every controller can list its SEPs, and a list that cannot be
      // read should not cost the rest of the report: "show all" leaves it
      // out (with the reason on standard error) and goes on.
      if (caps().enclosure.sepFirmwareList) {
        // Only a ZT_Exception is caught here; any other exception still leaves the command.
        try {
          showSepFirmware();
        } catch (const ZT_Exception& error) {
          reportOnStandardError(error);
        }
      }
    }
    // Returning at the first "all" means a repeated "all" prints the report only once.
    return showDefault();
  }
  for (const std::string& word : rest) showAttribute(word);
}

// Elements print in the order inNumberOrder returns them. Only the first row is told to print the
// table header, so an empty map prints nothing, header included.
template <typename Element>
void Enclosure::showElementTable(const std::map<std::string, std::unique_ptr<Element>>& elements) {
  bool first = true;
  for (Element* element : inNumberOrder(elements)) {
    element->printRow(first);
    first = false;
  }
}

// Prints the enclosure's own table, then fans, temperature sensors, power supplies and slots;
// alarms are left out for SAF-TE. Each element's printRow also decides for itself whether its kind
// applies; for example, power supplies print only on SES.
void Enclosure::showDefault() {
  showEnclosureTable();
  showElementTable(fans_);
  showElementTable(tempSensors_);
  showElementTable(powerSupplies_);
  showElementTable(slots_);
  if (!isSafte()) showElementTable(alarms_);
}

// The layout depends on whether the enclosure speaks SES and whether this controller names SES
// enclosures with their controller path. The header and the row use the same layout, so their
// columns line up.
void Enclosure::showEnclosureTable() {
  const std::string controller = "/c" + std::to_string(controllerNumber_);
  const EnclosureTableLayout layout =
      enclosureTableLayout(isSes(), caps().enclosure.sesPathsWithController);
  const std::string status = statusText();
  outputSink().tableHeader(enclosureTable(layout));
  outputSink().tableRow(enclosureTable(layout), enclosureCells(layout, name_, status, controller));
}

namespace {

// The enclosure's attribute lines.
const Attribute kProtocol{"protocol", " Protocol = "};
const Attribute kVendor{"vendor", " Vendor = "};
const Attribute kProductId{"product_id", " Product ID = "};
const Attribute kProductRevision{"product_revision", " Product Revision = "};

}  // namespace

// Words that apply to any enclosure are tried first, then the help words. After that, a non-SES
// enclosure rejects every remaining word with kInvalidEnclosureShow, and an unknown word on SES
// gets the same error. A throw here also stops the words still left in showCommand.
void Enclosure::showAttribute(const std::string& word) {
  const bool ses = isSes();
  const std::string controller = "/c" + std::to_string(controllerNumber_);
  if (word == "slot" || word == "slots") return showElementTable(slots_);
  if (word == "fan" || word == "fans") return showElementTable(fans_);
  if (word == "temp" || word == "temps" || word == "tempsensors")
    return showElementTable(tempSensors_);
  if (word == "attribute") return showEnclosureTable();
  if (word == "alarms" || word == "alms") return showElementTable(alarms_);
  if (word == "controllers" || word == "controller") {
    // This path is "/" plus the name only, while the protocol line of an SES enclosure also
    // carries the controller.
    static const Attribute kController{"controller", " connects to controller "};
    printAttribute("/" + name_, kController, controller);
    return;
  }
  if (word == "protocol") {
    // SES enclosures are named with the controller ("/c0/e1"), others with "/" and the name only.
    printAttribute(ses ? controller + "/" + name_ : "/" + name_, kProtocol, protocol_);
    return;
  }
  if (isHelpWord(word)) return showHelp();
  if (!ses) throw ZT_Exception(CliError::kInvalidEnclosureShow);
  if (word == "pwrs") return showElementTable(powerSupplies_);
  if (word == "diag" || word == "helptext") return showHelpText();
  if (word == "vendor") return showVendor();
  if (word == "prodid") return showIdentityText(kProductId, &InquiryIdentity::product);
  if (word == "prodrev") return showIdentityText(kProductRevision, &InquiryIdentity::revision);
  if (word == "firmware") return showSepFirmware();
  throw ZT_Exception(CliError::kInvalidEnclosureShow);
}

// The vendor text goes into a zeroed 64-byte buffer and is cut at the first NUL or at 64 bytes, so
// a full buffer with no terminator stays bounded. A failed read raises through mgmtCheck.
void Enclosure::showVendor() {
  char text[kInquiryTextBytes] = {};
  mgmtCheck(mgmt_get_encl_vendor(id_, text, sizeof text));
  printAttribute("/c" + std::to_string(controllerNumber_) + "/" + name_, kVendor,
                 std::string(text, strnlen(text, sizeof text)));
}

// prodid and prodrev share one INQUIRY read; the pointer to member picks which part of the split
// text is printed, with its padding kept.
void Enclosure::showIdentityText(const Attribute& attribute, std::string InquiryIdentity::*part) {
  char text[kInquiryTextBytes] = {};
  mgmtCheck(mgmt_get_encl_inquiry(id_, text, sizeof text));
  const InquiryIdentity identity =
      splitInquiryIdentity(std::string(text, strnlen(text, sizeof text)));
  printAttribute("/c" + std::to_string(controllerNumber_) + "/" + name_, attribute, identity.*part);
}

// The buffer is one byte longer than the length passed to the interface and starts zeroed, so the
// text always ends in a NUL. A failed read prints a notice instead of raising, and an empty text
// prints nothing at all.
void Enclosure::showHelpText() {
  std::vector<char> text(kHelpTextBytes + 1, '\0');
  if (mgmt_get_encl_help_text(id_, text.data(), kHelpTextBytes) != 0) {
    print() << "There is no enclosure help text for /" << name_
              << " or the help text is not available.\n";
    return;
  }
  const std::size_t length = strnlen(text.data(), kHelpTextBytes);
  if (length == 0) return;
  print() << "/" << name_ << " Diagnostic Help Text = \n" << std::string(text.data(), length);
}

void Enclosure::showSepFirmware() {
  // This check matters for "show firmware", which reaches this method directly; "show all" tests
  // the capability before calling, so it never hits this throw.
  if (!caps().enclosure.sepFirmwareList) throw ZT_Exception(CliError::kInvalidControllerOperation);
  SepFirmwareList list{};
  mgmtCheck(mgmt_get_encl_sep_firmware_list(id_, &list));
  // The count reported by the controller is capped at the list's capacity, so a larger count
  // cannot index past versions.
  const std::size_t count = list.count < kSepFirmwareEntries ? list.count : kSepFirmwareEntries;
  for (std::size_t i = 0; i < count; ++i) {
    const SepFirmware entry = decodeSepFirmwareEntry(list.versions[i], kSepFirmwareEntryBytes);
    // This path is built from "e" and index_, not from name_.
    printAttribute("/c" + std::to_string(controllerNumber_) + "/e" + std::to_string(index_),
                   kSepFirmwareVersion, sepFirmwareValue(entry));
  }
}
