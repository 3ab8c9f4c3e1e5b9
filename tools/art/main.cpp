// emberkeep-art: the art pipeline's tool for people working on the game.
//   emberkeep-art [--data DIR] sheet OUT.png   every look's clips and frames on one picture
//   emberkeep-art [--data DIR] check           reads every look; names the file and line of a fault

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "engine/data/data_error.h"
#include "engine/render/pixel_look.h"

#ifndef EK_DEFAULT_DATA_DIR
#define EK_DEFAULT_DATA_DIR "data"
#endif

namespace {

int usage() {
  std::fprintf(stderr, "usage: emberkeep-art [--data DIR] sheet OUT.png | check\n");
  return 2;
}

int check(const std::filesystem::path& dataDir) {
  auto looks = findLooks(dataDir);
  for (const auto& path : looks) {
    try {
      const ek::PixelLook& look = ek::loadPixelLook(dataDir, path);
      std::printf("%-40s %3zu frames %3zu clips %dx%d\n", path.c_str(), look.frames.size(), look.clips.size(), look.width,
                  look.height);
    } catch (const ek::DataError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }
  std::printf("%zu looks\n", looks.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::filesystem::path dataDir = EK_DEFAULT_DATA_DIR;
  if (args.size() >= 2 && args[0] == "--data") {
    dataDir = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() == 2 && args[0] == "sheet") {
    std::string problem = writeContactSheet(dataDir, args[1]);
    if (!problem.empty()) {
      std::fprintf(stderr, "emberkeep-art: %s\n", problem.c_str());
      return 1;
    }
    return 0;
  }
  if (args.size() == 1 && args[0] == "check") return check(dataDir);
  return usage();
}
