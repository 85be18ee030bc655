#!/usr/bin/env python3
"""Validates a zt_cli --json document on standard input against
docs/json-schema.json and prints it compactly for a transcript: each
command's line, each table's columns and first rows, its attributes,
actions and other free-text lines,
or the error."""
import json
import os
import sys

import jsonschema

ROWS = int(sys.argv[1]) if len(sys.argv) > 1 else 2
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "docs", "json-schema.json")) as schema_file:
    schema = json.load(schema_file)
document = json.load(sys.stdin)
jsonschema.Draft202012Validator(schema).validate(document)
print("valid " + document["schema"])
commands = document.get("commands", [])
if "command" in document:
    commands = [document["command"]]
for command in commands:
    print("command: " + command["command"])
    for table in command["tables"]:
        print("  table " + " ".join(table["columns"]) + " (%d rows)" % len(table["rows"]))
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
