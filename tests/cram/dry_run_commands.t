Every change command of the command tables - units, controllers, ports,
phys, enclosures, batteries, schedules, firmware updates, the older
syntax - run with --dry-run on a preset where it applies (the list is in
tests/dry_run_commands.py): each ends with status 0 and prints its action
lines closed with "(dry run)", the system file stays the same byte for
byte, the operation log stays empty and the request trace holds reads only.

  $ python3 "$TESTDIR/../dry_run_commands.py"
  113 commands, 0 problems
