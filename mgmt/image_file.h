// Firmware image files (controller, drive and expander images), read
// through the OS seam. Every failure is recorded, and a failure of the
// file itself names the file, so the user sees which file could not be
// used and why instead of whatever the record held before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zt {

/// The download request carries the file name in a 256-byte buffer.
constexpr size_t kImageFileNameLimit = 255;

/// Clear, then record an operating-system error about an image file. The
/// message keeps the table's fixed text, "(0x09:0x0002): No such file or
/// directory": the file is named by the operation log's record instead.
void failWithFileError(int errnoValue, const char* path);
/// The same for an API error about the file:
/// "(0x0B:0x0092): Firmware image not found".
void failWithFileApiError(uint32_t apiCode, const char* path);

/// A null name is the caller's mistake (API error 0x7A); a name longer than
/// kImageFileNameLimit is refused with ENAMETOOLONG.
bool imageFileNameUsable(const char* path);

/// The file's size (stat); false with the error recorded.
bool imageFileSize(const char* path, uint64_t* size);

/// The first `length` bytes of the file; false with the error recorded
/// (API error `shortCode` when the file holds fewer bytes).
bool readImageStart(const char* path, void* buffer, size_t length, uint32_t shortCode);

/// The whole file, whose size must be 1..`largest` bytes; false with the
/// error recorded: the OS error of stat, open or read, ENOMEM when memory
/// is short, EFBIG beyond `largest` (each naming the file), API error
/// `badSizeCode` for an empty file or one that delivers fewer bytes than
/// its size.
bool readImageFile(const char* path, uint64_t largest, uint32_t badSizeCode, std::string* image);

}  // namespace zt
