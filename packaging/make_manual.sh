#!/bin/sh
# Makes one manual page: make_manual.sh ZT_GRAMMAR SCDOC SOURCE.scd OUT
# The line "%COMMAND WORDS%" of the source becomes the command words that
# zt_grammar lists from the command tables; OUT.gz is the installed form.
set -eu
grammar=$1 scdoc=$2 source=$3 out=$4
"$grammar" manual > "$out.words"
sed -e "/^%COMMAND WORDS%\$/{r $out.words" -e 'd}' "$source" | "$scdoc" > "$out.tmp"
mv "$out.tmp" "$out"
gzip -9nc "$out" > "$out.gz"
