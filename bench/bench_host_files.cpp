// Host-file lookups in a cached folder of 1,000 mixed-case names.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host_files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
constexpr int kNames = 1000;

// Name i as it is on disk ("Stage0042_Data.Bin") and as a program asks for
// it, in another case ("sTAGE0042_dATA.bIN").
std::string DiskName(int i) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Stage%04d_Data.Bin", i);
  return buf;
}

std::string OtherCase(const std::string& s) {
  std::string out = s;
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

// Game folder with data\stage holding the names; time stamps set an hour
// back, so the first reading of each folder is final.
struct Tree {
  testing_support::TempDir dir;
  std::vector<std::string> paths;  // program paths, other case
  Tree() {
    dir.MakeDir("data/stage");
    for (int i = 0; i < kNames; ++i) {
      dir.WriteFile("data/stage/" + DiskName(i), "x");
      paths.push_back("DATA\\STAGE\\" + OtherCase(DiskName(i)));
    }
    const auto old = fs::file_time_type::clock::now() - fs::file_time_type::duration(3600'000'000'000);
    for (const char* d : {"data/stage", "data", ""}) fs::last_write_time(dir / d, old);
  }
};

template <bool kHit>
void Lookup(benchmark::State& state) {
  Tree tree;
  testing_support::GameRootScope scope(tree.dir.path());
  std::string host;
  host::ResolveExisting(tree.paths[0], host);  // fills the cache
  const uint64_t scansBefore = host::GetStats().directoryScans;
  size_t i = 0;
  uint64_t found = 0;
  for (auto _ : state) {
    const std::string& p = kHit ? tree.paths[i] : tree.paths[i] + "x";
    found += host::ResolveExisting(p, host) ? 1 : 0;
    benchmark::DoNotOptimize(host);
    i = (i + 1) % tree.paths.size();
  }
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  state.counters["scans_in_loop"] =
      static_cast<double>(host::GetStats().directoryScans - scansBefore);
}

void BM_ResolveOtherCase(benchmark::State& state) { Lookup<true>(state); }
void BM_ResolveMissing(benchmark::State& state) { Lookup<false>(state); }

BENCHMARK(BM_ResolveOtherCase);
BENCHMARK(BM_ResolveMissing);

}  // namespace
