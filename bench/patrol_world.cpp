// The patrol world benchmark: the engine's cost per physics frame as a floor fills with
// enemies, beside the same world written directly on Box2D.
//
//   bench_patrol_world                  N = 0, 30, 300, 3000: three engine and three raw runs
//                                       each, back to back, every line, then the medians
//   bench_patrol_world --n 300          one engine run           (--raw: one raw run)
//   options: --frames F  --width T

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/patrol/engine_patrol.h"
#include "bench/patrol/raw_patrol.h"

namespace {

constexpr int kRunsPerWorld = 3;

struct Arguments {
  patrol::Config config;
  bool single = false, raw = false;
};

bool parseInt(const char* text, int minimum, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (!text[0] || *end || value < minimum || value > 1000000) return false;
  out = static_cast<int>(value);
  return true;
}

bool parse(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--raw") args.raw = true;
    else if (a == "--n" && hasValue && parseInt(argv[++i], 0, args.config.enemies)) args.single = true;
    else if (a == "--frames" && hasValue && parseInt(argv[++i], 1, args.config.frames)) continue;
    else if (a == "--width" && hasValue && parseInt(argv[++i], 2 * patrol::kPeriod, args.config.width)) continue;
    else return false;
  }
  return true;
}

patrol::Result run(const patrol::Config& config, bool raw) {
  patrol::Result r = raw ? patrol::runRaw(config) : patrol::runEngine(config);
  std::printf("%s\n", patrol::formatLine(r).c_str());
  std::fflush(stdout);
  return r;
}

/// The run whose time per frame is the median of the runs (the counts are the same in all).
patrol::Result median(std::vector<patrol::Result> runs) {
  std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.usPerFrame < b.usPerFrame; });
  return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr, "usage: bench_patrol_world [--n N] [--raw] [--frames F] [--width T (at least 80)]\n");
    return 2;
  }
  if (args.single) {
    run(args.config, args.raw);
    return 0;
  }
  // The sweep: engine and raw runs alternate so both see the machine in the same state.
  std::vector<patrol::Result> medians;
  for (int n : {0, 30, 300, 3000}) {
    patrol::Config config = args.config;
    config.enemies = n;
    std::vector<patrol::Result> engine, raw;
    for (int i = 0; i < kRunsPerWorld; ++i) {
      if (!args.raw) engine.push_back(run(config, false));
      raw.push_back(run(config, true));
    }
    if (!args.raw) medians.push_back(median(engine));
    medians.push_back(median(raw));
  }
  std::printf("medians:\n");
  for (std::size_t i = 0; i < medians.size(); ++i) {
    const patrol::Result& m = medians[i];
    std::printf("%s", patrol::formatLine(m).c_str());
    if (!m.raw && i + 1 < medians.size() && medians[i + 1].usPerFrame > 0)
      std::printf(" vs_raw=%.2f", m.usPerFrame / medians[i + 1].usPerFrame);
    std::printf("\n");
  }
  return 0;
}
