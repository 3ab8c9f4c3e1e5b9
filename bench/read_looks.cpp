// What the game's art costs at start-up: reading every look under data/art from its text
// and laying its frames out as a sheet, as the painter does the first time a look is drawn.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/pixel_look.h"

namespace {

void readEveryLook(benchmark::State& state) {
  std::filesystem::path data = std::filesystem::path(EK_SOURCE_DIR) / "data";
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "art")) {
    if (!ek::isLookPath(entry.path().string())) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    texts.emplace_back(entry.path().filename().string(), text.str());
  }
  std::size_t pixels = 0;
  for (auto _ : state) {
    for (const auto& [name, text] : texts) {
      ek::PixelLook look = ek::parsePixelLook(text, name);
      pixels += look.sheet().size();
    }
  }
  benchmark::DoNotOptimize(pixels);
  state.counters["looks"] = static_cast<double>(texts.size());
}
BENCHMARK(readEveryLook)->Unit(benchmark::kMillisecond);

}  // namespace
