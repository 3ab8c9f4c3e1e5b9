// emberkeep-save: look into and edit the game's save files.

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/save/commands.h"

namespace {

// Reads the command line, runs one command and turns the outcome into an exit status: 0 for
// success or help, 1 for a failed command, 2 for wrong usage. Options are separated from plain
// words first, so they may stand before or after the command. The command's word count is then
// checked before it is called.
const char* kUsage =
    "usage: emberkeep-save [--save-dir DIR] COMMAND\n"
    "  slots                    the three slots and their summaries\n"
    "  show SLOT                every value file of a slot (SLOT: 0, 1, 2 or Slot0 … Slot2)\n"
    "  dump FILE [--plain]      one file's object graph as JSON (FILE relative to DIR if given)\n"
    "  write FILE [--plain]     JSON on standard input into the file (as dump prints it)\n"
    "  set SLOT VARIABLE VALUE  one typed value, e.g. set 1 HeroSouls 500, set 0 PlayerPosition 1,2,0\n"
    "--save-dir: the save folder (default: the game's own, as emberkeep uses it).\n"
    "--plain: the file is not scrambled (the final-boss files under slot0).\n";

// A type of its own, so that main can tell wrong usage from a command that failed.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int run(const std::vector<std::string>& args) {
  ToolOptions options;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--save-dir") {
      if (i + 1 >= args.size()) throw UsageError("--save-dir needs a folder");
      // Advancing i consumes the folder, so it is not taken for a command word on the next pass.
      options.saveDir = args[++i];
    } else if (args[i] == "--plain") {
      options.plain = true;
    } else if (args[i] == "--help" || args[i] == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (args[i].starts_with("--")) {
      throw UsageError("unknown option " + args[i]);
    } else {
      // Only a double dash marks an unknown option, so a value such as -1,2,0 arrives here and can
      // be passed to set.
      words.push_back(args[i]);
    }
  }
  if (words.empty()) throw UsageError("no command given");
  const std::string& command = words[0];
  auto expect = [&](std::size_t count) {
    // The command itself is words[0], hence the extra one: set takes 3 arguments and needs 4
    // words. This must run before words[1] and later are read.
    if (words.size() != count + 1) throw UsageError(command + " takes " + std::to_string(count) + " argument(s)");
  };
  // Refused here because the other commands never look at the flag and would silently ignore it.
  if (options.plain && command != "dump" && command != "write") throw UsageError("--plain applies to dump and write only");
  if (command == "slots") {
    expect(0);
    listSlots(options, std::cout);
  } else if (command == "show") {
    expect(1);
    showSlot(options, words[1], std::cout);
  } else if (command == "dump") {
    expect(1);
    dumpFile(options, words[1], std::cout);
  } else if (command == "write") {
    expect(1);
    writeFile(options, words[1], std::cin);
  } else if (command == "set") {
    expect(3);
    setValue(options, words[1], words[2], words[3]);
  } else {
    throw UsageError("unknown command " + command);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The save system's developer lines are not for this program's users.
  ek::Log::global().setMinimumLevel(ek::LogLevel::Error);
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  try {
    // UsageError is also a std::exception, so its handler has to stay first; otherwise wrong usage
    // would end with status 1 and no pointer to --help.
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::cerr << "emberkeep-save: " << e.what() << " (see --help)\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "emberkeep-save: " << e.what() << "\n";
    return 1;
  }
}
