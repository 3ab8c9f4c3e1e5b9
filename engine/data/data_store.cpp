/*
 * Finds and parses JSON documents under the data folder by a key of kind and name, such as
 * "scenes/Floor1". A lookup tries inline entries first, then checks that the file exists, and only
 * then takes the parsed copy from the cache. Existence queries and listings look at names alone
 * and parse nothing.
 */
#include "engine/data/data_store.h"

#include <fstream>
#include <set>

#include "engine/data/data_error.h"

namespace ek {

namespace {
// Names come from data; a name that could leave its folder is treated as missing.
bool safeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // The <= lets a trailing slash be seen: for "Hero/" start reaches 5, the size, and the empty
  // last part rejects the name.
  while (start <= name.size()) {
    std::size_t slash = name.find('/', start);
    std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

nlohmann::json parseFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": cannot be read");
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(file.string() + ": malformed JSON: " + e.what());
  }
}
}  // namespace

DataStore::DataStore(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

void DataStore::loadProject() {
  auto file = dataDir_ / "project.json";
  if (!std::filesystem::exists(file)) {
    project_ = Project{};
    return;
  }
  project_ = Project::fromJson(parseFile(file), file.string());
}

std::optional<std::filesystem::path> DataStore::fileFor(const std::string& kind, const std::string& name) const {
  if (!safeName(name)) return std::nullopt;
  auto file = dataDir_ / kind / (name + ".json");
  // With an error code, a failing file system query counts as a missing file instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

DataStore::Document DataStore::document(const std::string& kind, const std::string& name) {
  std::string key = kind + "/" + name;
  // The returned pointer refers into a std::map, whose nodes stay in place when other keys are
  // added.
  if (auto it = inline_.find(key); it != inline_.end()) return {&it->second, "inline " + key};
  auto file = fileFor(kind, name);
  if (!file) return {};
  auto cached = cache_.find(key);
  // A file is parsed once, so later edits on disk are not seen. If parsing throws, nothing is
  // cached and the next call tries again.
  if (cached == cache_.end()) cached = cache_.emplace(key, parseFile(*file)).first;
  return {&cached->second, file->string()};
}

DataStore::Document DataStore::templateDocument(const std::string& path) { return document("templates", path); }
DataStore::Document DataStore::sceneDocument(const std::string& name) { return document("scenes", name); }

bool DataStore::templateExists(const std::string& path) const {
  return inline_.count("templates/" + path) || fileFor("templates", path).has_value();
}
bool DataStore::sceneExists(const std::string& name) const {
  return inline_.count("scenes/" + name) || fileFor("scenes", name).has_value();
}

std::vector<std::string> DataStore::names(const std::string& kind) const {
  // The set sorts the names and merges one that exists both inline and as a file.
  std::set<std::string> found;
  const std::string prefix = kind + "/";
  for (const auto& [key, json] : inline_)
    if (key.starts_with(prefix)) found.insert(key.substr(prefix.size()));
  const auto folder = dataDir_ / kind;
  std::error_code ec;
  // A missing folder sets ec and skips the loop; an error while advancing ends the scan with the
  // names found so far.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != std::filesystem::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    // generic_string gives forward slashes on every platform, which safeName requires.
    std::string name = it->path().lexically_relative(folder).replace_extension().generic_string();
    if (safeName(name)) found.insert(name);
  }
  return {found.begin(), found.end()};
}

void DataStore::addTemplate(const std::string& path, nlohmann::json json) { inline_["templates/" + path] = std::move(json); }
void DataStore::addScene(const std::string& name, nlohmann::json json) { inline_["scenes/" + name] = std::move(json); }

}  // namespace ek
