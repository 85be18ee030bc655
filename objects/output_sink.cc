/*
 * Keeps the current output sink and the current report subject in function-local statics. The
 * scoped classes swap a value in on construction and restore it on destruction, so nested scopes
 * unwind in reverse order. The base OutputSink's optional hooks fall back to text(), so a sink
 * that overrides only text, the two table calls and flush still prints every report. SinkText
 * buffers one statement and hands it to the sink when the temporary is destroyed.
 */
#include "objects/output_sink.h"

#include <iostream>
#include <utility>

namespace {

OutputSink*& currentSink() {
  // Standard output is the default sink, built on first use and kept until the program ends.
  static TextSink standardOutput(std::cout);
  static OutputSink* current = &standardOutput;
  return current;
}

std::string& subjectPath() {
  static std::string path;
  return path;
}

}  // namespace

OutputSink::~OutputSink() = default;

void OutputSink::tableRow(const TableLayout& table, const std::vector<std::string>& cells,
                          const std::vector<CellBytes>&) {
  tableRow(table, cells);
}

void OutputSink::attribute(const std::string& path, const Attribute& attribute,
                           const AttributeValue& value) {
  text(attributeLine(path, attribute, value));
}

void OutputSink::tabbedHeader(const TableLayout&, std::string_view printed) { text(printed); }

void OutputSink::tabbedRow(const TableLayout&, const std::vector<std::string>&,
                           std::string_view printed) {
  text(printed);
}

void OutputSink::outcome(Outcome, std::string_view word, std::string_view after) {
  text(std::string(word) + std::string(after));
}

void OutputSink::question(std::string_view message, std::string_view prompt) {
  text(std::string(message) + std::string(prompt));
}

// Text output adds nothing for an answer or a created object; only a sink that records them
// overrides these.
void OutputSink::answer(bool) {}

void OutputSink::created(const std::string&) {}

TextSink::TextSink(std::ostream& stream) : stream_(stream) {}

void TextSink::text(std::string_view text) {
  stream_ << text;
}

void TextSink::tableHeader(const TableLayout& table) {
  stream_ << tableHeaderText(table);
}

void TextSink::tableRow(const TableLayout& table, const std::vector<std::string>& cells) {
  stream_ << tableRowText(table, cells);
}

void TextSink::flush() {
  stream_.flush();
}

OutputSink& outputSink() {
  return *currentSink();
}

ScopedOutputSink::ScopedOutputSink(OutputSink& sink) : previous_(currentSink()) {
  currentSink() = &sink;
}

ScopedOutputSink::~ScopedOutputSink() {
  currentSink() = previous_;
}

// The outer path is moved out and the destructor moves it back, so the subject is right only if
// subjects end in the reverse order of their creation.
ReportSubject::ReportSubject(std::string path) : previous_(std::move(subjectPath())) {
  subjectPath() = std::move(path);
}

ReportSubject::~ReportSubject() {
  subjectPath() = std::move(previous_);
}

const std::string& ReportSubject::current() {
  return subjectPath();
}

SinkText::~SinkText() {
  const std::string text = buffer_.str();
  // Empty text skips the sink call, but a flush that was asked for still happens.
  if (!text.empty()) outputSink().text(text);
  if (flush_) outputSink().flush();
}

SinkText& SinkText::operator<<(std::ostream& (*manipulator)(std::ostream&)) {
  manipulator(buffer_);
  // std::flush and std::endl ask for the terminal; the buffer keeps any text
  // they added (the newline of std::endl).
  flush_ = true;
  return *this;
}

// Flushed at once so the line reaches the terminal as soon as it is handed over.
void OutputSink::actionBegun(std::string_view line, const ActionChange&) {
  text(line);
  flush();
}

void printAttribute(const std::string& path, const Attribute& attribute,
                    const AttributeValue& value) {
  outputSink().attribute(path, attribute, value);
}

void printAttributeLabel(const std::string& path, const Attribute& attribute) {
  // The path prints only when the attribute asks for it; no value and no newline follow.
  outputSink().text((attribute.printsPath ? path : std::string()) + attribute.label);
}

void printOutcome(Outcome outcome, std::string_view after) {
  printOutcomeWord(outcome, outcome == Outcome::kDone ? "Done." : "Failed.", after);
}

void printOutcomeWord(Outcome outcome, std::string_view word, std::string_view after) {
  outputSink().outcome(outcome, word, after);
}
