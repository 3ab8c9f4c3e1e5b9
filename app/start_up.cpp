/*
 * Prepares and vets a run before its first frame. The two checks report to stderr and return
 * false, leaving it to the caller to stop, while the temporary folder ties its lifetime to an
 * object. The scene check uses listNames to keep its message short when many scenes differ only by
 * number.
 */
#include "app/start_up.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "engine/data/data_check.h"

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp creates the folder and overwrites the six X's in place, so pattern must be writable
  // and holds the real path afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder in " + std::filesystem::temp_directory_path().string());
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string listNames(const std::vector<std::string>& names) {
  struct Split {
    std::string stem;
    long number;  // -1: no number at the end
    const std::string* name;
  };
  std::vector<Split> split;
  for (const std::string& name : names) {
    // A name made only of digits gives npos, and adding 1 wraps it to 0, so its stem is empty.
    std::size_t digits = name.find_last_not_of("0123456789") + 1;
    // At most eight digits are read, which fits any long. A leading zero makes the name
    // unnumbered, so "Floor01" stays whole.
    bool numbered = digits < name.size() && name.size() - digits < 9 && name[digits] != '0';
    split.push_back({name.substr(0, numbered ? digits : name.size()), numbered ? std::stol(name.substr(digits)) : -1, &name});
  }
  // Sorting by value and not by text puts Floor2 before Floor10, so that consecutive numbers
  // become neighbours.
  std::sort(split.begin(), split.end(), [](const Split& a, const Split& b) { return std::tie(a.stem, a.number) < std::tie(b.stem, b.number); });
  std::string out;
  auto add = [&](const std::string& text) { out += (out.empty() ? "" : ", ") + text; };
  for (std::size_t i = 0; i < split.size();) {
    std::size_t end = i + 1;
    while (split[i].number >= 0 && end < split.size() && split[end].stem == split[i].stem &&
           split[end].number == split[end - 1].number + 1)
      ++end;
    // Only runs of three or more are shortened: Floor1, Floor2, Floor3, Floor10 become "Floor1 …
    // Floor3, Floor10".
    if (end - i >= 3) add(*split[i].name + " … " + *split[end - 1].name);
    else
      for (std::size_t k = i; k < end; ++k) add(*split[k].name);
    i = end;
  }
  return out;
}

bool dataIsSound(ek::World& world, bool verbose) {
  ek::DataCheckResult result = ek::checkAllData(world);
  for (const std::string& error : result.errors) std::fprintf(stderr, "emberkeep: %s\n", error.c_str());
  if (!result.ok()) {
    std::fprintf(stderr, "emberkeep: %zu of %zu scenes and templates in %s do not load\n", result.errors.size(),
                 result.scenes + result.templates, world.data().dataDir().string().c_str());
    return false;
  }
  if (verbose)
    std::printf("Data check: %zu scenes and %zu templates in %s all load.\n", result.scenes, result.templates,
                world.data().dataDir().string().c_str());
  return true;
}

bool sceneIsKnown(ek::World& world, const std::string& scene) {
  if (world.sceneExists(scene)) return true;
  std::fprintf(stderr, "emberkeep: no scene \"%s\"; the scenes are: %s\n", scene.c_str(), listNames(world.data().sceneNames()).c_str());
  return false;
}
