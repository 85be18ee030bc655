#include "mgmt/image_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "driver/os.h"
#include "mgmt/last_error.h"

namespace zt {
namespace {

/// Reads up to `length` bytes, retrying short reads; the count read, or -1
/// with errno set.
ssize_t readFully(int fd, char* buffer, size_t length) {
  size_t done = 0;
  while (done < length) {
    const ssize_t got = os().read(fd, buffer + done, length - done);
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

/// Opens and reads `length` bytes into `buffer`: the count, or -1 with the
/// error recorded.
ssize_t readFromStart(const char* path, char* buffer, size_t length) {
  // A FIFO or a device would block the open or the read for as long as no
  // one writes to it, with the system's lock held: only a regular file is
  // an image. Non-blocking, so one put in its place after the check cannot
  // hang either.
  struct stat status {};
  if (os().stat(path, &status) != 0) {
    failWithFileError(errno, path);
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    failWithFileError(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, path);
    return -1;
  }
  const int fd = os().open(path, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    failWithFileError(errno, path);
    return -1;
  }
  const ssize_t got = readFully(fd, buffer, length);
  const int saved = errno;
  os().close(fd);
  if (got < 0) failWithFileError(saved, path);
  return got;
}

}  // namespace

void failWithFileError(int errnoValue, const char*) {
  failWithOsError(errnoValue);
}

void failWithFileApiError(uint32_t apiCode, const char*) {
  failWithApiError(apiCode);
}

bool imageFileNameUsable(const char* path) {
  if (path == nullptr) {
    failWithApiError(kApiInvalidArgument);
    return false;
  }
  if (std::strlen(path) <= kImageFileNameLimit) return true;
  failWithFileError(ENAMETOOLONG, path);
  return false;
}

bool imageFileSize(const char* path, uint64_t* size) {
  struct stat status {};
  if (os().stat(path, &status) != 0) {
    failWithFileError(errno, path);
    return false;
  }
  *size = static_cast<uint64_t>(status.st_size);
  return true;
}

bool readImageStart(const char* path, void* buffer, size_t length, uint32_t shortCode) {
  const ssize_t got = readFromStart(path, static_cast<char*>(buffer), length);
  if (got < 0) return false;
  if (static_cast<size_t>(got) == length) return true;
  failWithApiError(shortCode);
  return false;
}

bool readImageFile(const char* path, uint64_t largest, uint32_t badSizeCode, std::string* image) {
  uint64_t size = 0;
  if (!imageFileSize(path, &size)) return false;
  if (size > largest) {
    failWithFileError(EFBIG, path);
    return false;
  }
  if (size == 0) {
    failWithApiError(badSizeCode);
    return false;
  }
  try {
    image->assign(static_cast<size_t>(size), '\0');
  } catch (const std::bad_alloc&) {
    failWithFileError(ENOMEM, path);
    return false;
  }
  const ssize_t got = readFromStart(path, image->data(), image->size());
  if (got < 0) return false;
  if (static_cast<uint64_t>(got) == size) return true;
  failWithApiError(badSizeCode);
  return false;
}

}  // namespace zt
