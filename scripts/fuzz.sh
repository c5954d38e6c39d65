#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang in build-fuzz/ and runs them all in
# parallel for SECONDS seconds on JOBS cores (default: every core), then prints, per
# target, the executions, executions per second, coverage and findings.
#
#   bash scripts/fuzz.sh SECONDS [JOBS]
#   bash scripts/fuzz.sh merge        # adds the inputs of the last runs that reach
#                                     # new code to fuzz/corpus/ (-merge=1)
#
# Each target runs in libFuzzer's fork mode, so a crash, leak, timeout or running out
# of memory is recorded and the run goes on. The targets share the cores: with fewer
# cores than targets they run in turns that together last SECONDS. The corpus of a
# run starts from fuzz/corpus/<target>/ and grows in build-fuzz/fuzz-work/<target>/
# (the repository is not touched); findings land in .../<target>/findings/ (those of
# earlier runs in findings-earlier/).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage() {
  echo "usage: bash scripts/fuzz.sh SECONDS [JOBS] | bash scripts/fuzz.sh merge" >&2
  exit 2
}

build_dir=${OBLENTA_FUZZ_BUILD_DIR:-build-fuzz}
[[ "$build_dir" = /* ]] || build_dir=$root/$build_dir
work="$build_dir/fuzz-work"

# Input size limit per target: each reader's files are small, and a smaller limit
# keeps every target fast enough for a long soak.
declare -A max_len=(
  [document]=2048 [old_import]=1024 [text_file]=512 [preferences]=512 [picture]=2048
  [wordlist_file]=1024 [wordlist_text]=512
)
# The slowest targets (a whole passage checked, saved and read back for every input)
# get the cores left over once every target has one, in this order.
slow_first=(document text_file old_import preferences picture wordlist_text wordlist_file)

build() {
  bash "$root/scripts/install-deps.sh" --fuzz
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOBLENTA_FUZZ=ON "${launcher[@]}" >/dev/null
  cmake --build "$build_dir" --target oblenta_fuzzers -j"$1"
}

targets() {
  local f
  for f in "$build_dir"/bin/fuzz_*; do
    [ -x "$f" ] && basename "$f" | sed 's/^fuzz_//'
  done
}

if [ "${1:-}" = "merge" ]; then
  for t in $(targets); do
    [ -d "$work/$t/corpus" ] || continue
    before=$(find "fuzz/corpus/$t" -type f | wc -l)
    "$build_dir/bin/fuzz_$t" -merge=1 "fuzz/corpus/$t" "$work/$t/corpus" >"$work/$t/merge.log" 2>&1
    after=$(find "fuzz/corpus/$t" -type f | wc -l)
    echo "$t: $((after - before)) inputs added to fuzz/corpus/$t ($after in all)"
  done
  exit 0
fi

seconds=${1:-}
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || usage
jobs=${2:-$(nproc)}
[[ "$jobs" =~ ^[0-9]+$ ]] && [ "$jobs" -gt 0 ] || usage

build "$jobs"
mapfile -t built < <(targets)
# Slowest first, then any target the list does not name.
all=()
for t in "${slow_first[@]}" "${built[@]}"; do
  [[ " ${built[*]} " == *" $t "* && " ${all[*]} " != *" $t "* ]] && all+=("$t")
done
n=${#all[@]}
[ "$n" -gt 0 ] || { echo "no fuzz targets were built" >&2; exit 1; }

# Turns: at most `jobs` targets at a time; each turn gets an equal share of the time
# and each target of a turn an equal share of the cores.
per_turn=$(( jobs < n ? jobs : n ))
turns=$(( (n + per_turn - 1) / per_turn ))
turn_seconds=$(( seconds / turns ))
[ "$turn_seconds" -gt 0 ] || turn_seconds=1

# No allocation stacks, a smaller quarantine and only the first 64 bytes of each
# allocation filled: together two to three times the speed, and a fifth of the
# memory, of the defaults.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=64:max_malloc_fill_size=64:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen

run_target() { # name forks seconds
  local t=$1 forks=$2 secs=$3 dir="$work/$1"
  mkdir -p "$dir/corpus" "$dir/findings" "$dir/findings-earlier"
  # Each run counts its own findings; those of earlier runs are kept aside.
  find "$dir/findings" -type f -exec mv -t "$dir/findings-earlier/" {} +
  cp -n "fuzz/corpus/$t"/* "$dir/corpus/" 2>/dev/null || true
  local args=(-fork="$forks" -max_total_time="$secs" -max_len="${max_len[$t]:-4096}"
              -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048
              -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1
              -artifact_prefix="$dir/findings/")
  [ -f "$root/fuzz/dict/$t.dict" ] && args+=(-dict="$root/fuzz/dict/$t.dict")
  "$build_dir/bin/fuzz_$t" "${args[@]}" "$dir/corpus" >"$dir/run.log" 2>&1 || true
  echo "$secs" >"$dir/seconds"
  echo "$forks" >"$dir/forks"
}

echo "Fuzzing ${n} targets for ${seconds} s on ${jobs} cores (${turns} turn(s) of ${turn_seconds} s)"
for ((start = 0; start < n; start += per_turn)); do
  group=("${all[@]:start:per_turn}")
  k=${#group[@]}
  pids=()
  for ((i = 0; i < k; i++)); do
    forks=$(( jobs / k + (i < jobs % k ? 1 : 0) )) # the first (slowest) get the rest
    run_target "${group[i]}" "$forks" "$turn_seconds" &
    pids+=($!)
  done
  wait "${pids[@]}"
done

# The fork-mode status lines read "#RUNS: cov: C ft: F corp: N exec/s E
# oom/timeout/crash: O/T/C time: Ss job: J ..."; the last one holds the totals.
printf '\n%-14s %6s %6s %12s %9s %11s %6s %7s %6s %s\n' target cores secs executions exec/s 'exec/s/core' cov features corpus findings
status=0
for t in "${all[@]}"; do
  dir="$work/$t"
  line=$(grep -E '^#[0-9]+: cov:' "$dir/run.log" | tail -n 1 || true)
  secs=$(cat "$dir/seconds")
  forks=$(cat "$dir/forks")
  runs=$(sed -nE 's/^#([0-9]+):.*/\1/p' <<<"$line")
  cov=$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' <<<"$line")
  ft=$(sed -nE 's/.* ft: ([0-9]+) .*/\1/p' <<<"$line")
  time=$(sed -nE 's/.* time: ([0-9]+)s.*/\1/p' <<<"$line")
  [ -n "$time" ] && [ "$time" -gt 0 ] || time=$secs
  runs=${runs:-0}
  corp=$(find "$dir/corpus" -type f | wc -l)
  found=$(find "$dir/findings" -type f | wc -l)
  kinds=$(find "$dir/findings" -type f -printf '%f\n' | sed -E 's/-.*//' | sort | uniq -c \
          | awk '{printf "%s%s %s", (NR > 1 ? ", " : ""), $1, $2}')
  [ "$found" -gt 0 ] && status=1
  printf '%-14s %6s %6s %12s %9s %11s %6s %7s %6s %s\n' "$t" "$forks" "$time" "$runs" \
    $((runs / time)) $((runs / time / forks)) "${cov:-?}" "${ft:-?}" "$corp" \
    "${found}${kinds:+ ($kinds)}"
done
echo
echo "Logs and findings: $work/<target>/run.log, $work/<target>/findings/"
exit $status
