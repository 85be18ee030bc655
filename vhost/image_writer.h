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
  std::string kind = "controller";
  std::string version = "FE9X 4.10.00.030";
  int64_t arch = 10;  ///< the architecture id the image is for
  int64_t srl = 36;
  int64_t secondSrl = 28;
  int64_t branch = 1;
  int64_t build = 30;
  int64_t size = 26000;  ///< bytes of the whole image
  /// "" (a sound image), "checksum", "size" (the header claims one byte
  /// more than the file holds) or "family" (not this family's signature).
  std::string corrupt;
};

/// A recipe from zt_vhost's words ("KEY=VALUE"); throws std::invalid_argument
/// with the reason for a word it does not understand.
ImageRecipe imageRecipeFromWords(const std::string& kind, const std::vector<std::string>& words);

/// The bytes of the image.
std::string makeImage(const ImageRecipe& recipe);

}  // namespace zt::vhost
