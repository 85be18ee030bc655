// The virtual host's state on disk: one JSON document per simulated system.
// The file is the user's test bench, so a run never loses, overwrites or
// half-writes it: a file that is not a system is refused and left alone,
// a run holds the file's lock from reading the state to writing it back,
// and a save goes through a temporary file made exclusively beside it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zt::vhost {

/// Reads, parses and checks the system file (system_schema.h); throws
/// std::runtime_error naming the file, and the key where there is one, when
/// it is missing, unreadable or not a system.
nlohmann::json loadSystemFile(const std::string& path);

/// A system file held for one run. Its lock ("<path>.lock") is taken when
/// the object is made and kept until it goes, so runs on one file take turns
/// and none of them writes back a state another one has changed meanwhile.
class SystemFile {
 public:
  /// Waits for the lock, then removes the temporary files a killed run left.
  /// A file whose lock cannot be made (a folder the user may not write) can
  /// still be read; saving it then fails.
  explicit SystemFile(std::string path);
  ~SystemFile();
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  const std::string& path() const { return path_; }
  nlohmann::json load() const { return loadSystemFile(path_); }
  /// Writes the document to "<path>.tmp.<pid>", made exclusively (a link
  /// planted there is never followed), flushes it to the disk and renames it
  /// over the file. Throws std::runtime_error with the reason when any step
  /// fails; the file then keeps its previous content.
  void save(const nlohmann::json& system) const;

 private:
  std::string path_;
  int lockFd_ = -1;
  int lockErrno_ = 0;  ///< why the lock could not be taken
};

/// Saves once: takes the file's lock for the write only.
void saveSystemFile(const std::string& path, const nlohmann::json& system);

}  // namespace zt::vhost
