#include "vhost/image_writer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "mgmt/controller_image.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

const char* const kKinds[] = {"controller"};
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

std::string controllerImage(const ImageRecipe& recipe) {
  std::string image(static_cast<size_t>(recipe.size), '\0');
  for (size_t i = kImageHeaderBytes; i < image.size(); ++i)
    image[i] = static_cast<char>((i * 7 + 3) & 0xFF);
  ControllerImageHeader header{};
  header.imageSize = static_cast<uint32_t>(recipe.size + (recipe.corrupt == "size" ? 1 : 0));
  header.architectureId = static_cast<uint32_t>(recipe.arch);
  header.branch = static_cast<uint16_t>(recipe.branch);
  header.build = static_cast<uint16_t>(recipe.build);
  header.srl = static_cast<uint16_t>(recipe.srl);
  header.secondSrl = static_cast<uint16_t>(recipe.secondSrl);
  header.magic = recipe.corrupt == "family" ? kImageMagic ^ 1u : kImageMagic;
  std::memcpy(header.version, recipe.version.data(),
              std::min(recipe.version.size(), sizeof header.version));
  std::memcpy(image.data(), &header, sizeof header);
  header.checksum = imageChecksum(image.data(), image.size()) + (recipe.corrupt == "checksum");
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
  return controllerImage(recipe);
}

}  // namespace zt::vhost
