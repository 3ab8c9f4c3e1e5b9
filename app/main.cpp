/*
 * Parses the arguments after the program name and hands them to runGame; bad ones exit with 2,
 * --help with 0.
 */
#include <cstdio>
#include <stdexcept>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  AppOptions options;
  try {
    options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "emberkeep: %s\n", e.what());
    return 2;
  }
  if (options.help) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }
  return runGame(options);
}
