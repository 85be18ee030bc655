/*
 * Reads a file through os() in 4096-byte chunks until read returns 0; contents is cleared only
 * once the file opens.
 */
#include <fcntl.h>

#include <cerrno>

#include "driver/os.h"

namespace zt {

bool readWholeFile(const std::string& path, std::string* contents) {
  const int fd = os().open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  contents->clear();
  char chunk[4096];
  for (;;) {
    const ssize_t got = os().read(fd, chunk, sizeof chunk);
    if (got < 0) {
      // The read's errno survives close, so the caller records the read failure.
      const int saved = errno;
      os().close(fd);
      errno = saved;
      return false;
    }
    if (got == 0) break;
    contents->append(chunk, static_cast<size_t>(got));
  }
  os().close(fd);
  return true;
}

}  // namespace zt
