// A drive enclosure (its enclosure services processor) reached through a
// controller: its elements, its reports and its expander firmware.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mgmt/id_list.h"
#include "objects/enclosure/alarm.h"
#include "objects/enclosure/enclosure_rows.h"
#include "objects/enclosure/fan.h"
#include "objects/enclosure/power_supply.h"
#include "objects/enclosure/slot.h"
#include "objects/enclosure/temp_sensor.h"
#include "objects/object.h"

struct Attribute;
struct Capabilities;
template <class Target>
struct CommandRow;

/// The kinds of element a path can name below an enclosure.
enum class ElementKind { kSlot, kFan, kTempSensor, kPowerSupply, kAlarm, kDoorLock };

/// Built directly, an enclosure of the newest series that only brings its
/// row to the "Enclosure" summary ("/c" N "/e" M). Enclosure6000 and
/// Enclosure5300 are the addressable ones; all three share the commands.
/// Door locks are not offered: no enclosure builds one, so a door path
/// never names an element.
class Enclosure : public Object {
 public:
  /// The first words of its command line, for the completion and the manual.
  static std::vector<std::string> commandWords();
  /// Reads the protocol (a failed read raises) and discovers the fans,
  /// slots, power supplies, temperature sensors and alarms; a kind that
  /// cannot be listed is reported on standard output and left empty.
  Enclosure(const std::string& name, int index, std::uint64_t id);
  ~Enclosure() override;
  Enclosure(const Enclosure&) = delete;
  Enclosure& operator=(const Enclosure&) = delete;

  /// "help"/"?", "show" and "update"; no word is error 115, another word 116.
  void handleCommand(std::istream& words) override;

  /// The element of `kind` named exactly `name`; else the kind's catalog
  /// error: slot 113, fan 114, temperature sensor 127, power supply 129,
  /// alarm and door lock 111.
  Object& findElement(ElementKind kind, const std::string& name);

  /// This enclosure's row of the summary that its class belongs to, after
  /// that summary's header when `withHeader`.
  virtual void printSummaryRow(bool withHeader);

  const std::string& name() const { return name_; }
  /// "/" + name.
  const std::string& path() const { return path_; }
  /// The enclosure number of the reports.
  int index() const { return index_; }
  std::uint64_t id() const { return id_; }
  /// "SAF-TE", "SES" or "Unknown".
  const std::string& protocol() const { return protocol_; }
  bool isSes() const { return protocol_ == "SES"; }
  bool isSafte() const { return protocol_ == "SAF-TE"; }
  int controllerNumber() const { return controllerNumber_; }
  /// What the controller's architecture code lets the enclosure do. Only
  /// the addressable enclosures (Enclosure6000, Enclosure5300) have a row;
  /// the summary-only one never asks.
  const Capabilities& caps() const { return *caps_; }
  int controllerCount() const { return controllerCount_; }
  /// True when not one element kind could be listed.
  bool discoveryFailed() const { return discoveryFailed_ != 0; }

  using Slots = std::map<std::string, std::unique_ptr<Slot>>;
  using Fans = std::map<std::string, std::unique_ptr<Fan>>;
  using TempSensors = std::map<std::string, std::unique_ptr<TempSensor>>;
  using PowerSupplies = std::map<std::string, std::unique_ptr<PowerSupply>>;
  using Alarms = std::map<std::string, std::unique_ptr<Alarm>>;
  const Slots& slots() const { return slots_; }
  const Fans& fans() const { return fans_; }
  const TempSensors& tempSensors() const { return tempSensors_; }
  const PowerSupplies& powerSupplies() const { return powerSupplies_; }
  const Alarms& alarms() const { return alarms_; }

  /// "ALARM-ACTIVATED"/"ALARM-FAIL" from the alarms of an SES enclosure,
  /// else the enclosure's own status text.
  std::string statusText() const;

 protected:
  void setControllerNumber(int number) { controllerNumber_ = number; }
  void setCapabilities(const Capabilities& caps) { caps_ = &caps; }
  void setControllerCount(int count) { controllerCount_ = count; }
  /// Element counts for the summaries.
  EnclosureCounts counts() const;

 private:
  void discoverElements();
  template <typename Element>
  bool discoverKind(std::map<std::string, std::unique_ptr<Element>>& elements,
                    int (*list)(std::uint64_t, zt::IdList*),
                    int (*decode)(std::uint64_t, int*, int*, int*), const char* kindText,
                    bool stopOnBadNumber);

  // Reports (enclosure_show.cc).
  /// The first words after the enclosure's path (enclosure.cc).
  static const CommandRow<Enclosure> kCommands[];

  void showCommand(std::istream& words);
  void showDefault();
  void showAttribute(const std::string& word);
  void showEnclosureTable();
  void showHelpText();
  void showSepFirmware();
  /// `label` and the part of the INQUIRY identity that `part` picks.
  void showIdentityText(const Attribute& attribute, std::string InquiryIdentity::*part);
  void showVendor();
  void showHelp();
  template <typename Element>
  void showElementTable(const std::map<std::string, std::unique_ptr<Element>>& elements);

  // Expander firmware (enclosure_update.cc).
  void updateCommand(std::istream& words);
  /// False when the image cannot be examined (or its SEP is not listed);
  /// the update then stops.
  bool examineImage(const ExpanderUpdateRequest& request);

  std::string protocol_;
  std::int32_t controllerNumber_ = 0;
  std::int32_t controllerCount_ = 0;
  const Capabilities* caps_ = nullptr;
  std::int32_t discoveryFailed_ = 0;
  std::string path_;
  std::string name_;
  std::int32_t index_;
  std::uint64_t id_;

  Fans fans_;
  Slots slots_;
  /// Never filled: no enclosure builds door-lock elements.
  std::map<std::string, std::unique_ptr<Object>> doorLocks_;
  Alarms alarms_;
  TempSensors tempSensors_;
  PowerSupplies powerSupplies_;
};
