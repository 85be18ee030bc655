#include "objects/report_attribute.h"

#include <utility>

#include "objects/output_sink.h"

std::string attributeTitle(const Attribute& attribute) {
  std::string title = attribute.label;
  const std::size_t equals = title.rfind('=');
  if (equals != std::string::npos) title.erase(equals);
  // A label that puts its value on the lines below ends in a colon.
  const std::size_t last = title.find_last_not_of(" \n");
  if (last != std::string::npos && title[last] == ':') title.erase(last);
  const std::size_t first = title.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return title.substr(first, title.find_last_not_of(" \n") - first + 1);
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

AttributeValue AttributeValue::of(std::int64_t most) const {
  AttributeValue result = *this;
  result.text += " of " + std::to_string(most);
  result.maximum = std::to_string(most);
  return result;
}

void printAttribute(const std::string& path, const Attribute& attribute,
                    const AttributeValue& value) {
  outputSink().attribute(path, attribute, value);
}

void printAttributeLabel(const std::string& path, const Attribute& attribute) {
  outputSink().text(path + attribute.label);
}

void printOutcome(Outcome outcome, std::string_view after) {
  outputSink().outcome(outcome, after);
}
