#include "objects/report_table.h"

std::string padCell(const std::string& text, std::size_t width, Align align, Overflow overflow) {
  if (text.size() >= width) {
    if (overflow == Overflow::kKeep || width == 0) return overflow == Overflow::kKeep ? text : "";
    return text.substr(0, width - 1) + " ";
  }
  const std::string fill(width - text.size(), ' ');
  return align == Align::kLeft ? text + fill : fill + text;
}

std::string tableHeaderText(const TableLayout& table) {
  std::string header = table.blankLineBefore ? "\n" : "";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const Column& column = table.columns[i];
    const bool last = i + 1 == table.columns.size();
    header += last ? std::string(column.title)
                   : padCell(column.title, column.width, Align::kLeft, table.overflow);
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
