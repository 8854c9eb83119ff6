#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "backends/sqlite/SqliteStore.h"

namespace {

// A store in a fresh temporary folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    folder_ = pattern;
    store_ = backends::SqliteStore::Open(folder_ / "save.db").store;
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  backends::SqliteStore& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<backends::SqliteStore> store_;
};

// What the game does on every change of progress: rewrite the 100 event flags and flush.
void BM_SetEventInfoAndFlush(benchmark::State& state) {
  BenchStore bench;
  std::string flags(100, '0');
  std::size_t flip = 0;
  for (auto _ : state) {
    // A different value each time, as in play, so that every flush really writes.
    char& flag = flags[flip++ % flags.size()];
    flag = flag == '0' ? '1' : '0';
    bench.store().SetString("EventInfo", flags);
    bench.store().Flush();
  }
}
BENCHMARK(BM_SetEventInfoAndFlush)->Repetitions(10)->ReportAggregatesOnly(true);

// Reads as the game does them every frame, from a store holding a few hundred saved keys and a
// few pending ones.
void BM_GetInt(benchmark::State& state) {
  BenchStore bench;
  for (int i = 0; i < 500; ++i) bench.store().SetInt("progress.item." + std::to_string(i), i);
  bench.store().Flush();
  for (int i = 0; i < 10; ++i) bench.store().SetInt("settings.option." + std::to_string(i), i);
  const std::string key = "progress.item.250";
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetInt(key));
}
BENCHMARK(BM_GetInt)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
