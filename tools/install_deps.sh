#!/usr/bin/env bash
# Installs the Debian packages the project needs, where missing:
#   tools/install_deps.sh          what building and running needs
#   tools/install_deps.sh --test   that and what the tests need
set -euo pipefail
# Building and running zt_cli, zt_cli_sim and zt_vhost. lld links in seconds
# (the build uses the default linker without it); libedit-dev gives line
# editing its header.
needed=(cmake ninja-build g++ nlohmann-json3-dev ccache lld libedit-dev)
if [ "${1:-}" = "--test" ]; then
  # Unit and transcript tests, the completion and line-editing transcripts.
  needed+=(libgtest-dev python3-cram tmux bash-completion)
  # The manual pages and the Debian packages, and their checks.
  needed+=(scdoc dpkg-dev file man-db lintian devscripts)
  # The machine-readable outputs' tests: the JSON schema check, promtool, the
  # node exporter scraped with curl, systemd-analyze for the collector's units.
  needed+=(python3-jsonschema prometheus prometheus-node-exporter curl systemd)
fi
missing=()
for package in "${needed[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
