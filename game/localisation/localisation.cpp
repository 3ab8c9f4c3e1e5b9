/*
 * Loads the text catalogues, keeps track of the chosen language and answers term lookups. On awake
 * the catalogues are read first and the language from the settings is chosen next. The free
 * functions go through Localisation::Term, which gives an empty string when there is no instance
 * or no text, and trOr then puts the fallback in its place.
 */
#include "game/localisation/localisation.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "game/settings/settings_controller.h"

Localisation* Localisation::instance() { return ek::singletonInstance<Localisation>(); }

std::string Localisation::Term(std::string_view term) {
  Localisation* l10n = instance();
  const std::string* text = l10n ? l10n->Find(term) : nullptr;
  return text ? *text : std::string();
}

void Localisation::awake() {
  // An instance that does not get the singleton claim reads nothing.
  if (!ek::claimSingleton(this)) return;
  readCatalogues();
  // Must follow readCatalogues, since a language counts as known only once its catalogue is
  // loaded.
  SetLanguage(SettingsController::Current().language);
}

void Localisation::readCatalogues() {
  std::filesystem::path folder = world().data().dataDir() / kFolder;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // If the folder cannot be opened, ec is set and the iterator equals the end, so the loop is
  // skipped and the problem is noted below.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".po") files.push_back(entry.path());
  if (ec) problems_.push_back(folder.string() + ": cannot be listed (" + ec.message() + ")");
  // Directory order is unspecified; sorting makes the first path win each time two files claim the
  // same language.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::vector<std::string> found;
    std::optional<TextCatalogue> catalogue = TextCatalogue::Read(file, found);
    for (const std::string& problem : found) ek::logError("catalogue ", problem);
    if (!catalogue) {
      ek::logError("catalogue ", file.string(), " is left out; its language falls back to English");
    } else if (catalogues_.count(catalogue->language())) {
      found.push_back(file.string() + ": a second catalogue for language \"" + catalogue->language() + "\", left out");
      ek::logError(found.back());
    } else {
      // The code is copied out first because the catalogue it comes from is moved in the same
      // call.
      std::string code = catalogue->language();
      catalogues_.emplace(std::move(code), std::move(*catalogue));
    }
    problems_.insert(problems_.end(), found.begin(), found.end());
  }
  if (!catalogues_.count(kFallbackLanguage))
    ek::logError("no English catalogue (", (folder / "en.po").string(), "): screens show their terms");
}

void Localisation::report(nlohmann::json& entry) const {
  entry["localisation"] = {{"language", language_}, {"problems", problems_}};
}

bool Localisation::SetLanguage(const std::string& code) {
  bool known = catalogues_.count(code) > 0;
  if (!known && code != kFallbackLanguage)
    ek::logWarning("no readable catalogue for language \"", code, "\"; using English");
  std::string chosen = known ? code : kFallbackLanguage;
  // The first call raises the revision even if the language stays the same; after that only a real
  // change does.
  if (chosen != language_ || revision_ == 0) ++revision_;
  language_ = std::move(chosen);
  return known;
}

std::vector<std::pair<std::string, std::string>> Localisation::Languages() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [code, catalogue] : catalogues_) {
    auto item = std::make_pair(code, catalogue.name());
    // English goes to the front of the list, the others follow in the order of catalogues_.
    if (code == kFallbackLanguage) out.insert(out.begin(), std::move(item));
    else out.push_back(std::move(item));
  }
  return out;
}

const std::string* Localisation::Find(std::string_view term) const {
  // The current language is tried first, then English, so a term missing from a translation still
  // finds its English text.
  for (std::string_view code : {std::string_view(language_), std::string_view(kFallbackLanguage)}) {
    auto it = catalogues_.find(code);
    if (it == catalogues_.end()) continue;
    if (const std::string* text = it->second.find(term)) return text;
  }
  return nullptr;
}

std::string tr(std::string_view term) { return trOr(term, term); }

std::string TermOf(std::string_view prefix, std::string_view name) {
  std::string term(prefix);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  // Prefix "item." and name "Red Potion" give "item.red_potion".
  for (char c : name) term += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return term;
}

std::string trOr(std::string_view term, std::string_view fallback) {
  std::string text = Localisation::Term(term);
  // An empty text counts as missing, so the fallback is shown instead of a blank.
  return text.empty() ? std::string(fallback) : text;
}

std::string tr(std::string_view term, std::initializer_list<std::string> args) {
  std::string text = tr(term);
  std::size_t index = 0;
  for (const std::string& arg : args) {
    const std::string mark = "{" + std::to_string(index++) + "}";
    // The search resumes after the inserted text, so an argument that itself contains the mark
    // cannot cause an endless loop. "{0} of {1}" with "3" and "5" gives "3 of 5", and repeated
    // marks are all replaced.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
      text.replace(at, mark.size(), arg);
  }
  return text;
}
