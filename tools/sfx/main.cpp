// emberkeep-sfx: makes the game's sound files from the sound data in the repository.
//   emberkeep-sfx [--data DIR] build [--out DIR]   renders data/sounds/effects.json and
//                                                  data/music/*.json into WAV files
// Without --out the files go next to their data (data/sounds/..., data/music/...).

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "render.h"

#ifndef EK_DEFAULT_DATA_DIR
#define EK_DEFAULT_DATA_DIR "data"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::filesystem::path dataDir = EK_DEFAULT_DATA_DIR;
  if (args.size() >= 2 && args[0] == "--data") {
    dataDir = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  std::filesystem::path outDir = dataDir;
  if (args.size() == 3 && args[0] == "build" && args[1] == "--out") outDir = args[2];
  else if (args.size() != 1 || args[0] != "build") {
    std::fprintf(stderr, "usage: emberkeep-sfx [--data DIR] build [--out DIR]\n");
    return 2;
  }
  try {
    for (const Rendered& r : renderAll(dataDir, outDir)) std::printf("%-34s %6.2f s\n", r.file.c_str(), r.seconds);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "emberkeep-sfx: %s\n", e.what());
    return 1;
  }
  return 0;
}
