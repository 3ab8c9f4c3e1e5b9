#pragma once
/// One language's texts, read from a gettext catalogue (a ".po" file, UTF-8):
/// each entry's msgid is a term the game looks up ("menu.new_game",
/// "hero.door.floor1") and its msgstr the text in that language. Entries marked
/// fuzzy and entries left untranslated count as missing, as gettext's own tools
/// treat them. The header names the language:
///   "Language: he\n"  "X-Language-Name: עברית\n"  "Content-Type: text/plain;
///   charset=UTF-8\n"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextCatalogue {
 public:
  /// The catalogue in `file`, or none with every problem found added to
  /// `problems`, each naming the file (and the line where there is one). A
  /// catalogue with any error is refused whole: half a language is worse than
  /// falling back to another.
  static std::optional<TextCatalogue> Read(const std::filesystem::path& file, std::vector<std::string>& problems);

  /// The language code (the header's "Language", else the file's name without
  /// ".po").
  const std::string& language() const { return language_; }
  /// The language's own name for the settings screen (the header's
  /// "X-Language-Name", else the code).
  const std::string& name() const { return name_; }
  /// The text of `term`, or null when the catalogue has none.
  const std::string* find(std::string_view term) const;
  std::size_t size() const { return texts_.size(); }
  /// Every term, in order.
  std::vector<std::string> terms() const;

 private:
  std::string language_;
  std::string name_;
  std::map<std::string, std::string, std::less<>> texts_;
};
