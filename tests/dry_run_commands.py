#!/usr/bin/env python3
"""Every change command of the command tables, run with --dry-run.

For each command, on a preset where it applies: the run ends with status 0,
prints every action line with "(dry run)", leaves the system file as it was,
byte for byte, and the virtual host's request trace holds only reads.

    dry_run_commands.py [--real] [FILTER]

--real runs the commands without --dry-run instead, each on a fresh copy of
its preset, to show that each one would work (status 0): a dry run of a
command that fails its own checks proves nothing about the seam. FILTER
runs only the commands whose text contains it.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The presets' schedules are full, and a last slot is never deleted.
FREE_REBUILD_SLOT = ["set", "/controllers/0/schedules/rebuild/1/start=65535"]
SECOND_VERIFY_SLOT = ["set", "/controllers/0/schedules/verify/1/start=1500",
                      "/controllers/0/schedules/verify/1/duration=60"]

# (preset, command[, zt_vhost words that set the system up]). The presets' layouts: "default" holds controllers of
# architectures 10, 8, 6, 4 and 3 as /c0../c4 with units, free drives,
# enclosures /c0/e0 and /c1/e16 and batteries; "blank10" has twelve free
# drives; "arch6" and "two_5200m" have enclosures addressed as /eN.
COMMANDS = [
    # Units.
    ("default", "/c0/u0 set cache=off"),
    ("default", "/c0/u0 set wrcache=off quiet"),
    ("default", "/c0/u0 set rdcache=basic"),
    ("default", "/c0/u0 set name=Archive"),
    ("default", "/c0/u0 set autoverify=on"),
    ("default", "/c0/u0 set ignoreecc=on"),
    ("default", "/c0/u0 set qpolicy=off"),
    ("default", "/c0/u0 set datasafe=perform"),
    ("default", "/c0/u0 set identify=on"),
    ("default", "/c0/u0 set fastresync=disable"),
    ("default", "/c0/u0 set ignorebbu=on"),
    ("default", "/c0/u0 set psstandbytimer=60"),
    ("default", "/c0/u0 start verify"),
    ("default", "/c2/u4 stop verify"),
    ("default", "/c4/u0 start rebuild disk=5", ["pull", "host=4", "port=1"]),
    ("default", "/c4/u1 pause rebuild"),
    ("default", "/c4/u1 resume rebuild"),
    ("default", "/c0/u0 flush"),
    ("default", "/c0/u0 migrate type=raid5 disk=8"),
    ("default", "/c0/u0 remove quiet"),
    ("default", "/c0/u0 export noscan quiet"),
    ("default", "/c0/u0 del quiet"),
    ("default", "/c4/u0 del quiet"),
    # Controllers: unit creation, maintenance, settings.
    ("blank10", "/c0 add type=raid5 disk=0-2"),
    ("blank10", "/c0 add type=raid10 disk=0-3 name=Mirrors nocache autoverify"),
    ("blank10", "/c0 add type=raid50 disk=0-5 group=3 stripe=256"),
    ("blank10", "/c0 add type=raid6 disk=0-4 datasafe=balance fastresync=rebuild"),
    ("blank10", "/c0 add type=spare disk=11"),
    ("default", "/c2 add type=single disk=3"),
    ("default", "/c4 add type=jbod disk=5"),
    ("blank10", "/c0 createunit rraid1 p0:1"),
    ("default", "/c0 deleteunit u3"),
    ("default", "/c0 remove u3"),
    ("default", "/c0 export p8"),
    ("default", "/c0 flush"),
    ("default", "/c0 rescan"),
    ("default", "/c4 rescan"),
    ("default", "/c4 start mediascan"),
    ("default", "/c0 clear diagevtcnt=all"),
    ("default", "/c3 set exportjbod=on"),
    ("default", "/c3 set spinup=2"),
    ("default", "/c3 set stagger=3"),
    ("default", "/c3 set autocarve=on"),
    ("default", "/c3 set carvesize=4096"),
    ("default", "/c0 set autorebuild=off"),
    ("default", "/c0 set rebuildrate=2"),
    ("default", "/c0 set verifyrate=3"),
    ("default", "/c0 set forcedrivecacheon=on"),
    ("default", "/c0 set avmode=on"),
    ("default", "/c0 set lbareorder=on"),
    ("default", "/c0 set autodetect=on disk=all"),
    ("default", "/c0 set dcf=9"),
    ("default", "/c0 set capture=enable numevents=2048"),
    ("default", "/c0 set capture=start"),
    ("default", "/c0 set capture=debug hostmask=0x1f"),
    ("default", "/c0 set capturemode=full"),
    ("default", "/c3 set ondegrade=follow"),
    ("default", "/c3 set ignorefuawrite=on"),
    ("default", "/c0 set rebuildmode=lowlatency"),
    ("default", "/c0 set verifymode=lowlatency"),
    ("default", "/c0 set modepgctl=ignore"),
    ("default", "/c0 set pmstat=on"),
    ("default", "/c0 set autoexport=on"),
    ("default", "/c0 set forcehalttimer=300"),
    ("default", "/c0 set forcepeerread=on"),
    ("default", "/c0 set pcireset=hard"),
    ("default", "/c0 set diagevt=all trigger=on"),
    ("default", "/c0 set diagsavemode=once"),
    ("default", "/c0 set diagtrigcnt=4"),
    # Schedules.
    ("default", "/c0 set rebuild=disable"),
    ("default", "/c0 set verify=basic pref=sun:5"),
    ("default", "/c0 set verify=advanced"),
    ("default", "/c0 set selftest=enable task=smart"),
    ("default", "/c0 add rebuild=sun:2:4", FREE_REBUILD_SLOT),
    ("default", "/c0 add verify=wed:3:2"),
    ("default", "/c0 add selftest=mon:13"),
    ("default", "/c0 del rebuild=1"),
    ("default", "/c0 del verify=1", SECOND_VERIFY_SLOT),
    ("default", "/c0 del selftest=1"),
    # Ports, phys, batteries, enclosures.
    ("default", "/c0/p8 remove quiet"),
    ("default", "/c0/p0 set identify=on"),
    ("default", "/c0/p0 set dpmstat=clear"),
    ("default", "/c0/phy0 set link=3.0"),
    ("default", "/c0/bbu test quiet"),
    ("default", "/c1/bbu start test=highcurrent"),
    ("default", "/c0/bbu disable quiet"),
    ("default", "/c1/bbu enable"),
    ("default", "/c0/e0/slot3 set identify=on"),
    ("default", "/c1/e16/alm0 set alarm=mute"),
    ("arch6", "/e0/slot4 set identify=on"),
    # Firmware updates (images made beside the systems).
    ("default", "/c0 update fw=controller.img force"),
    ("default", "/c0/p0 update fw=drive.img force"),
    ("arch8", "/c0/e0 update fw=enclosure.img force",
     ["set", "/controllers/0/enclosures/0/vendorText=Orrin ESM services"]),
    ("arch10", "update fw=controller.img force"),
    # Shell-level commands and the older syntax.
    ("default", "flush"),
    ("default", "rescan"),
    ("default", "maint rescan c0"),
    ("default", "maint remove c0 p8"),
    ("default", "maint deleteunit c0 u3"),
    ("blank6", "maint createunit c0 rraid5 p0-2"),
    ("default", "maint rebuild c4 u0 p5", ["pull", "host=4", "port=1"]),
    ("default", "maint verify c0 u0"),
    ("default", "maint flush c0"),
    ("default", "maint mediascan c4 start"),
    ("default", "sched rebuild c0 add d1 h2 t3", FREE_REBUILD_SLOT),
    ("default", "sched rebuild c0 remove 1"),
    ("default", "sched verify c0 disable"),
    ("default", "sched selftest c0 enable s1"),
    ("default", "set rebuild c0 2"),
    ("default", "set verify c0 3"),
    ("default", "set cache c0 u0 off"),
    ("default", "set autoverify c0 u0 on"),
    ("default", "set overwriteecc c0 u0 on"),
]

# Commands whose action sites do not print their lines through the action
# runner yet: their dry run is refused at the OS seam (status 70) instead.
# The seam's promise holds for them all the same, and is checked: nothing
# saved, only reads in the trace. Take a command off once its site is
# converted; the test says so when one passes. For now that is every one.
PENDING = set()

# Trace lines of requests that only read (vhost/request_trace.h).
READS = re.compile(
    r"^(open \S+ r"
    r"|ioctl \S+ 0x10[1-5]\b.*"
    r"|ioctl \S+ 0x108 read .*"
    r"|ioctl \S+ 0x108 scsi \S+ (INQUIRY|RECEIVE DIAGNOSTIC|READ BUFFER)\b.*"
    r"|ioctl \S+ 0x1C .*"
    r"|ioctl \S+ 0x1F packet 0x52 read .*)$")

BREACH_STATUS = 70


def run(args, env):
    """Runs in the folder of the systems, where the image names lead."""
    return subprocess.run(args, env=env, cwd=os.path.dirname(env["ZT_SIM_SYSTEM"]),
                          stdin=subprocess.DEVNULL, capture_output=True, text=True)


def make_images(folder, env):
    for kind, name, extra in (("controller", "controller.img", ["arch=10"]),
                              ("drive", "drive.img", ["model=Brennic BX4T-SAS6"]),
                              ("enclosure", "enclosure.img", ["version=3.00.01.07"])):
        subprocess.run(["zt_vhost", "image", kind, os.path.join(folder, name)] + extra,
                       env=env, check=True)


def prepared_system(folder, preset, env, cache):
    """A copy of the preset whose device nodes are made (a run makes them)."""
    if preset not in cache:
        path = os.path.join(folder, preset + ".json")
        subprocess.run(["zt_vhost", "create", preset, path], env=env, check=True)
        made = run(["zt_cli_sim", "show"], dict(env, ZT_SIM_SYSTEM=path))
        if made.returncode != 0:
            raise SystemExit(preset + ": show failed: " + made.stderr)
        cache[preset] = path
    copy = os.path.join(folder, "system.json")
    shutil.copyfile(cache[preset], copy)
    shutil.rmtree(copy + ".d", ignore_errors=True)
    return copy


def check_dry_run(preset, command, system, trace, env):
    """The problems of one dry run; empty when it kept every promise."""
    with open(system, "rb") as f:
        before = f.read()
    if os.path.exists(trace):
        os.remove(trace)
    result = run(["zt_cli_sim", "--dry-run"] + command.split(),
                 dict(env, ZT_SIM_SYSTEM=system, ZT_SIM_TRACE=trace))
    problems = []
    with open(system, "rb") as f:
        if f.read() != before:
            problems.append("the system file changed")
    if os.path.exists(system + ".d/var/log/zt_mgmt.log"):
        problems.append("the operation log was written")
    lines = open(trace).read().splitlines() if os.path.exists(trace) else []
    changes = [line for line in lines if not READS.match(line)]
    if changes:
        problems.append("the trace holds requests that are not reads: " + "; ".join(changes[:3]))
    pending = command in PENDING
    if pending:
        if result.returncode == 0:
            problems.append("passes now: take it off PENDING")
        elif result.returncode != BREACH_STATUS or "a dry run tried to send" not in result.stderr:
            problems.append("status %d: %s" % (result.returncode, result.stderr.strip()))
    else:
        if result.returncode != 0:
            problems.append("status %d: %s" % (result.returncode, result.stderr.strip()))
        elif "(dry run)" not in result.stdout:
            problems.append("no action line ends with (dry run)")
    return problems


def main():
    arguments = sys.argv[1:]
    real = "--real" in arguments
    arguments = [a for a in arguments if a != "--real"]
    wanted = arguments[0] if arguments else ""
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ)
        env.pop("ZT_SIM_TRACE", None)
        env.pop("ZT_SIM_FINAL_STATE", None)
        make_images(folder, env)
        cache = {}
        for preset, command, *setup in COMMANDS:
            if wanted not in command:
                continue
            system = prepared_system(folder, preset, env, cache)
            for words in setup:
                subprocess.run(["zt_vhost", words[0], system] + words[1:], env=env, check=True)
            if real:
                result = run(["zt_cli_sim"] + command.split(), dict(env, ZT_SIM_SYSTEM=system))
                problems = [] if result.returncode == 0 else [
                    "status %d: %s" % (result.returncode, result.stderr.strip())]
            else:
                problems = check_dry_run(preset, command, system,
                                         os.path.join(folder, "trace"),
                                         dict(env, ZT_SIM_SYSTEM=system))
            for problem in problems:
                print("%s: %s: %s" % (preset, command, problem))
                failures += 1
    count = sum(1 for _, command, *_ in COMMANDS if wanted in command)
    print("%d commands, %d problems" % (count, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
