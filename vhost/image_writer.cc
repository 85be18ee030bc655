/*
 * Builds firmware image files in memory from an ImageRecipe, which imageRecipeFromWords fills from
 * "KEY=VALUE" words and checks. makeImage then picks one of five writers by kind and enclosure
 * family. Controller and drive images get a binary header over a patterned body, ESM enclosure
 * images a header of text lines, and the other family either its own sealed header or a raw region
 * image. Each writer can spoil its checksum, size or signature on request. The writers dereference
 * parsed versions without checking, so they expect a recipe that imageRecipeFromWords accepted or
 * one whose version is empty.
 */
#include "vhost/image_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "mgmt/controller_image.h"
#include "mgmt/drive_image.h"
#include "mgmt/expander_image.h"
#include "vhost/firmware/raw_sep_image.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

// The accepted values of the kind argument and of the corrupt word; oneOf compares the text
// against each of them.
const char* const kKinds[] = {"controller", "drive", "enclosure"};
const char* const kCorruptions[] = {"checksum", "size", "family"};

template <size_t N>
bool oneOf(const char* const (&names)[N], const std::string& name) {
  for (const char* known : names)
    if (name == known) return true;
  return false;
}

// Parses through numberValue with a fallback of lowest - 1, so a value that is no number at all,
// such as "abc" or an empty value, lands below the range and gets the same message as an
// out-of-range number. Decimal and 0x texts both work: "srl=0x24" gives 36.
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
  // Size 0 selects the kind's default. Byte i is (i * 7 + 3) mod 256, so the body starts 3, 10,
  // 17, and byte 36 is 255 while byte 37 wraps to 6. The header later overwrites the start.
  std::string image(static_cast<size_t>(size != 0 ? size : defaultSize), '\0');
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 7 + 3) & 0xFF);
  return image;
}

template <size_t N>
void putText(char (&field)[N], const std::string& text) {
  // Copies at most N bytes and writes no terminator. The header was value-initialized, so a
  // shorter text stays zero-padded, a text of exactly N bytes fills the field with no trailing
  // zero, and a longer one is cut at N.
  std::memcpy(field, text.data(), std::min(text.size(), N));
}

std::string controllerImage(const ImageRecipe& recipe) {
  std::string image = imageBody(recipe.size, 26000);
  ControllerImageHeader header{};
  // With corrupt "size" the header claims one byte more than the image holds: a default 26000-byte
  // image says 26001.
  header.imageSize = static_cast<uint32_t>(image.size() + (recipe.corrupt == "size" ? 1 : 0));
  header.architectureId = static_cast<uint32_t>(recipe.arch);
  header.branch = static_cast<uint16_t>(recipe.branch);
  header.build = static_cast<uint16_t>(recipe.build);
  header.srl = static_cast<uint16_t>(recipe.srl);
  header.secondSrl = static_cast<uint16_t>(recipe.secondSrl);
  // Corrupt "family" flips the lowest bit of the magic, so it differs from kImageMagic in exactly
  // one bit.
  header.magic = recipe.corrupt == "family" ? kImageMagic ^ 1u : kImageMagic;
  putText(header.version, recipe.version.empty() ? "FE9X 4.10.00.030" : recipe.version);
  // The header is written once with its checksum still zero, the whole image is summed with that
  // header in place, and the header is written again with the sum. The sum therefore covers the
  // header as it reads with a zero checksum field. The bool comparison adds 1 for corrupt
  // "checksum".
  std::memcpy(image.data(), &header, sizeof header);
  header.checksum = imageChecksum(image.data(), image.size()) + (recipe.corrupt == "checksum");
  std::memcpy(image.data(), &header, sizeof header);
  return image;
}

std::string driveImage(const ImageRecipe& recipe) {
  std::string image = imageBody(recipe.size, 20000);
  DriveImageHeader header{};
  // Follows the same write, sum, rewrite order as controllerImage, using driveImageChecksum.
  // Corrupt "family" spoils only the first signature byte.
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

std::string enclosureImage(const ImageRecipe& recipe) {
  std::string image = imageBody(recipe.size, 2500);
  // Dereferenced unchecked. An empty version falls back to a built-in text, and
  // imageRecipeFromWords accepts only ESM versions that parseExpanderVersionText reads as four
  // parts.
  const ExpanderVersion version =
      *parseExpanderVersionText(recipe.version.empty() ? "3.00.01.07" : recipe.version);
  // The size line claims one byte fewer than the file holds: the board
  // then finds a last piece that does not fit.
  const size_t claimed = image.size() - (recipe.corrupt == "size" ? 1 : 0);
  // The header is text lines: signature, version digits, board name and claimed size, then the
  // checksum key with its value still open. Corrupt "family" puts another eight-character text in
  // place of kEsmSignature.
  const std::string header = std::string(recipe.corrupt == "family" ? "ESMFWHDX" : kEsmSignature) +
                             "\n" + kEsmVersionKey + expanderVersionDigits(version) + "\n" +
                             kEsmBoardKey + recipe.model + "\n" + kEsmSizeKey +
                             std::to_string(claimed) + "\n" + kEsmChecksumKey;
  // Zeroing the whole header region first means no pattern bytes from imageBody remain after the
  // text. The checksum is then computed with every byte after the checksum key zero.
  std::fill(image.begin(), image.begin() + kEsmHeaderBytes, '\0');
  image.replace(0, header.size(), header);
  char checksum[16];
  // The value is written as eight upper-case hex digits and a newline right after the key: a sum
  // of 0x1F becomes "0000001F\n". The 16-byte buffer holds these nine characters and the
  // terminator, and strlen keeps the terminator out of the image.
  std::snprintf(checksum, sizeof checksum, "%08X\n",
                esmImageChecksum(image) + (recipe.corrupt == "checksum" ? 1 : 0));
  image.replace(header.size(), std::strlen(checksum), checksum);
  return image;
}

/// The four decimal parts of the other family's version ("4.01.00.120"),
/// each one byte; none for a text of another shape.
std::optional<ExpanderVersion> decimalVersion(const std::string& text) {
  unsigned parts[4] = {};
  char tail = 0;
  // sscanf must fill exactly four parts. A fifth conversion into tail means text follows the
  // fourth part, and fewer means a part or dot is missing. Each %3u reads at most three digits, so
  // "1234.1.1.1" fails. The character check then refuses what %u would skip or accept, such as
  // leading spaces or signs.
  if (std::sscanf(text.c_str(), "%3u.%3u.%3u.%3u%c", &parts[0], &parts[1], &parts[2], &parts[3],
                  &tail) != 4 ||
      text.find_first_not_of("0123456789.") != std::string::npos)
    return std::nullopt;
  ExpanderVersion version;
  version.count = 4;
  for (size_t i = 0; i < 4; ++i) {
    if (parts[i] > 0xFF) return std::nullopt;
    version.bytes[i] = static_cast<uint8_t>(parts[i]);
  }
  return version;
}

std::string otherFamilyImage(const ImageRecipe& recipe) {
  std::string image = imageBody(recipe.size, 3000);
  NorvikImageHeader header{};
  std::memcpy(header.signature, kNorvikImageSignature, sizeof header.signature);
  if (recipe.corrupt == "family") header.signature[0] = 'Y';
  header.expanderType = static_cast<uint8_t>(recipe.expanderType);
  const ExpanderVersion version =
      *decimalVersion(recipe.version.empty() ? "4.01.00.120" : recipe.version);
  std::copy(version.bytes.begin(), version.bytes.end(), header.version);
  putText(header.description, "expander image type " + std::to_string(recipe.expanderType));
  // sealNorvikImage fills in the header over the whole image. Reading it back with
  // norvikImageHeader lets the corruption edit the fields exactly as sealed. Byte 3 of the stored
  // size or checksum array is raised by one and wraps at 255.
  sealNorvikImage(header, &image);
  // Spoil the sealed fields after the fact, as a damaged copy would be.
  NorvikImageHeader sealed = norvikImageHeader(image);
  if (recipe.corrupt == "size") sealed.imageSize[3] = static_cast<uint8_t>(sealed.imageSize[3] + 1);
  if (recipe.corrupt == "checksum")
    sealed.checksum[3] = static_cast<uint8_t>(sealed.checksum[3] + 1);
  std::memcpy(image.data(), &sealed, sizeof sealed);
  return image;
}

/// The other family's raw image: spoiled, when asked, as a damaged copy
/// would be (a body byte changed, the last byte lost, the magic wrong).
std::string rawFamilyImage(const ImageRecipe& recipe) {
  std::optional<ExpanderIdentifier> target;
  // The target has passed the 16-hex-digit check, so stoull in base 16 fits it in 64 bits. An
  // empty target leaves the image naming no processor.
  if (!recipe.target.empty()) target = naaIdentifier(std::stoull(recipe.target, nullptr, 16));
  // No imageBody here: the length comes from makeRawSepImage. This is why imageRecipeFromWords
  // refuses a size for a raw recipe.
  std::string image = makeRawSepImage(
      *decimalVersion(recipe.version.empty() ? "4.01.00.120" : recipe.version), target);
  if (recipe.corrupt == "checksum") image.back() = static_cast<char>(image.back() ^ 1);
  if (recipe.corrupt == "size") image.pop_back();
  if (recipe.corrupt == "family") image[0] = 'X';
  return image;
}

}  // namespace

// Each word must be KEY=VALUE, and a repeated key keeps its last value. family, target and type
// match only for kind "enclosure". For other kinds they fall through to the unknown-word error, as
// do family or corrupt values outside their lists. Combinations are checked after the loop, so
// word order does not matter.
ImageRecipe imageRecipeFromWords(const std::string& kind, const std::vector<std::string>& words) {
  if (!oneOf(kKinds, kind)) throw std::invalid_argument("no image kind \"" + kind + "\"");
  ImageRecipe recipe;
  recipe.kind = kind;
  const bool enclosure = kind == "enclosure";
  // Enclosure recipes take a board name from kEsmBoardNames in place of the drive model default.
  if (enclosure) recipe.model = kEsmBoardNames[1];
  for (const std::string& word : words) {
    const size_t equals = word.find('=');
    const std::string key = word.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
    // A word without '=' is refused before its key is compared.
    if (equals == std::string::npos) throw std::invalid_argument("unknown word \"" + word + "\"");
    if (key == "version" && enclosure) {
      // Checked once the family is known: the families write versions
      // differently.
      recipe.version = value;
    } else if (key == "family" && enclosure &&
               (value == "esm" || value == "other" || value == "raw")) {
      recipe.family = value;
    } else if (key == "target" && enclosure) {
      if (value.size() != 16 ||
          value.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::invalid_argument("target must be 16 hexadecimal digits");
      recipe.target = value;
    } else if (key == "type" && enclosure) {
      recipe.expanderType = numberWord(key, value, 1, 2);
    } else if (key == "version") {
      // For controller and drive images the version only has to fit the controller header's
      // version field; its shape is not checked.
      if (value.size() > sizeof(ControllerImageHeader::version))
        throw std::invalid_argument("version is longer than 16 characters");
      recipe.version = value;
    } else if (key == "model") {
      // An enclosure image's board name is one line of its header.
      if (value.size() > sizeof(DriveImageHeader::model) ||
          value.find_first_of("\n\r") != std::string::npos)
        throw std::invalid_argument("model is longer than 32 characters");
      recipe.model = value;
    } else if (key == "arch") {
      // arch spans the whole unsigned 32-bit range of the header's architectureId. srl, srl2,
      // branch and build match their 16-bit fields.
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
      recipe.size = numberWord(
          key, value, static_cast<int64_t>(enclosure ? kEsmHeaderBytes : kImageHeaderBytes),
          64 << 20);
    } else if (key == "corrupt" && oneOf(kCorruptions, value)) {
      recipe.corrupt = value;
    } else {
      throw std::invalid_argument("unknown word \"" + word + "\"");
    }
  }
  // A raw image's length comes from its writer, and only a raw image carries a target. Both rules
  // are checked only now that the family is final.
  if (recipe.family == "raw" && recipe.size != 0)
    throw std::invalid_argument("a raw image fills the processor's region: no size");
  if (!recipe.target.empty() && recipe.family != "raw")
    throw std::invalid_argument("only a raw image names its processor");
  // The other and raw families need four decimal parts of at most 255 each, and esm needs
  // parseExpanderVersionText to read exactly four parts. An empty version skips both checks and
  // the writer's default applies.
  if (enclosure && !recipe.version.empty()) {
    if (recipe.family != "esm" && !decimalVersion(recipe.version))
      throw std::invalid_argument("version must be four decimal parts such as 4.01.00.120");
    const std::optional<ExpanderVersion> version = parseExpanderVersionText(recipe.version);
    if (recipe.family == "esm" && (!version || version->count != 4))
      throw std::invalid_argument("version must be four parts such as 1.02.03.04");
  }
  return recipe;
}

std::string makeImage(const ImageRecipe& recipe) {
  // Enclosure recipes go by family: "raw" and "other" have their own writers, and any other
  // family, which parsing limits to "esm", gets the text header. For the rest, kind "drive" gets a
  // drive image, and any other kind gets a controller image.
  if (recipe.kind == "enclosure" && recipe.family == "raw") return rawFamilyImage(recipe);
  if (recipe.kind == "enclosure")
    return recipe.family == "other" ? otherFamilyImage(recipe) : enclosureImage(recipe);
  return recipe.kind == "drive" ? driveImage(recipe) : controllerImage(recipe);
}

}  // namespace zt::vhost
