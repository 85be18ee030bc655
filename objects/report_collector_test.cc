/*
 * Tests the collecting sink and what it keeps: tables as rows under column keys, attribute lines
 * as typed values, action lines with their outcomes and subjects, and other text as non-blank
 * lines. Some tests send the same calls through the text sink too and check the printed text byte
 * for byte. Others cover column keys, attribute titles and lines, and the paths that rows and
 * reference cells resolve to under ReportSubject.
 */
#include "objects/report_collector.h"

#include <gtest/gtest.h>

#include <sstream>

#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/report_table.h"

namespace {

// The expected keys are lower case, each run of other characters made one underscore and none left
// at either end; the last case gives its key outright, which wins over the title.
TEST(ColumnKey, MadeFromTitleUnlessGiven) {
  struct Case {
    Column column;
    const char* key;
  };
  const Case cases[] = {
      {{"Unit", 6}, "unit"},
      {{"%V/I/M", 8}, "v_i_m"},
      {{"Size(GB)", 10}, "size_gb"},
      {{"(V)Ports", 10}, "v_ports"},
      {{"Encl-Slot", 13}, "encl_slot"},
      {{"Size", 8, Align::kLeft, false, 0, "size_text"}, "size_text"},
  };
  for (const Case& test : cases) EXPECT_EQ(columnKey(test.column), test.key) << test.column.title;
}

const TableLayout kUnits{{{"Unit", 6}, {"Status", 10}, {"%RCmpl", 8}}, 24};
const TableLayout kPorts{{{"Port", 6}, {"Status", 10}}, 16};

// Rows after a header of the same keys join its table; printed text is cut into lines at each
// newline, the empty first line is dropped, and "partial " waits as pending text until "line\n"
// ends it.
TEST(ReportCollector, KeepsTablesAsRowsAndTextAsLines) {
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    outputSink().tableHeader(kUnits);
    outputSink().tableRow(kUnits, {"u0", "OK      ", "-"});
    outputSink().tableRow(kUnits, {"u1", "REBUILDING", "73%"});
    print() << "\n/c0/u0 status = OK\n" << "partial ";
    print() << "line\n";
    // A row without a header of its own (a summary's later rows) starts a
    // table when the one before has other columns.
    outputSink().tableRow(kPorts, {"p0", "OK"});
  }
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.tables.size(), 2u);
  const CollectedTable* units = report.findTable("unit");
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->keys, (std::vector<std::string>{"unit", "status", "rcmpl"}));
  ASSERT_EQ(units->rows.size(), 2u);
  EXPECT_EQ(units->cell(0, "status"), "OK");  // padding is not data
  EXPECT_EQ(units->cell(1, "rcmpl"), "73%");
  // A key no column has, and row 5 of a two-row table, both give an empty cell.
  EXPECT_EQ(units->cell(1, "nonesuch"), "");
  EXPECT_EQ(units->cell(5, "unit"), "");
  EXPECT_EQ(report.findTables("port").size(), 1u);
  EXPECT_EQ(report.lines, (std::vector<std::string>{"/c0/u0 status = OK", "partial line"}));
  // take hands over the report and leaves an empty one, so a second take finds no tables.
  EXPECT_TRUE(collector.take().tables.empty());
}

const TableLayout kSized{{{"Port", 6}, Column{"Size", 10}.as(ValueKind::kSize)}, 16};
const Attribute kCache{"write_cache", " Write Cache = ", ValueKind::kSwitch};
const Attribute kDrives{"drives", " Drives = ", ValueKind::kNumber};

TEST(ReportCollector, KeepsKindsBytesAttributesAndActions) {
  ReportCollector collector;
  std::ostringstream printed;
  TextSink text(printed);
  // The same calls through the text sink and the collector.
  for (OutputSink* sink : {static_cast<OutputSink*>(&text), static_cast<OutputSink*>(&collector)}) {
    ScopedOutputSink scope(*sink);
    // The size cell prints rounded while its exact byte count goes along as CellBytes.
    outputSink().tableRow(kSized, {"p0", "3.63 TB"}, {{"size", 4000787030016}});
    printAttribute("/c0/u1", kCache, "on");
    // number(10) carries figure "10"; of(16) adds maximum "16" and " of 16" to the text.
    printAttribute("/c0", kDrives, AttributeValue::number(10).of(16));
    print() << "Setting Write Cache on /c0/u1 to [on] ... ";
    // The action line is still unfinished pending text when its outcome comes, so that text,
    // trimmed, becomes the action.
    printOutcome(Outcome::kDone);
    print() << "Removing /c0/u1 ...\n";
    // "Removing /c0/u1 ...\n" already ended its line, so the outcome takes the last collected line
    // back as its action; the blank "\n\n" after it adds no line.
    printOutcome(Outcome::kFailed, "\n\n");
    print() << "Setting Identify on /c0/p0 to [on] ... ";
  }
  EXPECT_EQ(printed.str(),
            "p0    3.63 TB   \n/c0/u1 Write Cache = on\n/c0 Drives = 10 of 16\n"
            "Setting Write Cache on /c0/u1 to [on] ... Done.\nRemoving /c0/u1 ...\nFailed.\n\n"
            "Setting Identify on /c0/p0 to [on] ... ");
  // The last action line never got its outcome: the command failed.
  collector.closeFailedAction();
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.tables.size(), 1u);
  EXPECT_EQ(report.tables[0].kinds, (std::vector<ValueKind>{ValueKind::kText, ValueKind::kSize}));
  ASSERT_EQ(report.tables[0].bytes.size(), 1u);
  ASSERT_EQ(report.tables[0].bytes[0].size(), 1u);
  EXPECT_EQ(report.tables[0].bytes[0][0].bytes, 4000787030016u);
  ASSERT_EQ(report.attributes.size(), 2u);
  EXPECT_EQ(report.attributes[0].path, "/c0/u1");
  EXPECT_EQ(report.attributes[0].key, "write_cache");
  EXPECT_EQ(report.attributes[0].title, "Write Cache");
  EXPECT_EQ(report.attributes[0].value.text, "on");
  EXPECT_EQ(report.attributes[1].value.figure, "10");
  EXPECT_EQ(report.attributes[1].value.maximum, "16");
  ASSERT_EQ(report.actions.size(), 3u);
  EXPECT_EQ(report.actions[0].action, "Setting Write Cache on /c0/u1 to [on] ...");
  EXPECT_EQ(report.actions[0].outcome, Outcome::kDone);
  EXPECT_EQ(report.actions[1].action, "Removing /c0/u1 ...");
  EXPECT_EQ(report.actions[1].outcome, Outcome::kFailed);
  EXPECT_EQ(report.actions[2].action, "Setting Identify on /c0/p0 to [on] ...");
  EXPECT_EQ(report.actions[2].outcome, Outcome::kFailed);
  EXPECT_TRUE(report.lines.empty());
}

TEST(ReportCollector, OutcomesPrintedInWordsOfTheirOwn) {
  ReportCollector collector;
  std::ostringstream printed;
  TextSink text(printed);
  for (OutputSink* sink : {static_cast<OutputSink*>(&text), static_cast<OutputSink*>(&collector)}) {
    ScopedOutputSink scope(*sink);
    print() << "Setting Verify background task mode of /c0 to [adaptive] ... ";
    printOutcomeWord(Outcome::kDone, "Done");
    print() << "Saving event capture data to evtcapture_c0.dat ... ";
    // The word replaces "Done."; the text after it loses its leading blank and becomes the line
    // "(2 segment(s)).", its empty last line dropped.
    printOutcomeWord(Outcome::kDone, "Done", " (2 segment(s)).\n\n");
  }
  EXPECT_EQ(printed.str(),
            "Setting Verify background task mode of /c0 to [adaptive] ... Done\n"
            "Saving event capture data to evtcapture_c0.dat ... Done (2 segment(s)).\n\n");
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.actions.size(), 2u);
  EXPECT_EQ(report.actions[0].action,
            "Setting Verify background task mode of /c0 to [adaptive] ...");
  EXPECT_EQ(report.actions[1].outcome, Outcome::kDone);
  EXPECT_EQ(report.lines, (std::vector<std::string>{"(2 segment(s))."}));
}

TEST(ReportCollector, AnOpenActionKeepsTheSubjectItWasPrintedUnder) {
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    // The subject is caught when the action starts into blank pending text.
    const ReportSubject subject("/c0/u0");
    print() << "Setting Read Cache Policy on /c0/u0 to [basic] ... ";
  }
  // The error ended the command, and its subject, before the action closes.
  collector.closeFailedAction();
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.actions.size(), 1u);
  // The scope has ended and the current subject is empty again, yet closeFailedAction puts the
  // caught "/c0/u0" on the failed action.
  EXPECT_EQ(report.actions[0].path, "/c0/u0");
  EXPECT_EQ(report.actions[0].outcome, Outcome::kFailed);
}

// A header alone starts a table with no rows, which empty() ignores; the take between the two
// halves resets the collector.
TEST(CollectedReport, AHeaderWithoutRowsIsNothingReported) {
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    outputSink().tableHeader(kSized);
  }
  EXPECT_TRUE(collector.take().empty());
  {
    ScopedOutputSink scope(collector);
    outputSink().tableRow(kSized, {"p0", "3.63 TB"});
  }
  EXPECT_FALSE(collector.take().empty());
}

// Cases cover a blank before "=" or none, a label ending in ":\n", a "### " banner apart from a
// "#" inside or at the start of a word, and labels without "=" ending in ": " or " : ".
TEST(AttributeTitle, IsTheLabelWithoutBlanksAndEquals) {
  const struct {
    const char* label;
    const char* title;
  } cases[] = {
      {" Write Cache = ", "Write Cache"},
      {" Force Drive Cache On       = ", "Force Drive Cache On"},
      {" Battery Temperature Status= ", "Battery Temperature Status"},
      {" is rebuilding with percent completion = ", "is rebuilding with percent completion"},
      {" Drive SMART Data:\n", "Drive SMART Data"},
      {"### Serial #:          ", "Serial #"},
      {"  #events to capture = ", "#events to capture"},
      {"Found the following unit(s): ", "Found the following unit(s)"},
      {"BBU status word : ", "BBU status word"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(attributeTitle(Attribute{"key", test.label}), test.title) << test.label;
}

// printsPath false drops the path; an empty path with printsPath on gives the label alone as well,
// and a part's text goes between path and label.
TEST(AttributeLine, PrintsThePathOnlyWhenTheLineStartsWithIt) {
  const Attribute underHeading{"capture_mode", "  Mode = ", ValueKind::kText, nullptr, false};
  const Attribute firmware{"sep_firmware_version", " Firmware Version = "};
  const Attribute version{"cli_version", "CLI Version = "};
  EXPECT_EQ(attributeLine("/c0", underHeading, "undefined"), "  Mode = undefined\n");
  EXPECT_EQ(attributeLine("/c0/e1", firmware, AttributeValue("1.02").part(2, " SEP=2,")),
            "/c0/e1 SEP=2, Firmware Version = 1.02\n");
  EXPECT_EQ(attributeLine("", version, "2.00"), "CLI Version = 2.00\n");
}

// The first attribute prints without its path, yet the collected one keeps "/c0"; attribute calls
// add nothing to the collected lines.
TEST(ReportCollector, KeepsListsAndPartsOfAttributes) {
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    const Attribute found{"found_units", "Found the following unit(s): ", ValueKind::kText,
                          nullptr, false};
    printAttribute("/c0", found, AttributeValue::paths("[/c0/u0].", {"/c0/u0"}));
    printAttribute("/c0/e1", Attribute{"sep_firmware_version", " Firmware Version = "},
                   AttributeValue("1.02").part(2, " SEP=2,"));
  }
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.attributes.size(), 2u);
  EXPECT_TRUE(report.attributes[0].value.listed);
  EXPECT_EQ(report.attributes[0].value.items, std::vector<std::string>{"/c0/u0"});
  EXPECT_EQ(report.attributes[0].path, "/c0");
  EXPECT_EQ(report.attributes[1].value.partIndex, 2);
  EXPECT_TRUE(report.lines.empty());
}

}  // namespace

// The collector keeps the cells and not the tabbed text, so no lines are collected; the "Slot"
// column's key is given outright.
TEST(ReportCollector, TabbedTablesPrintTheirTextAndCollectTheirCells) {
  const TableLayout slots{{{"Slot", 0, Align::kLeft, false, 0, "slot"}, {"Day", 0}}, 8};
  ReportCollector collector;
  std::ostringstream printed;
  TextSink text(printed);
  for (OutputSink* sink : {static_cast<OutputSink*>(&text), static_cast<OutputSink*>(&collector)}) {
    ScopedOutputSink scope(*sink);
    outputSink().tabbedHeader(slots, "\nSchedule\nSlot\tDay\n--------\n");
    outputSink().tabbedRow(slots, {"1", "Sun"}, "1\tSun\n");
    outputSink().tabbedRow(slots, {"2", "-"}, "2\t-  \n");
  }
  EXPECT_EQ(printed.str(), "\nSchedule\nSlot\tDay\n--------\n1\tSun\n2\t-  \n");
  const CollectedReport report = collector.take();
  EXPECT_TRUE(report.lines.empty());
  ASSERT_EQ(report.tables.size(), 1u);
  EXPECT_EQ(report.tables[0].keys, (std::vector<std::string>{"slot", "day"}));
  EXPECT_EQ(report.tables[0].rows,
            (std::vector<std::vector<std::string>>{{"1", "Sun"}, {"2", "-"}}));
}

TEST(ReportCollector, RowsAndActionsNameTheirObjectsUnderTheSubject) {
  const TableLayout ports{{{"VPort", 6}, {"Status", 10}}, 16};
  const TableLayout slots{{Column{"Slot", 0}.as(ValueKind::kNumber),
                           Column{"Path", 0}.as(ValueKind::kPath).dataOnly()},
                          8};
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    // Outside any subject a bare name is a controller's or a shell-level
    // enclosure's, nothing else.
    outputSink().tableRow(ports, {"c0", "OK"});
    outputSink().tableRow(ports, {"e0", "OK"});
    // Under no subject "c0" and "e0" become "/c0" and "/e0", but "p0" is neither a controller nor
    // an enclosure, so its path is empty.
    outputSink().tableRow(ports, {"p0", "OK"});
    const ReportSubject controller("/c0");
    // "c0" is the last part of the subject "/c0" itself, so it gives "/c0", not "/c0/c0"; "p1"
    // goes under it.
    outputSink().tableRow(ports, {"c0", "OK"});
    outputSink().tableRow(ports, {"p1", "OK"});
    // The digits of "u0-1" stop at "-", so the subunit names no object; "/c1/e0" is already a path
    // and is kept.
    outputSink().tableRow(ports, {"u0-1", "OK"});
    outputSink().tableRow(ports, {"/c1/e0", "OK"});
    // Other keys start the second table, and its path column gives the row's path outright.
    outputSink().tableRow(slots, {"2", "/c0/rebuild/2"});
    {
      // Each outcome records the subject current when it comes; the inner scope's end brings back
      // "/c0".
      const ReportSubject unit("/c0/u1");
      print() << "Flushing write-cache on unit /c0/u1 ...";
      printOutcome(Outcome::kDone);
      EXPECT_EQ(ReportSubject::current(), "/c0/u1");
    }
    EXPECT_EQ(ReportSubject::current(), "/c0");
    print() << "Rescanning controller /c0 ...";
    printOutcome(Outcome::kDone);
  }
  EXPECT_EQ(ReportSubject::current(), "");
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.tables.size(), 2u);
  EXPECT_EQ(report.tables[0].paths, (std::vector<std::string>{"/c0", "/e0", "", "/c0", "/c0/p1",
                                                               "", "/c1/e0"}));
  EXPECT_EQ(report.tables[1].paths, (std::vector<std::string>{"/c0/rebuild/2"}));
  ASSERT_EQ(report.actions.size(), 2u);
  EXPECT_EQ(report.actions[0].path, "/c0/u1");
  EXPECT_EQ(report.actions[1].path, "/c0");
}

// The second header finds an empty table of the same keys and joins it; the third comes after a
// row, so a new table starts.
TEST(ReportCollector, AHeaderRepeatedOverAnEmptyTableJoinsIt) {
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    outputSink().tableHeader(kUnits);
    outputSink().tableHeader(kUnits);
    outputSink().tableRow(kUnits, {"u0", "OK", "-"});
    outputSink().tableHeader(kUnits);
    outputSink().tableRow(kUnits, {"u1", "OK", "-"});
  }
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.tables.size(), 2u);
  EXPECT_EQ(report.tables[0].rows.size(), 1u);
  EXPECT_EQ(report.tables[1].rows.size(), 1u);
}

namespace {

TEST(ReportCollector, ReferencesGiveThePathsCommandsTake) {
  const TableLayout members =
      TableLayout{{Column{"Unit", 9}.refersTo("unit"), Column{"VPort", 6}.refersTo("port"),
                   Column{"Encl-Slot", 13}.refersTo("encl_slot")},
                  28}
          .named("unit_members");
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    const ReportSubject subject("/c0/u1");
    // Under "/c0/u1" the controller is "/c0": "u1" gives "/c0/u1", and "-" names nothing.
    outputSink().tableRow(members, {"u1", "-", "-"});
    // The subunit names the unit before its "-", "p5" goes under the controller, and the slot
    // path's "slt" becomes "slot".
    outputSink().tableRow(members, {"u1-0-1", "p5", "/c0/e0/slt5"});
    // "u1/v0" names unit "/c0/u1", "N/A" names nothing, and a path without "/slt" is kept as it
    // is.
    outputSink().tableRow(members, {"u1/v0", "N/A", "/e1/slot2"});
    // "ux" has no digits after its letter, "p" is too short, and "slt12" followed by a further
    // part is left unchanged.
    outputSink().tableRow(members, {"ux", "p", "/c0/e0/slt12/x"});
  }
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.tables.size(), 1u);
  const CollectedTable& table = report.tables.front();
  EXPECT_EQ(table.name, "unit_members");
  EXPECT_EQ(table.references, (std::vector<std::string>{"unit", "port", "encl_slot"}));
  using Paths = std::vector<std::string>;
  ASSERT_EQ(table.referencePaths.size(), 4u);
  EXPECT_EQ(table.referencePaths[0], (Paths{"/c0/u1", "", ""}));
  EXPECT_EQ(table.referencePaths[1], (Paths{"/c0/u1", "/c0/p5", "/c0/e0/slot5"}));
  EXPECT_EQ(table.referencePaths[2], (Paths{"/c0/u1", "", "/e1/slot2"}));
  EXPECT_EQ(table.referencePaths[3], (Paths{"", "", "/c0/e0/slt12/x"}));
}

TEST(ReportCollector, AQuestionNeverJoinsTheActionAndANoIsDeclined) {
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    const ReportSubject subject("/c0/p8");
    std::istringstream yes("maybe\ny\n");
    // On a yes the question's message goes into the text as a line, not into the action printed
    // after it.
    EXPECT_TRUE(confirm("Removing /c0/p8 will take the disk offline.", yes, outputSink()));
    print() << "Removing port /c0/p8 ... ";
    printOutcome(Outcome::kDone);
    std::istringstream no("\n");
    // On a no the message's lines, trimmed, are joined by newlines into a declined action under
    // the current subject "/c0/p8".
    EXPECT_FALSE(confirm("Line one\n  line two", no, outputSink()));
    // created keeps the path apart from the tables, lines and actions.
    outputSink().created("/c0/u3");
  }
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.actions.size(), 2u);
  EXPECT_EQ(report.actions[0].action, "Removing port /c0/p8 ...");
  EXPECT_EQ(report.actions[0].outcome, Outcome::kDone);
  EXPECT_EQ(report.actions[1].action, "Line one\nline two");
  EXPECT_EQ(report.actions[1].outcome, Outcome::kDeclined);
  EXPECT_EQ(report.actions[1].path, "/c0/p8");
  EXPECT_EQ(report.lines, (std::vector<std::string>{"Removing /c0/p8 will take the disk offline.",
                                                    "The command is aborted."}));
  EXPECT_EQ(report.created, "/c0/u3");
}

}  // namespace
