#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Print Code with names in other scripts beside the same with ASCII names: bench_codebox (the code
# box alone) and bench_form1 (the main window, from the click until the box has painted). The
# name sets take turns run after run, so that the shared machine's load falls on all of them
# alike; it prints each set's median and its ratio to the ASCII names' median.
#
# usage: bench_scripts.sh BUILD [RUNS [COUNT...]]   (default: 5 runs at 10000 100000 1000000;
#        BUILD is a build folder configured with -DTAGWELL_BENCH=ON; BENCHES=codebox, form1 or
#        "codebox form1", the default; SETS picks name sets by label, "ASCII Cyrillic" say,
#        ASCII first)
set -euo pipefail

build=$(realpath "$1")
runs=${2:-5}
shift $(( $# > 1 ? 2 : 1 ))
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000 1000000)
benches=${BENCHES:-codebox form1}
names=(picture "Кириллица" "日本語の名前" "العربية" "Ünïcödé Кириллица 日本語 αβγ"
    $'\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1EB\U0001F1F7 1\uFE0F\u20E3')
labels=(ASCII Cyrillic CJK Arabic mixed emoji)
if [ -n "${SETS:-}" ]; then
    picked_names=() picked_labels=()
    for set in $SETS; do
        for i in "${!labels[@]}"; do
            [ "${labels[$i]}" != "$set" ] || { picked_names+=("${names[$i]}"); picked_labels+=("$set"); }
        done
    done
    names=("${picked_names[@]}") labels=("${picked_labels[@]}")
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# one BENCH NAME COUNT: the seconds of one Print Code.
one() {
    case "$1" in
    codebox)
        TAGWELL_BENCH_NAME="$2" TAGWELL_BENCH_RUNS=1 \
            "$build/bench/bench_codebox" --one codebox "$3" 2>/dev/null | awk '{ print $4 }'
        ;;
    form1)
        TAGWELL_BENCH_NAME="$2" TAGWELL_BENCH_RUNS=1 QT_QPA_PLATFORM=offscreen \
            "$build/bench/bench_form1" "$3" 2>/dev/null | awk 'NR == 2 { print $2 }'
        ;;
    esac
}

printf '%-8s %8s %-9s %10s %8s\n' bench images names "print s" "x ASCII"
for bench in $benches; do
    for count in "${counts[@]}"; do
        declare -A times=()
        for ((run = 0; run < runs; ++run)); do
            for i in "${!names[@]}"; do
                times[$i]+="$(one "$bench" "${names[$i]}" "$count") "
            done
        done
        ascii=$(tr ' ' '\n' <<<"${times[0]}" | grep . | median)
        for i in "${!names[@]}"; do
            m=$(tr ' ' '\n' <<<"${times[$i]}" | grep . | median)
            printf '%-8s %8d %-9s %10.3f %8.2f\n' "$bench" "$count" "${labels[$i]}" "$m" \
                "$(echo "$m / $ascii" | bc -l)"
        done
        unset times
    done
done
