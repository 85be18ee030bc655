// Object paths: the grammar of a path such as //host/c0/e1/slot2 and its
// resolution to one object of the current command's object tree.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Object;
class Shell;
class ControllerMgr;

/// What one component of a path names, as the grammar classifies it.
enum class PathStepKind {
  kHost,                 ///< "//" + host: the shell itself
  kController,           ///< "c" + number
  kShellEnclosure,       ///< "e" + number directly below the host
  kUnit,                 ///< "u" + number below a controller
  kPhy,                  ///< "phy" + number below a controller
  kPort,                 ///< "p" + number below a controller
  kBattery,              ///< "bbu" below a controller
  kControllerEnclosure,  ///< "e" + number below a controller
  kSlot,                 ///< enclosure elements, looked up by the whole component
  kFan,
  kTempSensor,
  kPowerSupply,
  kAlarm,
  kDoorLock,
};

struct PathStep {
  PathStepKind kind;
  /// The component exactly as written: lookups compare it with object names.
  std::string name;
};

/// A path taken apart. Resolution looks the steps up in order and, if they
/// all exist, raises `errorCode` when it is not 0; so a path whose tail is
/// malformed still reports a missing controller first.
struct ParsedPath {
  std::vector<PathStep> steps;
  /// 0, 2 (malformed) or 43 (no component at all).
  int errorCode = 0;
};

/// A component a path may have, as the completion offers it: its text, and
/// whether a number follows it ("u" + number; "bbu" alone).
struct PathChild {
  std::string text;
  bool numbered;
  PathStepKind kind;
};

/// The components of paths, by where they stand.
struct PathGrammar {
  std::vector<PathChild> topLevel;              ///< after the host or the leading "/"
  std::vector<PathChild> controllerChildren;    ///< below a controller
  std::vector<PathChild> controllerEnclosure;   ///< below a controller's enclosure
  std::vector<PathChild> shellEnclosure;        ///< below a shell-level enclosure
};

/// The path grammar's components, for the completion and the manual.
PathGrammar objectPathGrammar();

/// Pure: classifies the components of `path` ("/"-separated; empty
/// components are skipped). Component kinds go by their first characters or
/// by text they contain, not by the whole word, so most malformed components
/// reach a lookup and fail there. An element path resolves the same whether
/// it is written with or without the host part.
ParsedPath parseObjectPath(const std::string& path);

/// The object `path` names in the tree of `manager`. Raises ZT_Exception:
/// 43 for an empty path, 54 for a host that is neither the short nor the full
/// host name (compared without regard to case), 2 for a malformed path, and
/// the lookup's own code for a missing object (controller 3, shell-level or
/// controller enclosure 112, unit 6, port 9, phy 136, battery unit 50, and
/// the element codes of Enclosure::findElement).
/// `manager` is asked for only when the path names something below the host.
Object& resolveObjectPath(const std::string& path, Shell& shell,
                          const std::function<ControllerMgr&()>& manager);
