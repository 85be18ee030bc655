// A fixed-format table described once as columns: the header, the dash line
// and every padded row are made from the same description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Align { kLeft, kRight };

/// What a column's cells or an attribute's value are, for machine-readable
/// output: declared once with the column or attribute, never guessed from
/// a cell.
enum class ValueKind {
  kText,     ///< the text as printed ("-" and empty: none)
  kNumber,   ///< a plain number ("255", "6.0")
  kPercent,  ///< a percentage ("73%"), given as its number
  kStatus,   ///< a status text, with a stable machine key beside it
  kSize,     ///< a size shown rounded; the exact bytes come with the row
  kSwitch,   ///< "on"/"off" or "Yes"/"No", given as true/false
  kHex,      ///< raw bytes dumped as hex pairs, given as one string of hex digits
  kPath,     ///< the object path of the row (a data-only column)
  // The kinds below keep the cell's text as the value (as kText does) and
  // add a typed key beside it, so readers of the text key keep working.
  kReference,    ///< names another object ("u0", "p4", "/c0/e0/slt0"): adds "<name>_path"
  kStripe,       ///< a stripe size ("64K"): adds "<key>_bytes"
  kCache,        ///< a unit's cache letters ("RiW"): adds "<key>_read" and "<key>_write"
  kFlagText,     ///< "On"/"Yes"/"OFF" kept as printed: adds "<key>_flag" true/false
  kTemperature,  ///< "31C(87F)": adds "<key>_celsius"
  kDate,         ///< "14-Nov-2025": adds "<key>_date", "2025-11-14"
  kLinkSpeed,    ///< "6.0", "1.5-6.0", "3.0 Gbps": adds "<key>_gbps" or its "_min"/"_max"
  kQuantity,     ///< a number and its unit word ("4 lanes", "66 Mhz"): adds "<key>_<unit>"
};

/// What a row does with a cell longer than its column.
enum class Overflow {
  kKeep,  ///< printed whole; the next column moves right
  kCut,   ///< a longer cell is cut to width - 1 characters and one blank
};

/// A column of width 0 is not padded: its cells print as they stand.
struct Column {
  const char* title;
  std::size_t width;
  Align align = Align::kLeft;
  /// A number column: its cells are printed whole even when the table cuts
  /// long cells.
  bool neverCut = false;
  /// Width of the title in the header when the report gives it another
  /// width than its cells; 0: the cells' width.
  std::size_t titleWidth = 0;
  /// The column's name in machine-readable output; null: made from the
  /// title (see columnKey), which is stable as long as the title is.
  const char* key = nullptr;
  ValueKind kind = ValueKind::kText;
  /// Whether the text report prints the column. A column that is not
  /// printed carries data the report holds but does not show (an event's
  /// code and time stamp, a schedule slot's path): only machine-readable
  /// output sees its cells.
  bool printed = true;
  /// A reference column's name for the path it gives ("port" gives
  /// "port_path"), the same whatever the column's title in a series; null:
  /// the column's key.
  const char* reference = nullptr;

  /// The same column with its cells of `valueKind`:
  /// `Column{"Hours", 7}.as(ValueKind::kNumber)`.
  Column as(ValueKind valueKind) const {
    Column column = *this;
    column.kind = valueKind;
    return column;
  }
  /// The same column naming other objects, their paths under `name`_path:
  /// `Column{"VPort", 6}.refersTo("port")`.
  Column refersTo(const char* name) const {
    Column column = as(ValueKind::kReference);
    column.reference = name;
    return column;
  }
  /// The same column, left out of the text report.
  Column dataOnly() const {
    Column column = *this;
    column.printed = false;
    return column;
  }
};

/// The exact size behind a size cell that shows it rounded ("3.63 TB"),
/// handed over with the row by the column's key.
struct CellBytes {
  const char* key;
  std::uint64_t bytes;
};

struct TableLayout {
  std::vector<Column> columns;
  /// Length of the dash line under the titles (the reports fix it; it is not
  /// always the sum of the widths).
  std::size_t dashes;
  /// Whether a blank line comes before the titles.
  bool blankLineBefore = true;
  Overflow overflow = Overflow::kKeep;
  /// A line above the titles (a heading over several columns); none when
  /// null.
  const char* titlesAbove = nullptr;
  /// When set, the cells a row leaves out print as this text, the last one
  /// unpadded (the port tables end the row of a port without a drive so).
  /// When null, missing cells print as empty cells.
  const char* missingCell = nullptr;
  /// The table's name in machine-readable output ("units", "ports"): what
  /// the table lists, the same in every series whatever its columns.
  const char* name = nullptr;

  /// The same table named `tableName`.
  TableLayout named(const char* tableName) const {
    TableLayout table = *this;
    table.name = tableName;
    return table;
  }
};

/// The blank line (when the table has one), the line above the titles (when
/// the table has one), the titles each padded to its
/// column's width (the last one as it stands) and the dash line, each line
/// ending in a newline. Columns that are not printed are left out here and
/// in the rows.
std::string tableHeaderText(const TableLayout& table);

/// The cells padded to their columns' widths (the last one padded too, as
/// the fixed reports do), ending in a newline. Missing cells print as empty.
std::string tableRowText(const TableLayout& table, const std::vector<std::string>& cells);

/// The column's machine-readable name: its key, or its title in lower case
/// with every run of other characters than letters and digits made one "_"
/// ("%V/I/M" -> "v_i_m", "Size(GB)" -> "size_gb").
std::string columnKey(const Column& column);

/// One cell padded to `width` with the given alignment and overflow rule.
std::string padCell(const std::string& text, std::size_t width, Align align, Overflow overflow);
