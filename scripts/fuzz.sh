#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz, or in the build ESCAPE_FUZZ_BUILD names)
# and runs each one over a corpus made from the repository's own files: the content's and
# fixtures' JSON, every walkthrough script, and the store samples in tests/fuzz/corpus. Inputs that once crashed a fuzzer
# (tests/fuzz/regressions/<fuzzer>/) are replayed first.
#
#   scripts/fuzz.sh [SECONDS_EACH]      default 20; CI runs it with a short time
#
# A crash stops the run with the input saved in <build>/crashes/; copy it into the fuzzer's
# regressions folder together with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

# ESCAPE_FUZZ_BUILD names a build configured with -DESCAPE_FUZZ=ON already (CI's sanitised
# build, which builds the fuzzers beside the tests); without it the fuzzers get a build of their
# own, at -O1 without debug info: the sanitizers and the fuzzer's coverage need no more, and a
# long search runs faster there.
if [ -n "${ESCAPE_FUZZ_BUILD:-}" ]; then
  dir=$ESCAPE_FUZZ_BUILD
else
  dir=build-fuzz
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz \
    -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" -DESCAPE_FUZZ=ON -DESCAPE_TESTS=OFF \
    -DESCAPE_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -j "$jobs" --target ContentFuzzer ScriptFuzzer StoreValuesFuzzer

seed() {
  local name=$1
  shift
  rm -rf "$dir/seeds/$name"
  mkdir -p "$dir/seeds/$name" "$dir/corpus/$name"
  local i=0
  while IFS= read -r file; do
    cp "$file" "$dir/seeds/$name/$i-$(basename "$file")"
    i=$((i + 1))
  done < <(git ls-files "$@")
}
seed ContentFuzzer 'content/*.json' 'tests/fixtures/*.json'
seed ScriptFuzzer '*.play'
seed StoreValuesFuzzer 'tests/fuzz/corpus/store/*'

mkdir -p "$dir/crashes"
for fuzzer in ContentFuzzer ScriptFuzzer StoreValuesFuzzer; do
  binary="$dir/tests/fuzz/$fuzzer"
  regressions="tests/fuzz/regressions/$fuzzer"
  if compgen -G "$regressions/*" >/dev/null; then
    echo "== $fuzzer: replaying $(ls "$regressions" | wc -l) earlier crashes"
    "$binary" -runs=1 "$regressions"/* >/dev/null 2>&1 || { "$binary" "$regressions"/*; exit 1; }
  fi
  echo "== $fuzzer: $seconds s"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$dir/crashes/$fuzzer-" -print_final_stats=1 \
    "$dir/corpus/$fuzzer" "$dir/seeds/$fuzzer" 2>&1 |
    grep -E "^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+==|SUMMARY|#[0-9]+ +DONE)|ERROR|Test unit written" || true
  if compgen -G "$dir/crashes/$fuzzer-*" >/dev/null; then
    echo "$fuzzer crashed: $(ls "$dir/crashes/$fuzzer-"*)"
    exit 1
  fi
done
