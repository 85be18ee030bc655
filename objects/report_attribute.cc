/*
 * Builds attribute rows' values and printed lines: attributeTitle cuts a label down to its title,
 * the AttributeValue makers pair the printed text with a typed figure, maximum, path list or part,
 * and attributeLine joins path, part text, label and value as the text report prints them.
 */
#include "objects/report_attribute.h"

#include <utility>
#include <vector>


// Cuts at the last "=", skips a "### " banner, trims blanks and newlines, then drops one closing
// ":" and the blanks before it: "BBU status word : " becomes "BBU status word :", then "BBU status
// word".
std::string attributeTitle(const Attribute& attribute) {
  std::string title = attribute.label;
  const std::size_t equals = title.rfind('=');
  if (equals != std::string::npos) title.erase(equals);
  // A banner line's "###" is layout; a "#" that starts a word is not. A
  // label that puts its value on the lines below ends in a colon.
  const std::size_t banner = title.find("### ");
  const std::size_t first =
      title.find_first_not_of(' ', banner == std::string::npos ? 0 : banner + 3);
  // A label of blanks alone, or a banner with nothing after it, has no title.
  if (first == std::string::npos) return {};
  title = title.substr(first, title.find_last_not_of(" \n") - first + 1);
  if (!title.empty() && title.back() == ':') title.pop_back();
  while (!title.empty() && title.back() == ' ') title.pop_back();
  return title;
}

AttributeValue AttributeValue::number(std::int64_t value) {
  return number(std::to_string(value), value);
}

AttributeValue AttributeValue::number(std::string printed, std::int64_t value) {
  AttributeValue result(std::move(printed));
  result.figure = std::to_string(value);
  return result;
}

AttributeValue AttributeValue::bytes(std::string printed, std::uint64_t value) {
  AttributeValue result(std::move(printed));
  result.figure = std::to_string(value);
  return result;
}

AttributeValue AttributeValue::flag(std::string printed, bool on) {
  AttributeValue result(std::move(printed));
  result.figure = on ? "true" : "false";
  return result;
}

// number(8).of(32) prints "8 of 32" yet keeps figure "8" and sets maximum "32".
AttributeValue AttributeValue::of(std::int64_t most) const {
  AttributeValue result = *this;
  result.text += " of " + std::to_string(most);
  result.maximum = std::to_string(most);
  return result;
}

AttributeValue AttributeValue::paths(std::string printed, std::vector<std::string> items) {
  AttributeValue result(std::move(printed));
  result.listed = true;
  result.items = std::move(items);
  return result;
}

AttributeValue AttributeValue::part(int index, std::string printed) const {
  AttributeValue result = *this;
  result.partIndex = index;
  result.partText = std::move(printed);
  return result;
}

std::string attributeLine(const std::string& path, const Attribute& attribute,
                          const AttributeValue& value) {
  return (attribute.printsPath ? path : std::string()) + value.partText + attribute.label +
         value.text + "\n";
}
