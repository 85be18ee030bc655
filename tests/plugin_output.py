#!/usr/bin/env python3
"""Reads a monitoring-plugin answer on standard input the way a monitoring
engine does and checks it strictly; the plugin's exit status is the first
argument. Prints the state, the problems of the long output and the
performance labels, or what is wrong (exit status 1).

The rules: the first line is "ZT STATE - text", optionally followed by
" | " and performance data; it fits the 1024 bytes an NRPE 2 agent forwards;
STATE agrees with the exit status (0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN);
each performance value is 'label'=value[UOM];[warn];[crit];[min];[max];
each later line is one problem, "STATE: text", without a "|" (which would
start performance data)."""
import re
import sys

STATES = ["OK", "WARNING", "CRITICAL", "UNKNOWN"]
NUMBER = r"-?(?:\d+(?:\.\d*)?|\.\d+)"
RANGE = r"@?(?:(?:%s|~):)?(?:%s)?" % (NUMBER, NUMBER)
LABEL = r"(?:'(?:[^'=]|'')+'|[^'= ]+)"
UOM = r"(?:s|ms|us|%|B|KB|MB|TB|c)?"
PERF = re.compile(r"^(%s)=(%s)%s(?:;(%s)?(?:;(%s)?(?:;(%s)?(?:;(%s)?)?)?)?)?$"
                  % (LABEL, NUMBER, UOM, RANGE, RANGE, NUMBER, NUMBER))
FIRST = re.compile(r"^ZT (OK|WARNING|CRITICAL|UNKNOWN) - ([^|]+?)(?: \| (.*))?$")
PROBLEM = re.compile(r"^(WARNING|CRITICAL|UNKNOWN): [^|]+$")


def fail(message):
    print("not plugin output: " + message)
    sys.exit(1)


status = int(sys.argv[1])
data = sys.stdin.buffer.read()
if not data.endswith(b"\n"):
    fail("no newline at the end")
lines = data.decode("utf-8").split("\n")[:-1]
if not lines:
    fail("no output")
if len(lines[0].encode()) > 1023:
    fail("first line of %d bytes" % len(lines[0].encode()))
first = FIRST.match(lines[0])
if not first:
    fail("first line " + repr(lines[0]))
state, text, perfdata = first.groups()
if STATES.index(state) != status:
    fail("%s with exit status %d" % (state, status))
labels = []
for value in (perfdata or "").split(" ") if perfdata else []:
    match = PERF.match(value)
    if not match:
        fail("performance value " + repr(value))
    labels.append(match.group(1))
if len(set(labels)) != len(labels):
    fail("a performance label twice")
for line in lines[1:]:
    if not PROBLEM.match(line):
        fail("long output line " + repr(line))
print("%s (exit %d): %s" % (state, status, text))
print("  %d problems below, performance data: %s" % (len(lines) - 1, " ".join(labels)))
