#pragma once
/// Access to the game's data folder: project settings, templates ("Hero/Hero" is
/// templates/Hero/Hero.json) and scenes ("Floor1" is scenes/Floor1.json). Parsed files are
/// cached. Inline entries (tests, generated content) take precedence over files.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/project.h"

namespace ek {

class DataStore {
 public:
  explicit DataStore(std::filesystem::path dataDir);

  const std::filesystem::path& dataDir() const { return dataDir_; }
  const Project& project() const { return project_; }
  /// Reads project.json (defaults when the file is missing). Throws DataError on bad data.
  void loadProject();
  void setProject(Project project) { project_ = std::move(project); }

  /// A parsed document and the name to use for it in messages.
  struct Document {
    const nlohmann::json* json = nullptr;
    std::string file;
    explicit operator bool() const { return json != nullptr; }
  };
  /// The template at `path`; empty when there is none. Throws DataError for malformed JSON.
  Document templateDocument(const std::string& path);
  Document sceneDocument(const std::string& name);
  bool templateExists(const std::string& path) const;
  bool sceneExists(const std::string& name) const;
  /// Every scene name and template path there is, from files and inline entries, sorted.
  std::vector<std::string> sceneNames() const { return names("scenes"); }
  std::vector<std::string> templatePaths() const { return names("templates"); }

  void addTemplate(const std::string& path, nlohmann::json json);
  void addScene(const std::string& name, nlohmann::json json);

 private:
  Document document(const std::string& kind, const std::string& name);
  std::optional<std::filesystem::path> fileFor(const std::string& kind, const std::string& name) const;
  std::vector<std::string> names(const std::string& kind) const;

  std::filesystem::path dataDir_;
  Project project_;
  std::map<std::string, nlohmann::json> inline_;  // key: kind + "/" + name
  std::map<std::string, nlohmann::json> cache_;
};

}  // namespace ek
