#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, where missing.
set -euo pipefail
needed=(cmake ninja-build g++ libgtest-dev nlohmann-json3-dev python3-cram tmux ccache
        scdoc libedit-dev lintian bash-completion man-db dpkg-dev file)
# The machine-readable outputs' tests: the JSON schema check, promtool, the
# node exporter scraped with curl, systemd-analyze for the collector's units.
needed+=(python3-jsonschema prometheus prometheus-node-exporter curl systemd)
missing=()
for package in "${needed[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
