#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the web build's tests (in node, and the
# page in headless Chromium); then each fuzzer for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Tests wait on the disk as much as they compute (every save is synced), so twice as many run at
# once as there are cores.
test_jobs=$((jobs * 2))

# Each step's wall time and the CPU time of its processes, printed as it ends: where the run's
# time goes, in every CI log.
step_name=""
step_wall=0
step_cpu=0
# Sets cpu to the user and system seconds of every finished child (the second line of `times`,
# as "XmY.ZZZs"). `times` runs in this shell, into a file: in a subshell it would count only the
# subshell's own children.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
read_cpu() {
  times >"$times_file"
  cpu=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } printf "%d", t }' "$times_file")
}
step() {
  read_cpu
  if [ -n "$step_name" ]; then
    echo "-- $step_name: $((SECONDS - step_wall)) s wall, $((cpu - step_cpu)) s CPU"
  fi
  step_name=$1
  step_wall=$SECONDS
  step_cpu=$cpu
  [ -n "$step_name" ] && echo "== $step_name"
  return 0
}

step "packages"
bash scripts/install-deps.sh

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$test_jobs" --output-on-failure --timeout 300
}

# Every source follows the project's .clang-format (checked where the tree is a git checkout).
if git rev-parse --git-dir >/dev/null 2>&1; then
  step "format"
  git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror
fi

# The optimised build carries no debug information: nothing in this run reads it (a failing
# case names its line through gtest), and even line tables (-g1) cost a twentieth of the
# compiling. Debug information does not change the code GCC generates, so the tests test the
# same code. The sanitised build below keeps line tables for its reports. lld links, as in the
# sanitised build (the test program in a fifth of the time).
step "normal build"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
# A sanitised program takes a third of a second to start and to look for leaks at its exit, so
# the test executable's cases (every one of them, as in the normal build) run here in a few whole
# processes, one shard each, instead of one process per case; the other tests (scripts, traces,
# the kill test, the window, the sound device) run through ctest beside them. The normal build
# above runs each case in a process of its own. The sanitised programs are linked at a fixed
# address (-no-pie): their checks carry millions of pointers to their source places, which a
# position-independent program relocates at every start.
run_sanitized_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  local pids=() failed=0 i
  # The drawing cases run on Mesa's software driver through EGL, which the driver's own
  # allocations, made in a library it unloads again, leave behind at exit where clang's leak
  # checker can no longer tell whose they are. They run in a shard of their own under both
  # sanitizers with the leak check alone turned off; every other case keeps it. These are the
  # suites that open a GL context (tests/backends/gles: grep OffscreenContext); a new one joins
  # the list.
  local draw=RoomDrawTest.*:GlyphAtlas.*:TextureCache.*:QuadBatch.*
  for ((i = 0; i < test_jobs; i++)); do
    (cd "$dir/tests" && GTEST_TOTAL_SHARDS=$test_jobs GTEST_SHARD_INDEX=$i \
      timeout 1800 ./escape_tests --gtest_brief=1 "--gtest_filter=-$draw" >"shard-$i.log" 2>&1) &
    pids+=($!)
  done
  (cd "$dir/tests" && ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 \
    timeout 1800 ./escape_tests --gtest_brief=1 "--gtest_filter=$draw" >"shard-$test_jobs.log" 2>&1) &
  pids+=($!)
  ctest --test-dir "$dir" -j "$test_jobs" --output-on-failure --timeout 300 -LE gtest || failed=1
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
      echo "test cases, shard $((i + 1)) of $((test_jobs + 1)): $(grep -E '^\[  PASSED  \]' "$dir/tests/shard-$i.log")"
    else
      failed=1
      echo "test cases, shard $((i + 1)) of $((test_jobs + 1)) failed:"
      cat "$dir/tests/shard-$i.log"
    fi
  done
  return "$failed"
}
# The sanitised build is clang's, configured for the fuzzers too (-DESCAPE_FUZZ=ON: the engine
# and the game carry the fuzzer's coverage counters), so that the fuzzers below link the objects
# the sanitised tests were built from instead of compiling everything a third time. The engine,
# the game and the players are compiled at -O1, as the sanitizers' own guides advise: the room's
# soak, screen walk, walkthroughs and the kill test run four to seven times faster under the
# sanitizers than at -O0 (where on two cores the soak and the screen walk overran their five
# minutes), for a fifth more compiling; the test sources themselves stay at -O0
# (tests/CMakeLists.txt). lld links the sanitised test program in a fifth of the time the
# default linker takes.
step "sanitizer build (address, undefined; clang, with the fuzzers)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 CC=clang CXX=clang++ \
  run_sanitized_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
  "-DCMAKE_EXE_LINKER_FLAGS=-no-pie -fuse-ld=lld" -DESCAPE_FUZZ=ON -DESCAPE_BENCH=OFF
step "web build (WebAssembly: node and headless Chromium)"
bash scripts/build-web.sh build-web

# Every earlier crash is replayed and each fuzzer runs 5 s over the repository's corpus, a check
# that they build and still run clean; the search itself is longer, by hand with
# scripts/fuzz.sh SECONDS (in a build of its own at -O1).
step "fuzzers"
ESCAPE_FUZZ_BUILD=build-sanitize bash scripts/fuzz.sh 5
step ""
read_cpu
echo "-- all: $SECONDS s wall, $cpu s CPU"
