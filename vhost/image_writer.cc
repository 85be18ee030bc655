#include "vhost/image_writer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "mgmt/controller_image.h"
#include "mgmt/drive_image.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

const char* const kKinds[] = {"controller", "drive"};
const char* const kCorruptions[] = {"checksum", "size", "family"};

template <size_t N>
bool oneOf(const char* const (&names)[N], const std::string& name) {
  for (const char* known : names)
    if (name == known) return true;
  return false;
}

int64_t numberWord(const std::string& key, const std::string& value, int64_t lowest,
                   int64_t highest) {
  const int64_t number = numberValue(nlohmann::json(value), lowest - 1);
  if (number < lowest || number > highest)
    throw std::invalid_argument(key + " must be " + std::to_string(lowest) + " to " +
                                std::to_string(highest));
  return number;
}

/// The bytes after the header: a pattern, not all zeros.
std::string imageBody(int64_t size, int64_t defaultSize) {
  std::string image(static_cast<size_t>(size != 0 ? size : defaultSize), '\0');
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 7 + 3) & 0xFF);
  return image;
}

template <size_t N>
void putText(char (&field)[N], const std::string& text) {
  std::memcpy(field, text.data(), std::min(text.size(), N));
}

std::string controllerImage(const ImageRecipe& recipe) {
  std::string image = imageBody(recipe.size, 26000);
  ControllerImageHeader header{};
  header.imageSize = static_cast<uint32_t>(image.size() + (recipe.corrupt == "size" ? 1 : 0));
  header.architectureId = static_cast<uint32_t>(recipe.arch);
  header.branch = static_cast<uint16_t>(recipe.branch);
  header.build = static_cast<uint16_t>(recipe.build);
  header.srl = static_cast<uint16_t>(recipe.srl);
  header.secondSrl = static_cast<uint16_t>(recipe.secondSrl);
  header.magic = recipe.corrupt == "family" ? kImageMagic ^ 1u : kImageMagic;
  putText(header.version, recipe.version.empty() ? "FE9X 4.10.00.030" : recipe.version);
  std::memcpy(image.data(), &header, sizeof header);
  header.checksum = imageChecksum(image.data(), image.size()) + (recipe.corrupt == "checksum");
  std::memcpy(image.data(), &header, sizeof header);
  return image;
}

std::string driveImage(const ImageRecipe& recipe) {
  std::string image = imageBody(recipe.size, 20000);
  DriveImageHeader header{};
  std::memcpy(header.signature, kDriveImageSignature, sizeof header.signature);
  if (recipe.corrupt == "family") header.signature[0] = 'X';
  header.imageSize = static_cast<uint32_t>(image.size() + (recipe.corrupt == "size" ? 1 : 0));
  putText(header.model, recipe.model);
  putText(header.revision, recipe.version.empty() ? "HV2.18" : recipe.version);
  std::memcpy(image.data(), &header, sizeof header);
  header.checksum = driveImageChecksum(image.data(), image.size()) + (recipe.corrupt == "checksum");
  std::memcpy(image.data(), &header, sizeof header);
  return image;
}

}  // namespace

ImageRecipe imageRecipeFromWords(const std::string& kind, const std::vector<std::string>& words) {
  if (!oneOf(kKinds, kind)) throw std::invalid_argument("no image kind \"" + kind + "\"");
  ImageRecipe recipe;
  recipe.kind = kind;
  for (const std::string& word : words) {
    const size_t equals = word.find('=');
    const std::string key = word.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
    if (equals == std::string::npos) throw std::invalid_argument("unknown word \"" + word + "\"");
    if (key == "version") {
      if (value.size() > sizeof(ControllerImageHeader::version))
        throw std::invalid_argument("version is longer than 16 characters");
      recipe.version = value;
    } else if (key == "model") {
      if (value.size() > sizeof(DriveImageHeader::model))
        throw std::invalid_argument("model is longer than 32 characters");
      recipe.model = value;
    } else if (key == "arch") {
      recipe.arch = numberWord(key, value, 0, 0xFFFFFFFF);
    } else if (key == "srl") {
      recipe.srl = numberWord(key, value, 0, 0xFFFF);
    } else if (key == "srl2") {
      recipe.secondSrl = numberWord(key, value, 0, 0xFFFF);
    } else if (key == "branch") {
      recipe.branch = numberWord(key, value, 0, 0xFFFF);
    } else if (key == "build") {
      recipe.build = numberWord(key, value, 0, 0xFFFF);
    } else if (key == "size") {
      // Big enough for any header; images of 16 MiB and more exist to be refused.
      recipe.size = numberWord(key, value, static_cast<int64_t>(kImageHeaderBytes), 64 << 20);
    } else if (key == "corrupt" && oneOf(kCorruptions, value)) {
      recipe.corrupt = value;
    } else {
      throw std::invalid_argument("unknown word \"" + word + "\"");
    }
  }
  return recipe;
}

std::string makeImage(const ImageRecipe& recipe) {
  return recipe.kind == "drive" ? driveImage(recipe) : controllerImage(recipe);
}

}  // namespace zt::vhost
