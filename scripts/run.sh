#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Tagwell and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The two programs only; the tests and benchmarks are for scripts/test.sh.
cmake --build build --target tagwell tagwell-print
exec build/ui/tagwell "$@"
