#!/usr/bin/env bash
# Sets up, builds and runs the headless host with every plug-in on the demo scene.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default
cmake --build --preset default
build/Host/hostrun --demo build/plugins
