// Firmware image files for tests and users of the virtual host, so that
// nobody needs a vendor file: zt_vhost image writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zt::vhost {

/// What an image is made of; every field has a value that the presets'
/// controllers take.
struct ImageRecipe {
  std::string kind = "controller";  ///< "controller", "drive" or "enclosure"
  /// The version (controller) or revision (drive) the image carries; empty:
  /// a newer one than the presets' controllers or drives run.
  std::string version;
  /// The drive model a drive image is for; an enclosure image's board
  /// code name.
  std::string model = "Halvard HV1000-S2";
  int64_t arch = 10;  ///< the architecture id the image is for
  int64_t srl = 36;
  int64_t secondSrl = 28;
  int64_t branch = 1;
  int64_t build = 30;
  int64_t size = 0;  ///< bytes of the whole image; 0: a size of the kind's
  /// An enclosure image's board family: "esm" (a text header), "other"
  /// (the other family's 84-byte header, for `expanderType` processors;
  /// its version is four decimal parts such as 4.01.00.120) or "raw" (the
  /// other family's raw image, of the size of a processor's region).
  std::string family = "esm";
  int64_t expanderType = 2;
  /// With family "raw" (the other family's raw image, raw_sep_image.h):
  /// the 16 hex digits of the processor it names; empty: none.
  std::string target;
  /// "" (a sound image), "checksum", "size" (the header claims one byte
  /// more than the file holds; a raw image is one byte short) or "family"
  /// (not this family's signature).
  std::string corrupt;
};

/// A recipe from zt_vhost's words ("KEY=VALUE"); throws std::invalid_argument
/// with the reason for a word it does not understand.
ImageRecipe imageRecipeFromWords(const std::string& kind, const std::vector<std::string>& words);

/// The bytes of the image.
std::string makeImage(const ImageRecipe& recipe);

}  // namespace zt::vhost
