#!/usr/bin/env python3
"""Validates a zt_cli --json document on standard input against
docs/json-schema.json and prints it compactly for a transcript: each
command's line, each table's columns and first rows, its attributes,
actions and other free-text lines,
or the error. With --full it also prints the document's version and exit
status, each command's line number and created object, and each table's
name. With --pick EXPR it validates the document and prints instead each
item of the Python expression EXPR over the document `d` (a text as it
stands, anything else as JSON)."""
import json
import os
import sys

import jsonschema

arguments = sys.argv[1:]
FULL = "--full" in arguments
arguments = [a for a in arguments if a != "--full"]
PICK = None
if "--pick" in arguments:
    at = arguments.index("--pick")
    PICK = arguments[at + 1]
    del arguments[at:at + 2]
ROWS = int(arguments[0]) if arguments else 2
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "docs", "json-schema.json")) as schema_file:
    schema = json.load(schema_file)
document = json.load(sys.stdin)
jsonschema.Draft202012Validator(schema).validate(document)
if PICK is not None:
    for item in eval(PICK, {"json": json}, {"d": document}):
        print(item if isinstance(item, str) else json.dumps(item))
    sys.exit(0)
print("valid " + document["schema"])
if FULL:
    print("version %s exit_status %d" % (document["version"], document["exit_status"]))
commands = document.get("commands", [])
if "command" in document:
    commands = [document["command"]]
for command in commands:
    print("command: " + command["command"])
    if FULL and "line" in command:
        print("  line %d" % command["line"])
    if FULL and "created" in command:
        print("  created " + command["created"])
    for table in command["tables"]:
        name = table["name"] + ": " if FULL else ""
        print("  table " + name + " ".join(table["columns"]) + " (%d rows)" % len(table["rows"]))
        for row in table["rows"][:ROWS]:
            print("    " + json.dumps(row))
    for attribute in command["attributes"]:
        print("  attribute " + json.dumps(attribute))
    for action in command["actions"]:
        print("  action " + json.dumps(action))
    for line in command["lines"]:
        print("  line " + json.dumps(line))
if "error" in document:
    print("error: " + json.dumps(document["error"]))
