/*
 * Turns a TableLayout into fixed-width report text. tableHeaderText and tableRowText both walk the
 * columns only up to the last printed one and pad each entry through padCell, so titles and cells
 * line up. The last printed title, and a missing-cell placeholder in the last printed column, are
 * appended unpadded, while ordinary cells there are still padded. columnKey derives a
 * machine-readable name from the title when a column has no key.
 */
#include "objects/report_table.h"

#include <cctype>

std::string padCell(const std::string& text, std::size_t width, Align align, Overflow overflow) {
  // A column of width 0 is not padded; a text of exactly the width fills its
  // column and is never cut.
  if (width == 0) return text;
  if (text.size() >= width) {
    if (overflow == Overflow::kKeep || text.size() == width) return text;
    // Cut example: "abcdefgh" in width 6 becomes "abcde" plus one blank, so a cut cell still
    // leaves a gap before the next column.
    return text.substr(0, width - 1) + " ";
  }
  const std::string fill(width - text.size(), ' ');
  return align == Align::kLeft ? text + fill : fill + text;
}

namespace {

/// One past the last column the text report prints.
std::size_t printedEnd(const TableLayout& table) {
  std::size_t end = table.columns.size();
  while (end > 0 && !table.columns[end - 1].printed) --end;
  return end;
}

}  // namespace

std::string tableHeaderText(const TableLayout& table) {
  std::string header = table.blankLineBefore ? "\n" : "";
  if (table.titlesAbove != nullptr) header += std::string(table.titlesAbove) + "\n";
  const std::size_t end = printedEnd(table);
  for (std::size_t i = 0; i < end; ++i) {
    const Column& column = table.columns[i];
    if (!column.printed) continue;
    const bool last = i + 1 == end;
    const std::size_t width = column.titleWidth != 0 ? column.titleWidth : column.width;
    header += last ? std::string(column.title)
                   : padCell(column.title, width, Align::kLeft, table.overflow);
  }
  return header + "\n" + std::string(table.dashes, '-') + "\n";
}

std::string tableRowText(const TableLayout& table, const std::vector<std::string>& cells) {
  std::string row;
  const std::size_t end = printedEnd(table);
  for (std::size_t i = 0; i < end; ++i) {
    const Column& column = table.columns[i];
    if (!column.printed) continue;
    const Overflow overflow = column.neverCut ? Overflow::kKeep : table.overflow;
    if (i < cells.size()) {
      row += padCell(cells[i], column.width, column.align, overflow);
    } else if (table.missingCell == nullptr) {
      row += padCell(std::string(), column.width, column.align, overflow);
    } else {
      const bool last = i + 1 == end;
      row += last ? std::string(table.missingCell)
                  : padCell(table.missingCell, column.width, column.align, overflow);
    }
  }
  return row + "\n";
}

std::string columnKey(const Column& column) {
  if (column.key != nullptr) return column.key;
  std::string key;
  bool gap = false;
  for (const char* c = column.title; *c != '\0'; ++c) {
    const unsigned char ch = static_cast<unsigned char>(*c);
    if (std::isalnum(ch) == 0) {
      gap = true;
      continue;
    }
    // An underscore is written only when a letter or digit follows a run of other characters and
    // something is already kept, so leading and trailing punctuation leave none.
    if (gap && !key.empty()) key += '_';
    gap = false;
    key += static_cast<char>(std::tolower(ch));
  }
  return key;
}
