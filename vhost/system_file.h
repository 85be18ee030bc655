// The virtual host's state on disk: one JSON document per simulated system.
// The file is the user's test bench, so a run never loses, overwrites or
// half-writes it: a file that is not a system is refused and left alone,
// a run holds the file's lock from reading the state to writing it back,
// and a save goes through a temporary file made exclusively beside it.
//
// The file is written with "host" as its first key, so the few answers that
// need only the host (its name, the user, the clock) are read without
// parsing the controllers; the rest of the keys follow in sorted order.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zt::vhost {

/// Reads, parses and checks the system file (system_schema.h); throws
/// std::runtime_error naming the file, and the key where there is one, when
/// it is missing, unreadable or not a system. With `compact`, also gives the
/// file's text without the blanks between values: the same as
/// systemText(result, false) for a file this program wrote, which tells a
/// run whether its state changed without keeping a copy of it.
nlohmann::json loadSystemFile(const std::string& path, std::string* compact = nullptr);

/// The "host" object of the system file when it is the file's first key and
/// passes the checks of a host; nothing when it is not first (the caller then
/// loads the whole file). Throws as loadSystemFile does when the file cannot
/// be read or the host is not valid.
std::optional<nlohmann::json> loadHostSection(const std::string& path);

/// The document as the file holds it: "host" first, then the other keys
/// sorted; `pretty` indents by two blanks, else no blank is written.
std::string systemText(const nlohmann::json& system, bool pretty);

/// A system file held for one run. Its lock ("<path>.lock") is taken when
/// the object is made (or later, by lock()) and kept until it goes or
/// unlock() lets it go, so runs on one file take turns and none of them
/// writes back a state another one has changed meanwhile.
///
/// A run that waits for the lock says so on standard error after a second
/// ("waiting for FILE.lock (held by pid N)") and gives up after
/// $ZT_SIM_LOCK_TIMEOUT seconds (60 without it).
class SystemFile {
 public:
  enum class Locking { kNow, kLater };
  /// Waits for the lock (unless kLater), then removes the temporary files a
  /// killed run left. A file whose lock cannot be made (a folder the user
  /// may not write) can still be read; saving it then fails. Throws
  /// std::runtime_error when the wait for the lock times out.
  explicit SystemFile(std::string path, Locking locking = Locking::kNow);
  ~SystemFile();
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  const std::string& path() const { return path_; }
  nlohmann::json load() const { return loadSystemFile(path_); }
  /// Takes the lock when it is not held (see the class).
  void lock();
  /// Lets the lock go; the next lock() takes it again.
  void unlock();
  bool locked() const { return lockFd_ >= 0; }
  /// Writes the document to "<path>.tmp.<pid>", made exclusively (a link
  /// planted there is never followed) with the mode the file has, flushes it
  /// to the disk and renames it over the file. Throws std::runtime_error with
  /// the reason when any step fails; the file then keeps its previous
  /// content and no temporary file is left.
  void save(const nlohmann::json& system) const { saveText(systemText(system, true)); }
  /// The same with the document's text already made.
  void saveText(const std::string& text) const;

 private:
  std::string path_;
  int lockFd_ = -1;
  int lockErrno_ = 0;  ///< why the lock could not be taken
};

/// Saves once: takes the file's lock for the write only.
void saveSystemFile(const std::string& path, const nlohmann::json& system);

}  // namespace zt::vhost
