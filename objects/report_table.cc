#include "objects/report_table.h"

std::string padCell(const std::string& text, std::size_t width, Align align, Overflow overflow) {
  if (width == 0) return text;
  const bool cut = overflow == Overflow::kCutLonger ? text.size() > width
                                                    : overflow == Overflow::kCut && text.size() >= width;
  if (cut) return text.substr(0, width - 1) + " ";
  if (text.size() >= width) return text;
  const std::string fill(width - text.size(), ' ');
  return align == Align::kLeft ? text + fill : fill + text;
}

std::string tableHeaderText(const TableLayout& table) {
  std::string header = table.blankLineBefore ? "\n" : "";
  if (table.heading != nullptr) header += std::string(table.heading) + "\n";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const Column& column = table.columns[i];
    const bool last = i + 1 == table.columns.size();
    const std::size_t width = column.titleWidth != 0 ? column.titleWidth : column.width;
    header += last ? std::string(column.title)
                   : padCell(column.title, width, Align::kLeft, table.overflow);
  }
  return header + "\n" + std::string(table.dashes, '-') + "\n";
}

std::string tableRowText(const TableLayout& table, const std::vector<std::string>& cells) {
  std::string row;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const Column& column = table.columns[i];
    row += padCell(i < cells.size() ? cells[i] : std::string(), column.width, column.align,
                   table.overflow);
  }
  return row + "\n";
}
