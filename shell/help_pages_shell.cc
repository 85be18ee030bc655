// Summary, shell-level command pages and the pages of the older commands.
#include "shell/help_pages.h"

#include <string>

#include "shell/cli_version.h"

namespace {

// Short aliases keep each table row on one line. kFocus marks a summary line printed only when
// help is asked for the focus topic. kOld marks a line printed only in the old style, so the old
// maint page gains its Note block and the old sched page its parameter explanations, with the
// shared lines kept in the same order.
constexpr HelpShown kFocus = HelpShown::kFocusTopic;
constexpr HelpShown kOld = HelpShown::kOldStyle;
// Rows with kNone take no sub-topic words, so a word after show, such as ver, does not pick a
// page: the help line prints the show page and then ends with error 13.
constexpr HelpSubtopics kNone = HelpSubtopics::kNone;
// Every page in the shell table uses this reach, and every topic except error uses kNone.
constexpr HelpReach kEverywhere = HelpReach::kEverywhere;

}  // namespace

// Tables keep one row per line.
// clang-format off
const std::vector<HelpLine>& helpSummaryLines() {
  // Kept in a static string so that the pointer from c_str(), stored in the table below, stays
  // valid for the whole run. It is built before the table because function-local statics are set
  // up in the order control reaches them.
  static const std::string title = std::string("Norvik/zelto CLI (version ") + kCliVersion + ")";
  // Printed exactly as listed, each entry as one line, including the blank lines and the trailing
  // space after documentation. The summary texts in the help tests must match. The Windows-only
  // and model notes are part of the text here, not qualifiers, so nothing pads them into a column.
  static const std::vector<HelpLine> lines = {
      {""},
      {title.c_str()},
      {""},
      {""},
      {"Commands  Description"},
      {"-------------------------------------------------------------------"},
      {"focus     Changes from one object to another.  For Interactive Mode Only!", "", kFocus},
      {"show      Displays information about controller(s), unit(s) and port(s)."},
      {"flush     Flush write cache data to units in the system."},
      {"rescan    Rescan all empty ports for new unit(s) and disk(s)."},
      {"update    Update controller firmware from an image file."},
      {"commit    Commit dirty DCB to storage on controller(s).     (Windows only)"},
      {"/cx       Controller specific commands."},
      {"/cx/ux    Unit specific commands."},
      {"/cx/px    Port specific commands."},
      {"/cx/phyx  Phy specific commands."},
      {"/cx/bbu   BBU specific commands.                             (5000 series)"},
      {"/cx/ex    Enclosure specific commands.                      (5400P, 5600)"},
      {"/ex       Enclosure specific commands.                    (5200M, 5300N)"},
      {""},
      {"Certain commands are qualified with constraints of controller type/model"},
      {"support.  Please consult the zt_cli documentation for explanation of the"},
      {"controller-qualifiers."},
      {""},
      {"Type help <command> to get more details about a particular command."},
      {"For more detail information see zt_cli's documentation. "},
      {""},
  };
  // The same static vector comes back on every call, so callers may keep the reference.
  return lines;
}

// Sets the order in which showShellCommands prints the shell-level pages. It lists rescan before
// update, unlike the table below, and leaves out focus, so that printout is show, flush, rescan,
// update, commit.
const std::vector<const char*>& helpShellAllOrder() {
  static const std::vector<const char*> order = {"show", "flush", "rescan", "update", "commit"};
  return order;
}

// Trailing blanks of the shell-level lines are part of the page.
const std::vector<HelpTopic>& helpCommandTopics() {
  // Each row gives the topic's names separated by spaces (quit, q and exit all reach one page),
  // its sub-topic kind, two flags, and its pages. Every page here has an empty sub-topic name. A
  // leading {""} prints as the blank line that opens the page: flush prints a newline, then its
  // line. Alarms is the only row whose second flag is false, and the tests find it only in the old
  // style. A second string on a line is a qualifier, padded into its own column.
  static const std::vector<HelpTopic> topics = {
      {"show", kNone, true, true,
       {{"", kEverywhere,
         {
             {""},
             {"  show          "},
             {"  show ver      "},
             {"  show alarms [reverse]"},
             {"  show events [reverse]"},
             {"  show AENs [reverse]"},
             {"  show diag     "},
             {"  show rebuild", "(5000 series)"},
             {"  show verify", "(5000 series)"},
             {"  show selftest", "(5000 series)"},
         }}}},
      {"flush", kNone, true, true, {{"", kEverywhere, {{""}, {"  flush      "}}}}},
      {"update", kNone, true, true,
       {{"", kEverywhere, {{""}, {"  update fw=filename_with_path [force]", "(5000 series)"}}}}},
      {"rescan", kNone, true, true, {{"", kEverywhere, {{""}, {"  rescan [noscan]"}}}}},
      {"commit", kNone, true, true,
       {{"", kEverywhere,
         {{""}, {"  commit                        (Windows only) (Also known as shutdown)"}}}}},
      {"focus", kNone, true, true, {{"", kEverywhere, {{""}, {"  focus URI    "}}}}},

      {"info", kNone, true, true,
       {{"", kEverywhere,
         {
             {""},
             {"  info"},
             {"  info cx"},
             {"  info cx diag"},
             {"  info cx <attribute>"},
             {"  info cx ux [<attribute> ...]"},
             {"  info cx px [status|model|serial|capacity|smart|firmware]"},
         }}}},
      {"alarms", kNone, true, false,
       {{"", kEverywhere,
         {
             {""},
             {"  alarms"},
         }}}},
      {"set", kNone, true, true,
       {{"", kEverywhere,
         {
             {""},
             {"  set rebuild cx <1..5>", "(5000 series)"},
             {"  set verify cx <1..5>", "(5000 series)"},
             {"  set cache cx ux on|off"},
             {"  set autoverify cx ux on|off", "(5000 series)"},
             {"  set overwriteecc cx ux on|off", "(5000 series)"},
         }}}},
      {"maint", kNone, true, true,
       {{"", kEverywhere,
         {
             {""},
             {"  maint rescan [cx ...] [noscan]"},
             {"  maint remove cx ux|px [noscan]"},
             {"  maint export cx ux|px [noscan]"},
             {"  maint deleteunit cx ux [noscan]"},
             {"  maint createunit cx r<raidtype> [k<stripe>] p<disks> [noscan]"},
             {"        [nocache] [autoverify] [ignoreecc]"},
             {"  maint rebuild cx ux p<disks> [ignoreecc]"},
             {"  maint rebuild cx ux pause|resume", "(2100/2200 only)"},
             {"  maint verify cx ux [start|stop]"},
             {"  maint flush cx [ux[:ux...]]"},
             {"  maint mediascan cx start|stop", "(2100/2200 only)"},
             {"  maint commit cx", "(Windows only)"},
             {"  maint shutdown cx", "(Windows only)"},
             {"", "", kOld},
             {"Note:", "", kOld},
             {"  1. <raidtype> is raid0, raid1, raid5, raid10, jbod or spare; 5000 series", "", kOld},
             {"     controllers add raid50 and single, the 5300N and higher raid6.", "", kOld},
             {"  2. <disks> lists port numbers separated by ':', with ascending ranges", "", kOld},
             {"     written with '-', e.g. p0:1:4-7.", "", kOld},
             {"  3. <stripe> is the stripe size in KB: 8, 16, 32, 64, 128, 256, 512 or", "", kOld},
             {"     1024.", "", kOld},
             {"  4. Without a unit list, flush writes the cache of every unit except", "", kOld},
             {"     spares to the drives.", "", kOld},
             {"  5. noscan leaves the operating system uninformed of the change.", "", kOld},
             {"  6. remove, export and deleteunit act without asking for confirmation,", "", kOld},
             {"     as they always have, so that existing scripts keep working.", "", kOld},
         }}}},
      {"sched", kNone, true, true,
       {{"", kEverywhere,
         {
             {""},
             {"  sched rebuild cx [add d<day> h<hour> t<duration>]", "(5000 series)"},
             {"  sched rebuild cx [remove <slot>|enable|disable]", "(5000 series)"},
             {"  sched verify cx [add d<day> h<hour> t<duration>]", "(5000 series)"},
             {"  sched verify cx [remove <slot>|enable|disable]", "(5000 series)"},
             {"  sched selftest cx [add d<day> h<hour>]", "(5000 series)"},
             {"  sched selftest cx [remove <slot>]", "(5000 series)"},
             {"  sched selftest cx enable|disable [s0|s1]", "(5000 series)"},
             {"    Without add, remove, enable or disable the schedule is shown.", "", kOld},
             {"    <day>      = day of the week, 0 (Sunday) to 6 (Saturday)", "", kOld},
             {"    <hour>     = hour of the day, 0 to 23", "", kOld},
             {"    <duration> = length of the time window in hours, 1 to 24", "", kOld},
             {"    <slot>     = schedule slot number, 1 to 7", "", kOld},
             {"    s0         = the UDMA selftest, s1 = the SMART selftest", "", kOld},
         }}}},
      {"quit q exit", kNone, true, true,
       {{"", kEverywhere,
         {
             {"  This command quits the CLI", "", kOld},
             {"  quit"},
             {"    Synonyms: q exit"},
         }}}},
      {"error", HelpSubtopics::kCatalog, true, true, {}},
  };
  // Built on the first call and returned by reference. The qualifier test walks this table, so a
  // qualified line's text must stay shorter than kHelpQualifierColumn, and its qualifier must
  // begin with an opening parenthesis.
  return topics;
}
// clang-format on
