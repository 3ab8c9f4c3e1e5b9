#pragma once
// Runs the emberkeep executable's own start-up headless on a scene with a scripted input file,
// in a fresh save folder, and hands back its --report.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "app/game_app.h"
#include "app/options.h"
#include "support/world_fixture.h"

namespace ektest {

/// The report of `frames` frames on `scene` driven by `script` (a path under tests/data). The
/// saves go to `saveDir` when given (kept, so that runs can follow each other), else to a
/// fresh folder that goes with the run.
inline nlohmann::json runHeadless(const std::string& scene, const std::string& script, int frames,
                                  const std::filesystem::path& saveDir = {}) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  auto folder = std::filesystem::temp_directory_path() / ("emberkeep-run-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<std::string> args = {"--headless", "--scene", scene, "--input", (sourceDir() / "tests/data" / script).string(),
                                   "--frames", std::to_string(frames), "--save-dir",
                                   (saveDir.empty() ? folder / "save" : saveDir).string(),
                                   "--report", (folder / "r.json").string(), "--data", (sourceDir() / "data").string()};
  EXPECT_EQ(runGame(parseOptions(args)), 0);
  std::ifstream in(folder / "r.json");
  nlohmann::json report = nlohmann::json::parse(in);
  std::filesystem::remove_all(folder);
  return report;
}

/// Every top-level object of the report with that name.
inline std::vector<nlohmann::json> reportObjects(const nlohmann::json& report, const std::string& name) {
  std::vector<nlohmann::json> out;
  for (const auto& o : report["objects"])
    if (o["name"] == name) out.push_back(o);
  return out;
}

/// The first top-level object of the report with that name; null when there is none.
inline nlohmann::json reportObject(const nlohmann::json& report, const std::string& name) {
  for (const auto& o : report["objects"])
    if (o["name"] == name) return o;
  return nullptr;
}

/// The only top-level object of the report with that name; null when there is none or more
/// than one (a test that expects exactly one such object fails on either).
inline nlohmann::json reportOnlyObject(const nlohmann::json& report, const std::string& name) {
  std::vector<nlohmann::json> found = reportObjects(report, name);
  return found.size() == 1 ? found.front() : nlohmann::json();
}

/// The `key` entry of the first object that reports one (a component's own entry); null when
/// no object does.
inline nlohmann::json reportEntry(const nlohmann::json& report, const std::string& key) {
  for (const auto& o : report["objects"])
    if (o.contains(key)) return o[key];
  return nullptr;
}

/// The `key` entry of the first object named `name` that reports one (several objects may
/// share a name); null when none does.
inline nlohmann::json reportEntry(const nlohmann::json& report, const std::string& name, const std::string& key) {
  for (const auto& o : reportObjects(report, name))
    if (o.contains(key)) return o[key];
  return nullptr;
}

/// The hero's own object: the one named "Hero" that reports its counters (its remains share
/// the name); null when there is no hero.
inline nlohmann::json reportedHero(const nlohmann::json& report) {
  for (const auto& o : reportObjects(report, "Hero"))
    if (o.contains("counters")) return o;
  return nullptr;
}

}  // namespace ektest
