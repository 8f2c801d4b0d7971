#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the formatting, and builds Tagwell with warnings as errors to
# run every test: the plain build (benchmarks built too), the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, the core's tests against the portable folder listing, and the
# fuzz targets for a bounded time; then the Windows build (scripts/windows.sh installs what it
# needs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test
# Six targets at 30 s each keep the fuzzing at three minutes of CI's time.
fuzz_seconds=${TAGWELL_FUZZ_SECONDS:-30}

echo "== formatting"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAGWELL_BENCH=ON \
    -DTAGWELL_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure

echo "== sanitizer build (clang, ASan + UBSan) and the same tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAGWELL_SANITIZE=ON -DTAGWELL_FUZZ=ON -DTAGWELL_WERROR=ON
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure

echo "== portable folder listing (QDirIterator) and the core's tests"
core_tests=(tst_filename tst_imagelisting tst_taggenerator tst_tagwellprint tst_optiontexts)
cmake -S . -B build-portable -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAGWELL_PORTABLE_LISTING=ON -DTAGWELL_WERROR=ON
cmake --build build-portable --target "${core_tests[@]}"
ctest --test-dir build-portable --output-on-failure -R "^($(IFS='|'; echo "${core_tests[*]}"))\$"

echo "== fuzzing, ${fuzz_seconds} s a target"
for target in breaknumber filename taggenerator tagstream namesort listing; do
    found=$(mktemp -d)
    # -timeout: an input that runs for 10 s is a hang, and fails like any other fault.
    build-asan/fuzz/fuzz_$target -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$found/" "$found" "fuzz/corpus/$target" 2>"$found/log" \
        || { tail -n 40 "$found/log"; exit 1; }
    grep -E '^stat::number_of_executed_units|^Done' "$found/log" | sed "s/^/fuzz_$target: /"
    rm -rf "$found"
done

echo "== Windows: Qt for mingw-w64 (built once, cached), the cross-build, its tests under Wine and the packages"
scripts/windows.sh

echo "== all tests passed"
