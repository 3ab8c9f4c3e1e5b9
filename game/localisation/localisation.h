#pragma once
/// The game's texts in the player's language. Every catalogue in the data
/// folder's "locale" folder (one ".po" file per language, see text_catalogue.h) is
/// read when the localisation is created; English ("en") is complete and stands
/// in for any term another language lacks. A catalogue that cannot be read is
/// reported (file and line named) and left out, so its language falls back to
/// English. The language comes from the player's settings.
///
/// Screens look their fixed texts up with tr("menu.new_game"); the hero's lines
/// use Term(), whose empty result means "nothing to say". Right-to-left texts
/// are stored and returned in reading order; drawing puts them in visual order.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "game/localisation/text_catalogue.h"

class Localisation : public ek::Component {
  EK_COMPONENT(Localisation)

 public:
  static constexpr const char* kTemplatePath = "Game/Localisation";
  /// Under the data folder.
  static constexpr const char* kFolder = "locale";
  static constexpr const char* kFallbackLanguage = "en";

  /// The localisation, found or created from its template.
  static Localisation* instance();
  /// The text of `term` in the current language, else in English; empty when
  /// neither has it.
  static std::string Term(std::string_view term);

  void awake() override;
  void report(nlohmann::json& entry) const override;

  /// Switches to the language with code `code`; false (and English) when there
  /// is no readable catalogue for it.
  bool SetLanguage(const std::string& code);
  /// The code of the language in force.
  const std::string& language() const { return language_; }
  /// The languages the player can choose, as (code, own name), English first.
  std::vector<std::pair<std::string, std::string>> Languages() const;
  /// Goes up by one with every change of language: texts compare it to know
  /// when to look their terms up again.
  int revision() const { return revision_; }
  /// What was wrong with the catalogues (empty when every one was good).
  const std::vector<std::string>& problems() const { return problems_; }

  /// The text of `term` in the current language, else English, else null.
  const std::string* Find(std::string_view term) const;

 private:
  void readCatalogues();
  std::map<std::string, TextCatalogue, std::less<>> catalogues_;
  std::string language_ = kFallbackLanguage;
  int revision_ = 0;
  std::vector<std::string> problems_;
};

/// The text of `term` for a screen: as Localisation::Term, or the term itself
/// when no catalogue has it (so a missing entry shows up instead of leaving a
/// blank button).
std::string tr(std::string_view term);
/// The term for a name the game keeps in English: `prefix` and the name in lower
/// case with blanks as "_" (TermOf("key.", "Left Shift") is "key.left_shift").
std::string TermOf(std::string_view prefix, std::string_view name);
/// The text of `term`, or `fallback` when no catalogue has it (a table's own
/// name for an entry nobody has translated yet).
std::string trOr(std::string_view term, std::string_view fallback);
/// tr(term) with "{0}", "{1}", … replaced by `args` in order ("Slot {0}" with
/// {"2"}).
std::string tr(std::string_view term, std::initializer_list<std::string> args);
