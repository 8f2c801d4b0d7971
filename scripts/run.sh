#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Tagwell and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
exec build/ui/tagwell "$@"
