#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang++ and runs them.
#
#   scripts/fuzz.sh [-t SECONDS] [-j JOBS] [TARGET...]
#
# Runs every built target, or the ones named (price_load or fuzz_price_load),
# for SECONDS each (default 60), JOBS at a time (default 1), under nice -n 19.
# Each target grows its corpus in $build/corpus/<name>, reads its seeds from
# fuzz/seeds/<name>, logs to $build/logs/<name>.log and leaves any input that
# found a fault in $build/findings/<name>/. The build folder is build-fuzz
# (VORN_FUZZ_BUILD chooses another). Exits 1 when any target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=60
jobs=1
while getopts "t:j:h" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

# clang++ with libFuzzer and the sanitizers' runtimes.
scripts/setup.sh clang libclang-rt-14-dev

build=${VORN_FUZZ_BUILD:-build-fuzz}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DVORN_FUZZ=ON "${launcher[@]}" >/dev/null
fi

names=()
for t in "$@"; do names+=("${t#fuzz_}"); done
if [[ ${#names[@]} -eq 0 ]]; then
  for src in fuzz/fuzz_*.cpp; do
    n=$(basename "$src" .cpp)
    names+=("${n#fuzz_}")
  done
fi
programs=()
for n in "${names[@]}"; do programs+=("fuzz_$n"); done
cmake --build "$build" -j4 --target "${programs[@]}"

mkdir -p "$build/logs"
# Targets that need a whole Context make their folders under TMPDIR: keep
# their many small rewrites in memory.
[[ -d /dev/shm ]] && export TMPDIR=/dev/shm
run_one() {
  local n=$1
  local corpus="$build/corpus/$n" findings="$build/findings/$n/" seeds="$root/fuzz/seeds/$n"
  mkdir -p "$corpus" "$findings"
  local dirs=("$corpus")
  [[ -d "$seeds" ]] && dirs+=("$seeds")
  nice -n 19 "$build/fuzz/fuzz_$n" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$findings" -timeout=30 -rss_limit_mb=2048 "${dirs[@]}" \
       >"$build/logs/$n.log" 2>&1 && echo 0 >"$build/logs/$n.rc" || echo $? >"$build/logs/$n.rc"
}

for n in "${names[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
  echo "fuzz_$n: ${seconds}s"
  rm -f "$build/logs/$n.rc"
  run_one "$n" &
done
wait
status=0
for n in "${names[@]}"; do
  if [[ $(cat "$build/logs/$n.rc" 2>/dev/null) == 0 ]]; then
    result=ok
  else
    result="FAULT (see $build/logs/$n.log)"
    status=1
  fi
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$n.log" | tail -1 | grep -o '[0-9]*$' || true)
  printf '%-28s %12s executions  %s\n' "fuzz_$n" "${execs:-?}" "$result"
done
exit $status
