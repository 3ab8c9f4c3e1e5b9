/*
 * Turns the command line into an AppOptions in one pass from left to right, so a repeated option
 * keeps its last value. Options that take a value consume the next argument, and anything unknown
 * or malformed throws std::invalid_argument, which main turns into exit status 2. Folders not
 * named are filled in after the pass from the environment or fixed fallbacks.
 */
#include "app/options.h"

#include <cstdlib>
#include <stdexcept>

#include "game/flow/runtime_platform.h"

namespace {
std::uint64_t number(const std::string& option, const std::string& text) {
  std::size_t used = 0;
  unsigned long long value = 0;
  try {
    value = std::stoull(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole text must be consumed: "12x" stops with used at 2 of 3 and is refused. A failed
  // conversion leaves used at 0, which equals the size only for empty text, hence the separate
  // test. The minus sign is tested because stoull accepts "-1" and wraps it to a huge number.
  if (used != text.size() || text.empty() || text[0] == '-') throw std::invalid_argument(option + " needs a whole number, got \"" + text + "\"");
  return value;
}
}  // namespace

AppOptions parseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the next round starts after the value. As the last
    // argument, --frames throws "--frames needs a value".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--demo") o.demo = o.headless = true;
    else if (a == "--scene") o.scene = value();
    else if (a == "--frames") o.frames = number(a, value());
    else if (a == "--seed") o.seed = number(a, value());
    else if (a == "--data") o.dataDir = value();
    else if (a == "--save-dir") o.saveDir = value();
    else if (a == "--input") o.inputFile = value();
    else if (a == "--report") o.reportFile = value();
    else if (a == "--screenshot") o.screenshotFile = value();
    else if (a == "--platform") {
      o.platform = value();
      // Tested while parsing so that a wrong name is reported as a usage error before a world is
      // built.
      if (!RuntimePlatformFromOption(o.platform)) throw std::invalid_argument("--platform needs pc or android, got \"" + o.platform + "\"");
    }
    else if (a == "--check-data") o.checkData = o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else throw std::invalid_argument("unknown option \"" + a + "\" (try --help)");
  }
  if (o.dataDir.empty()) o.dataDir = defaultDataDir();
  // An empty folder is the demo's signal to runGame to make a temporary one. This waits until
  // after the loop because --demo may follow other options.
  if (o.saveDir.empty() && !o.demo) o.saveDir = defaultSaveDir();
  return o;
}

// The 600 frames and the seed of 1 are typed in by hand and must be kept in step with
// kHeadlessFrames and AppOptions::seed.
std::string usage() {
  return "usage: emberkeep [options]\n"
         "  --headless         run without a window or sound (600 frames unless --frames);\n"
         "                     without it the game opens a window (F11 or Alt+Enter: fullscreen)\n"
         "  --demo             the headless demo: a scripted walk from the title to the next floor\n"
         "                     (saves go to a temporary folder unless --save-dir is given)\n"
         "  --scene NAME       start in scene NAME instead of the title scene\n"
         "  --frames N         stop after N frames\n"
         "  --seed N           seed of the random source (default 1)\n"
         "  --data DIR         read game data from DIR\n"
         "  --save-dir DIR     keep save files under DIR\n"
         "  --input FILE       scripted input (JSON events by frame)\n"
         "  --report FILE      write a JSON report of the world at exit\n"
         "  --screenshot FILE  draw the last frame to a PNG (headless too)\n"
         "  --platform NAME    play as pc or android (android shows the touch controls)\n"
         "  --check-data       build every scene and template once, report what is broken\n";
}

std::filesystem::path defaultDataDir() {
#ifdef EK_DEFAULT_DATA_DIR
  // The folder fixed at build time counts only if it exists on this machine; otherwise "data" is
  // relative to the working directory.
  if (std::filesystem::exists(EK_DEFAULT_DATA_DIR)) return EK_DEFAULT_DATA_DIR;
#endif
  return "data";
}

std::filesystem::path defaultSaveDir() {
  // A variable that is set but empty counts as unset, so the search moves on to HOME and finally
  // to "save" in the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "emberkeep";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/emberkeep";
  return "save";
}
