#!/usr/bin/env bash
# What a whole korvath run costs as the reaction file grows: for each size and each framework,
# synthetic inputs (generate_inputs.py) in a scratch working directory with test doubles of the
# tools, korvath run with scripted answers under /usr/bin/time -v, and per size the wall time,
# the time per reaction and the peak memory, with the ratio of time per reaction to that of
# the largest size.
#
#   bench/run_benchmarks.sh [-b build-dir] [-n "100 1000 10000 100000"] [-f "1 2 3"] [-r repeats] [-k]
#
# -b  the build directory that holds korvath (default: build/ at the top of the source tree)
# -n  the reaction counts; -f the menu answers of the frameworks; -r runs per size (median)
# -k  keep the scratch directory (its name is printed) to look at or profile a run
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="$here/../build"
sizes="100 1000 10000 100000"
frameworks="1 2 3"
repeats=3
keep=0

while getopts "b:n:f:r:k" option; do
    case "$option" in
    b) build=$OPTARG ;;
    n) sizes=$OPTARG ;;
    f) frameworks=$OPTARG ;;
    r) repeats=$OPTARG ;;
    k) keep=1 ;;
    *)
        sed -n '8,12p' "${BASH_SOURCE[0]}" >&2
        exit 2
        ;;
    esac
done

if [ ! -x /usr/bin/time ]; then
    echo "/usr/bin/time is missing: install Debian's time package (apt-get install time)." >&2
    exit 2
fi
korvath=$(cd "$build" 2>/dev/null && pwd)/korvath || true
if [ ! -x "$korvath" ]; then
    echo "No korvath in \"$build\": build it first (cmake -S . -B build && cmake --build build)," \
        "or name the build directory with -b." >&2
    exit 2
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvath-bench.XXXXXX")
if [ "$keep" = 1 ]; then echo "Scratch directory (kept): $scratch"; fi
# A failed run keeps the scratch directory, to be looked at.
trap '[ "$keep" = 1 ] || rm -rf "$scratch"' EXIT
results="$scratch/results.txt"
: >"$results"

database_name() {
    case "$1" in
    1) echo diagenesis.dat ;;
    2) echo geothermal.dat ;;
    3) echo tv.dat ;;
    esac
}

framework_label() {
    case "$1" in
    1) echo "phreeqc.dat, Psat, 0.01-200 oC" ;;
    2) echo "llnl.dat, Psat, 0.01-300 oC" ;;
    3) echo "llnl.dat, 1000 bar, 0.01-1000 oC" ;;
    esac
}

# A working directory with the tool doubles, the data and the prepared reports of framework $2
# for the inputs in $1; every file is a hard link, since korvath only reads them.
prepare_work() {
    local inputs=$1 framework=$2 work=$3
    rm -rf "$work"
    mkdir -p "$work/prepared"
    cp "$here/tool_doubles/tervcomp" "$here/tool_doubles/TERVEX" "$work/"
    cp -al "$inputs/data" "$work/data"
    ln "$inputs/reports/water-$framework.out" "$work/prepared/water.out"
    ln "$inputs/reports/reactions-$framework.out" "$work/prepared/reactions.out"
    ln "$inputs/tervdb.dat" "$work/prepared/tervdb.dat"
}

# One run in $1 with the answers of framework $2 and $3 reactions; appends its figures.
run_once() {
    local work=$1 framework=$2 count=$3 inputs=$4
    local start end status=0
    start=$EPOCHREALTIME
    (cd "$work" && /usr/bin/time -v -o time.txt "$korvath" <"$inputs/answers-$framework.txt" \
        >console.txt 2>stderr.txt) || status=$?
    end=$EPOCHREALTIME
    if [ "$status" != 0 ]; then
        echo "korvath failed (exit status $status) in $work (kept):" >&2
        cat "$work/stderr.txt" >&2
        keep=1
        exit 1
    fi
    local database fitted zeros
    database="$work/$(database_name "$framework")"
    fitted=$(grep -c $'^\t-analytic\t' "$database" || true)
    zeros=$(grep -c $'^\t-analytic\t0.000000e+00\t0.000000e+00\t0.000000e+00' "$database" || true)
    if [ "$fitted" != "$count" ] || [ "$zeros" != 0 ]; then
        echo "The database in $work (kept) holds $fitted fitted records ($zeros without a" \
            "fit); $count expected." >&2
        keep=1
        exit 1
    fi
    local rss cpu
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
    cpu=$(awk -F': ' '/(User|System) time/ {sum += $2} END {print sum}' "$work/time.txt")
    awk -v f="$framework" -v n="$count" -v s="$start" -v e="$end" -v m="$rss" -v c="$cpu" \
        'BEGIN {printf "%s %s %.6f %s %s\n", f, n, e - s, m, c}' >>"$results"
}

for count in $sizes; do
    inputs="$scratch/inputs-$count"
    generated_at=$EPOCHREALTIME
    /usr/bin/python3 "$here/generate_inputs.py" --reactions "$count" --out "$inputs"
    awk -v n="$count" -v s="$generated_at" -v e="$EPOCHREALTIME" \
        'BEGIN {printf "generated %d reactions in %.1f s\n", n, e - s}'
    for framework in $frameworks; do
        for ((run = 1; run <= repeats; ++run)); do
            work="$scratch/run-$count-$framework-$run"
            prepare_work "$inputs" "$framework" "$work"
            run_once "$work" "$framework" "$count" "$inputs"
            [ "$keep" = 1 ] || rm -rf "$work"
        done
    done
    [ "$keep" = 1 ] || rm -rf "$inputs"
done

# Per framework and size: the median wall time of the repeats, their range, the median CPU
# time (user and system, the tool doubles' few milliseconds included; less disturbed than the
# wall time when others share the machine), the wall time per reaction, the largest peak
# memory, and the time per reaction relative to the largest size.
for framework in $frameworks; do
    echo
    echo "Framework $framework ($(framework_label "$framework")), $repeats runs per size:"
    awk -v f="$framework" '
        $1 == f { n = $2; runs[n] = runs[n] " " $3; cpus[n] = cpus[n] " " $5;
                  if ($4 > rss[n]) rss[n] = $4;
                  if (!(n in seen)) { seen[n] = 1; order[++sizes] = n } }
        function median(list,    values, count, i, j, swap) {
            count = split(list, values, " ")
            for (i = 1; i <= count; ++i)
                for (j = i + 1; j <= count; ++j)
                    if (values[j] < values[i]) { swap = values[i]; values[i] = values[j]; values[j] = swap }
            low = values[1]; high = values[count]
            return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
        }
        END {
            printf "%10s %10s %17s %9s %14s %10s %11s\n", "reactions", "wall (s)", "range (s)",
                   "cpu (s)", "per reaction", "peak (MB)", "vs largest"
            largest = order[sizes]
            for (i = 1; i <= sizes; ++i) {
                n = order[i]; wall[n] = median(runs[n]); lows[n] = low; highs[n] = high
                cpu[n] = median(cpus[n]); per[n] = wall[n] / n
            }
            for (i = 1; i <= sizes; ++i) {
                n = order[i]
                printf "%10d %10.3f %8.3f-%-8.3f %9.2f %11.2f us %10.1f %10.2fx\n", n, wall[n],
                       lows[n], highs[n], cpu[n], per[n] * 1e6, rss[n] / 1024,
                       per[largest] / per[n]
            }
            smallest = order[1]
            printf "time per reaction, %d against %d reactions: %.2fx\n", largest, smallest,
                   per[largest] / per[smallest]
            if ((100000 in per) && (1000 in per))
                printf "target: 100000 against 1000 at most 1.5x: %.2fx, %s\n",
                       per[100000] / per[1000], per[100000] / per[1000] <= 1.5 ? "met" : "MISSED"
            if (10000 in per)
                printf "target: 10000 reactions under 0.5 s and 100 MB: %.3f s, %.1f MB, %s\n",
                       wall[10000], rss[10000] / 1024,
                       wall[10000] < 0.5 && rss[10000] < 100 * 1024 ? "met" : "MISSED"
        }' "$results"
done
