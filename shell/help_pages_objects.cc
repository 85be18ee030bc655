// Usage pages of the object kinds, one page per command word.
#include "shell/help_pages.h"

namespace {

// Model qualifiers by the controller generations that offer a command.
constexpr const char* kAll5000 = "(5000 series)";     // architecture 4 and above
// Each qualifier is only printed text: writeLine shows the line on every model, and the qualifier
// just follows it from the qualifier column.
constexpr const char* k5100K = "(5100K only)";        // architecture 4 only
constexpr const char* k5200M = "(5200M and higher)";  // architecture 6 and above
constexpr const char* k5300N = "(5300N and higher)";  // architecture 7 and above
constexpr const char* k5400P = "(5400P, 5600)";       // architecture 8 and above
constexpr const char* k2100 = "(2100/2200 only)";     // architecture 3 only
// Used only on the shell-level enclosure lines that the controller-level enclosure page lists
// unqualified.
constexpr const char* kSes = "(SES only)";
// Placed on the remove pages of units and ports. The controller page gets the same effect by
// naming its page "remove export".
constexpr const char* kAlsoExport = "(Also known as export)";

// Short aliases keep table rows on one line. kNone and kCatalog are not aliased because every
// topic in this table reads its words as kOne or kMany.
constexpr HelpReach kEverywhere = HelpReach::kEverywhere;
constexpr HelpReach kObjectsOnly = HelpReach::kObjectsOnly;
constexpr HelpSubtopics kOne = HelpSubtopics::kOne;
constexpr HelpSubtopics kMany = HelpSubtopics::kMany;

// Tables keep one row per line.
// clang-format off
std::vector<HelpPage> controllerPages() {
  // Page order is the order in which "all" writes them. A help-line word selects the first page
  // whose blank-separated words contain it, so "commit" and "shutdown" give the same page, as do
  // "remove" and "export". "clear" and "get" are objects-only: "help /cx" with no further word
  // writes them as part of "all", but "help /cx get" throws. The commit line carries its remarks
  // in its text, so they are not aligned by the qualifier column. The "trigger=on|off" line
  // continues the diagevt line and carries no qualifier.
  return {
      {"show", kEverywhere,
       {
           {""},
           {"  /cx show"},
           {"  /cx show all"},
           {"  /cx show driver|model|firmware|bios|monitor|serial"},
           {"  /cx show pcb|pchip|achip|memory"},
           {"  /cx show numports|numunits|numdrives"},
           {"  /cx show unitstatus|drivestatus|allunitstatus"},
           {"  /cx show alarms [reverse]"},
           {"  /cx show events [reverse]"},
           {"  /cx show aens [reverse]"},
           {"  /cx show diag"},
           {"  /cx show bbustatus", kAll5000},
           {"  /cx show exportjbod|spinup|stagger", kAll5000},
           {"  /cx show autocarve|carvesize|dcf", kAll5000},
           {"  /cx show rebuild|verify|selftest", kAll5000},
           {"  /cx show rebuildrate|verifyrate", kAll5000},
           {"  /cx show avmode|lbareorder|forcedrivecacheon", kAll5000},
           {"  /cx show ctlbus", kAll5000},
           {"  /cx show capture|capturemode", kAll5000},
           {"  /cx show capture=debug hostmask|intmask|intunmask", kAll5000},
           {"  /cx show ondegrade|ignorefuawrite", k5100K},
           {"  /cx show autorebuild|iostat", k5200M},
           {"  /cx show rebuildmode|verifymode|modepgctl", k5200M},
           {"  /cx show pmstat [type=inst|ra|ext]", k5200M},
           {"  /cx show phy|vport", k5300N},
           {"  /cx show autoexport|forcehalttimer|forcepeerread", k5300N},
           {"  /cx show pcireset", k5300N},
           {"  /cx show diagevt|diagsavemode|diagtrigcnt|diagevtcnt", k5300N},
           {"  /cx show ctlrphys|connectioncnt|drvcnt|unitcnt", k5400P},
           {"  /cx show activedrvcnt|activeunitcnt|maxdrivesperunit", k5400P},
           {"  /cx show sata_encl_lim|sas_encl_lim", k5400P},
       }},
      {"set", kEverywhere,
       {
           {""},
           {"  /cx set exportjbod=on|off", kAll5000},
           {"  /cx set spinup=<1..128>", kAll5000},
           {"  /cx set stagger=<0..60>", kAll5000},
           {"  /cx set autocarve=on|off", kAll5000},
           {"  /cx set carvesize=<1024..32768>", kAll5000},
           {"  /cx set autorebuild=on|off", kAll5000},
           {"  /cx set rebuild=enable|disable|<1..5>", kAll5000},
           {"  /cx set verify=enable|disable|<1..5>", kAll5000},
           {"  /cx set verify=advanced", kAll5000},
           {"  /cx set verify=basic [pref=ddd:hh]", kAll5000},
           {"  /cx set selftest=enable|disable [task=udma|smart]", kAll5000},
           {"  /cx set rebuildrate=<1..5>", kAll5000},
           {"  /cx set verifyrate=<1..5>", kAll5000},
           {"  /cx set forcedrivecacheon=on|off", kAll5000},
           {"  /cx set avmode=on|off", kAll5000},
           {"  /cx set lbareorder=on|off", kAll5000},
           {"  /cx set autodetect=on|off disk=<p:-p>|all", kAll5000},
           {"  /cx set dcf=<1..50>", kAll5000},
           {"  /cx set capture=enable [numevents=<1024..1000000>]", kAll5000},
           {"  /cx set capture=disable|start|stop", kAll5000},
           {"  /cx set capture=debug hostmask=<hex>", kAll5000},
           {"  /cx set capture=debug intmask=<hex>|intunmask=<hex>", kAll5000},
           {"  /cx set capturemode=full|stopped", kAll5000},
           {"  /cx set ondegrade=cacheoff|follow", k5100K},
           {"  /cx set ignorefuawrite=on|off", k5100K},
           {"  /cx set rebuildmode=adaptive|lowlatency", k5200M},
           {"  /cx set verifymode=adaptive|lowlatency", k5200M},
           {"  /cx set modepgctl=ignore|honor", k5200M},
           {"  /cx set pmstat=on|off", k5200M},
           {"  /cx set autoexport=on|off", k5300N},
           {"  /cx set forcehalttimer=off|<1..65534>", k5300N},
           {"  /cx set forcepeerread=on|off", k5300N},
           {"  /cx set pcireset=hard|soft|default", k5300N},
           {"  /cx set diagevt=ctlreset|fwassert|driveerr|all", k5300N},
           {"           trigger=on|off"},
           {"  /cx set diagsavemode=cont|once", k5300N},
           {"  /cx set diagtrigcnt=<1..65535>", k5300N},
           {""},
           {"Note:"},
           {"  1. From the 5400P on, spinup takes 1 to 16 drives and stagger 0 to 6"},
           {"     seconds."},
           {"  2. ddd is the day of the week (sun, mon, ... sat) and hh the hour"},
           {"     (0..23)."},
       }},
      {"add", kEverywhere,
       {
           {""},
           {"  /cx add type=<RaidType> disk=<p:-p> [stripe=<Stripe>]"},
           {"          [noscan] [nocache|nowrcache] [nordcache|rdcachebasic]"},
           {"          [autoverify|noautoverify] [ignoreecc] [name=<string>]"},
           {"          [group=<3..16>] [v0=<n>|vol=<a>:<b>:<c>:<d>]"},
           {"          [noqpolicy] [datasafe=protect|balance|perform]"},
           {"          [fastresync=all|rebuild|disable]"},
           {"      RaidType = raid0, raid1, raid5, raid10, jbod, spare"},
           {"                 raid50, single", kAll5000},
           {"                 raid6", k5300N},
           {"      Stripe   = 8, 16, 32, 64, 128, 256, 512, 1024 (KB)"},
           {"  /cx add rebuild=ddd:hh:duration", kAll5000},
           {"  /cx add verify=ddd:hh:duration", kAll5000},
           {"  /cx add selftest=ddd:hh", kAll5000},
           {""},
           {"Note:"},
           {"  1. name= is limited to 20 characters; v0= and vol= give volume sizes"},
           {"     in GB (1 to 32768), at most 4 volumes."},
           {"  2. group= is for raid50 only; fastresync= needs the 5200M or higher."},
           {"  3. ddd is the day of the week (sun, mon, ... sat), hh the hour (0..23)"},
           {"     and duration the length of the window in hours (1..24)."},
       }},
      {"del", kEverywhere,
       {
           {""},
           {"  /cx del rebuild=<slot_id>", kAll5000},
           {"  /cx del verify=<slot_id>", kAll5000},
           {"  /cx del selftest=<slot_id>", kAll5000},
       }},
      {"update", kEverywhere,
       {
           {""},
           {"  /cx update fw=filename_with_path [force]", kAll5000},
           {"  /cx/ex update fw=filename_with_path [sep=<n>] [force]", k5400P},
       }},
      {"flush", kEverywhere,
       {
           {""},
           {"  /cx flush [ux[:ux...] ...]"},
       }},
      {"rescan", kEverywhere,
       {
           {""},
           {"  /cx rescan [noscan]"},
       }},
      {"commit shutdown", kEverywhere,
       {
           {""},
           {"  /cx commit                    (Windows only) (Also known as shutdown)"},
       }},
      {"remove export", kEverywhere,
       {
           {""},
           {"  /cx remove ux [noscan]"},
           {"  /cx remove px"},
           {"  /cx export ux [noscan]"},
           {"  /cx export px"},
       }},
      {"deleteunit", kEverywhere,
       {
           {""},
           {"  /cx deleteunit ux [noscan]"},
       }},
      {"createunit", kEverywhere,
       {
           {""},
           {"  /cx createunit r<RaidType> p<disks> [k<Stripe>] [noscan]"},
           {"                 [nocache] [autoverify] [ignoreecc]"},
           {"      RaidType = raid0, raid1, raid5, raid10, jbod, spare"},
           {"                 raid50, single", kAll5000},
           {"                 raid6", k5300N},
           {"      Stripe   = 8, 16, 32, 64, 128, 256, 512, 1024 (KB)"},
       }},
      {"start stop", kEverywhere,
       {
           {""},
           {"  /cx start mediascan", k2100},
           {"  /cx stop mediascan", k2100},
       }},
      {"clear", kObjectsOnly,
       {
           {""},
           {"  /cx clear diagevtcnt=ctlreset|fwassert|driveerr|all", k5300N},
       }},
      {"get", kObjectsOnly,
       {
           {""},
           {"  /cx get capture", kAll5000},
       }},
  };
}

// The unit topic is read as kMany, so "help /cx/ux show set migrate" writes these three pages in
// the order asked. Every page here is kEverywhere, so any of them can be reached from the help
// line.
std::vector<HelpPage> unitPages() {
  // A page's sub-topic word is matched exactly and case-sensitively, so only the lowercase words
  // listed here select a page.
  return {
      {"show", kEverywhere,
       {
           {""},
           {"  /cx/ux show"},
           {"  /cx/ux show all"},
           {"  /cx/ux show status|rebuildstatus|verifystatus"},
           {"  /cx/ux show initializestatus|identify"},
           {"  /cx/ux show cache|wrcache|rdcache|writedpo"},
           {"  /cx/ux show volumes|name|serial", kAll5000},
           {"  /cx/ux show autoverify|ignoreecc", kAll5000},
           {"  /cx/ux show qpolicy|datasafe|fastresync", k5200M},
           {"  /cx/ux show parity", k5300N},
           {"  /cx/ux show ignorebbu|psstandbytimer|psstatus", k5300N},
       }},
      {"migrate", kEverywhere,
       {
           {""},
           {"  /cx/ux migrate type=<RaidType> [disk=<p:-p>]"},
           {"                 [stripe=<Stripe>] [group=<3..16>]"},
           {"                 [noscan] [nocache] [autoverify]"},
           {"      RaidType = raid0, raid1, raid5, raid10, single"},
           {"                 raid50", kAll5000},
           {"                 raid6", k5300N},
           {"      Stripe   = 8, 16, 32, 64, 128, 256, 512, 1024 (KB)"},
           {""},
           {"Note:"},
           {"  1. type=single splits a raid1 unit into two single units."},
           {"  2. group= is for raid50 only; raid1 takes no stripe=."},
       }},
      {"start", kEverywhere,
       {
           {""},
           {"  /cx/ux start rebuild disk=<p:-p> [ignoreecc]"},
           {"  /cx/ux start verify"},
       }},
      {"pause", kEverywhere,
       {
           {""},
           {"  /cx/ux pause rebuild", k2100},
       }},
      {"resume", kEverywhere,
       {
           {""},
           {"  /cx/ux resume rebuild", k2100},
       }},
      {"stop", kEverywhere,
       {
           {""},
           {"  /cx/ux stop verify"},
       }},
      {"del", kEverywhere,
       {
           {""},
           {"  /cx/ux del [noscan] [quiet]"},
       }},
      {"set", kEverywhere,
       {
           {""},
           {"  /cx/ux set cache=on|off [quiet]"},
           {"  /cx/ux set wrcache=on|off [quiet]"},
           {"  /cx/ux set rdcache=basic|intelligent|off"},
           {"  /cx/ux set writedpo=ignore|force|honor"},
           {"  /cx/ux set autoverify=on|off", kAll5000},
           {"  /cx/ux set ignoreecc=on|off", kAll5000},
           {"  /cx/ux set name=<string>", kAll5000},
           {"  /cx/ux set qpolicy=on|off", k5200M},
           {"  /cx/ux set datasafe=protect|balance|perform [quiet]", k5200M},
           {"  /cx/ux set identify=on|off", k5200M},
           {"  /cx/ux set fastresync=all|rebuild|disable [quiet]", k5200M},
           {"  /cx/ux set ignorebbu=on|off", k5300N},
           {"  /cx/ux set psstandbytimer=<0|5..999>", k5300N},
       }},
      {"remove", kEverywhere,
       {
           {""},
           {"  /cx/ux remove [noscan] [unitonly] [quiet]", kAlsoExport},
       }},
      {"flush", kEverywhere,
       {
           {""},
           {"  /cx/ux flush"},
       }},
  };
}

// The "dpmstat" page gathers show and set lines under one word. A help line asking for "dpmstat"
// therefore gets both, while "show" gives only the general show page. "update" is objects-only, so
// the help line reaches it only through "all".
std::vector<HelpPage> portPages() {
  return {
      {"show", kEverywhere,
       {
           {""},
           {"  /cx/px show"},
           {"  /cx/px show all"},
           {"  /cx/px show status|model|serial|firmware|capacity"},
           {"  /cx/px show unit|smart"},
           {"  /cx/px show driveinfo|drvintf|ports|connections", k5200M},
           {"  /cx/px show rasect|pohrs|temperature|spindlespd", k5200M},
           {"  /cx/px show lspeed|ncq|identify|iostat", k5200M},
           {"  /cx/px show wwn", k5400P},
       }},
      {"dpmstat", kEverywhere,
       {
           {""},
           {"  /cx/px show dpmstat [type=inst|ra|lct|histdata|ext]", k5200M},
           {"  /cx/px show dpmstat type=raondisk|lctondisk", k5200M},
           {"  /cx/px show dpmstat type=histdataondisk", k5200M},
           {"  /cx/px set dpmstat=clear [type=ra|lct|ext]", k5200M},
       }},
      {"remove", kEverywhere,
       {
           {""},
           {"  /cx/px remove [quiet]", kAlsoExport},
       }},
      {"set", kEverywhere,
       {
           {""},
           {"  /cx/px set identify=on|off", k5200M},
       }},
      {"update", kObjectsOnly,
       {
           {""},
           {"  /cx/px update fw=filename_with_path [force]", kAll5000},
       }},
  };
}

// Both names of the phy topic, "/cx/phyx" and "/ex/phyx", share these pages, although their lines
// show only the controller form.
std::vector<HelpPage> phyPages() {
  return {
      {"show", kEverywhere,
       {
           {""},
           {"  /cx/phyx show"},
       }},
      {"set", kEverywhere,
       {
           {""},
           {"  /cx/phyx set link=auto|1.5|3.0|6.0"},
           {""},
           {"Note:"},
           {"  1. Phys are offered by the 5300N with phy support, the 5400P and the"},
           {"     5600; a link speed of 6.0 Gbps is for the 5600 only."},
           {"  2. A new link speed takes effect after the system reboots."},
       }},
  };
}

// Words are matched case-sensitively, so the help line must say "installbat" even though the
// command line shows installBat. The test page also holds the start and stop lines, yet "start" or
// "stop" names no page here, so asking for either throws.
std::vector<HelpPage> batteryPages() {
  return {
      {"show", kEverywhere,
       {
           {""},
           {"  /cx/bbu show"},
           {"  /cx/bbu show all"},
           {"  /cx/bbu show status|module|battery|ready|serial|fw"},
           {"  /cx/bbu show bootloader|pcb|batinst|lasttest"},
           {"  /cx/bbu show volt|temp|tempval|cap"},
           {"  /cx/bbu show voltage", k5300N},
       }},
      {"installbat", kEverywhere,
       {
           {""},
           {"  /cx/bbu installBat"},
       }},
      {"test", kEverywhere,
       {
           {""},
           {"  /cx/bbu test [quiet]"},
           {"  /cx/bbu start test=capacity [quiet]", k5300N},
           {"  /cx/bbu start test=highcurrent", k5300N},
           {"  /cx/bbu stop [test=capacity]", k5300N},
       }},
      {"enable", kEverywhere,
       {
           {""},
           {"  /cx/bbu enable"},
       }},
      {"disable", kEverywhere,
       {
           {""},
           {"  /cx/bbu disable [quiet]"},
       }},
  };
}

// The update page is objects-only. Its line repeats the second line of the controller's update
// page, which the help line can reach.
std::vector<HelpPage> controllerEnclosurePages() {
  return {
      {"show", kEverywhere,
       {
           {""},
           {"  /cx/ex show"},
           {"  /cx/ex show all"},
           {"  /cx/ex show attribute|controllers|protocol"},
           {"  /cx/ex show slots|fans|temps|pwrs|alarms"},
           {"  /cx/ex show vendor|prodid|prodrev|firmware"},
           {"  /cx/ex show diag"},
       }},
      {"update", kObjectsOnly,
       {
           {""},
           {"  /cx/ex update fw=filename_with_path [sep=<n>] [force]", k5400P},
       }},
  };
}

// Only a show page exists, so any other sub-topic word for "/ex" throws. Lines marked kSes get
// that qualifier aligned at the qualifier column.
std::vector<HelpPage> shellEnclosurePages() {
  return {
      {"show", kEverywhere,
       {
           {""},
           {"  /ex show"},
           {"  /ex show all"},
           {"  /ex show attribute|controllers|protocol"},
           {"  /ex show slots|fans|temps|alarms"},
           {"  /ex show pwrs|vendor|prodid|prodrev|firmware", kSes},
           {"  /ex show diag", kSes},
       }},
  };
}

/// The show and set pages of an element kind whose only setting is identify.
std::vector<HelpPage> identifyElementPages(const char* showLine, const char* identifyLine,
                                           const char* setLine) {
  // Builds two pages from three strings. Each line is made from text alone, so its qualifier stays
  // "" and it is always shown. It serves the slot topics at both levels and the controller-level
  // temperature and power supply topics.
  return {
      {"show", kEverywhere, {{""}, {showLine}, {identifyLine}}},
      {"set", kEverywhere, {{""}, {setLine}}},
  };
}

// The pages list both the controller-level and the shell-level alarm lines. In this table, only
// the "/cx/ex/almx" topic names them.
std::vector<HelpPage> alarmPages() {
  return {
      {"show", kEverywhere,
       {
           {""},
           {"  /cx/ex/almx show"},
           {"  /ex/almx show"},
       }},
      {"set", kEverywhere,
       {
           {""},
           {"  /cx/ex/almx set alarm=mute|unmute|off"},
           {"  /cx/ex/almx set alarm=on tone=<1..4>"},
           {"  /ex/almx set alarm=mute|unmute|off"},
           {"  /ex/almx set alarm=on tone=<1..4>"},
       }},
  };
}

// The door lock topic is built with onHelpLine false. findTopic therefore returns null for it on
// the help line, and only showPage, called from the object's own command, writes these pages.
std::vector<HelpPage> doorPages() {
  return {
      {"show", kEverywhere, {{""}, {"  /cx/ex/edrx show"}}},
      {"lock", kEverywhere, {{""}, {"  /cx/ex/edrx lock"}}},
      {"unlock", kEverywhere, {{""}, {"  /cx/ex/edrx unlock"}}},
  };
}

}  // namespace

// Built once, on the first call, as a function-local static, which C++ initialises once even under
// concurrent first calls. The page builders above run only then. findTopic returns pointers into
// this vector, and they stay valid while the program runs.
const std::vector<HelpTopic>& helpObjectTopics() {
  // Each row gives names, word mode, help-line flag, new-style flag and pages. Every topic here
  // has inNewStyle true and no line sets `shown`, so the output style never hides an object topic
  // or an object line. The controller fan topic is written inline to add the speed line. The
  // shell-level fan and temperature topics have only a show page, so "help /ex/fanx set" throws.
  static const std::vector<HelpTopic> topics = {
      {"/cx", kOne, true, true, controllerPages()},
      {"/cx/ux", kMany, true, true, unitPages()},
      {"/cx/px", kMany, true, true, portPages()},
      {"/cx/phyx /ex/phyx", kMany, true, true, phyPages()},
      {"/cx/bbu", kMany, true, true, batteryPages()},
      {"/cx/ex", kMany, true, true, controllerEnclosurePages()},
      {"/ex", kMany, true, true, shellEnclosurePages()},
      {"/cx/ex/slotx", kMany, true, true,
       identifyElementPages("  /cx/ex/slotx show", "  /cx/ex/slotx show identify",
                            "  /cx/ex/slotx set identify=on|off")},
      {"/ex/slotx", kMany, true, true,
       identifyElementPages("  /ex/slotx show", "  /ex/slotx show identify",
                            "  /ex/slotx set identify=on|off")},
      {"/cx/ex/fanx", kMany, true, true,
       {
           {"show", kEverywhere, {{""}, {"  /cx/ex/fanx show"}, {"  /cx/ex/fanx show identify"}}},
           {"set", kEverywhere,
            {{""}, {"  /cx/ex/fanx set identify=on|off"}, {"  /cx/ex/fanx set speed=<0..7>"}}},
       }},
      {"/ex/fanx", kMany, true, true, {{"show", kEverywhere, {{""}, {"  /ex/fanx show"}}}}},
      {"/cx/ex/tempx", kMany, true, true,
       identifyElementPages("  /cx/ex/tempx show", "  /cx/ex/tempx show identify",
                            "  /cx/ex/tempx set identify=on|off")},
      {"/ex/tempx", kMany, true, true, {{"show", kEverywhere, {{""}, {"  /ex/tempx show"}}}}},
      {"/cx/ex/pwrsx", kMany, true, true,
       identifyElementPages("  /cx/ex/pwrsx show", "  /cx/ex/pwrsx show identify",
                            "  /cx/ex/pwrsx set identify=on|off")},
      {"/cx/ex/almx", kMany, true, true, alarmPages()},
      {"/cx/ex/edrx", kMany, false, true, doorPages()},
  };
  return topics;
}
// clang-format on
