// The default hero inventory written and read back through the whole save path: record →
// object tree → MS-NRBF bytes → scrambling stream → temporary file → flush → rename, and
// back (file → unscramble → guarded reader → tree → record). A second benchmark shows the
// in-memory share of that work.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "game/persistence/save_schema.h"
#include "game/persistence/save_system.h"

namespace {

void BM_SaveAndLoadHeroInventory(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("emberkeep-bench-" + std::to_string(::getpid()));
  SaveSystem saves;  // its file operations need no game world
  saves.gamePath = dir.string() + "/";
  const InventorySystem::HeroInventoryData inventory;
  for (auto _ : state) {
    saves.SaveHeroInventory(inventory);
    auto loaded = saves.LoadHeroInventory();
    benchmark::DoNotOptimize(loaded);
    if (!loaded) state.SkipWithError("the inventory did not read back");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAndLoadHeroInventory)->Unit(benchmark::kMicrosecond);

void BM_SerialiseAndReadHeroInventoryInMemory(benchmark::State& state) {
  const auto& schema = saveSlotSchema();
  const InventorySystem::HeroInventoryData inventory;
  for (auto _ : state) {
    auto bytes = ek::nrbf::writeNrbf(ek::nrbf::layOut(encodeRecord(inventory), schema), schema);
    auto read = decodeRecord<InventorySystem::HeroInventoryData>(ek::nrbf::toTree(ek::nrbf::readNrbf(bytes, schema), schema));
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_SerialiseAndReadHeroInventoryInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
