#pragma once
/// Puts the texts of terms into the Texts of a screen, and again whenever the
/// player changes the language. One component on the screen's root names each
/// Text by its path below the root and the term it shows:
///   {"type": "LocalisedTexts", "terms": {"Menu/NewGame/Label":
///   "menu.new_game", "Title": "menu.title"}}
/// A term no catalogue has leaves that Text as the template wrote it; a path
/// that names no Text is reported when the screen is made.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

class LocalisedTexts : public ek::Component {
  EK_COMPONENT(LocalisedTexts)

 public:
  /// Path of a Text below this object → term.
  nlohmann::json terms = nlohmann::json::object();

  void declareFields(ek::Fields& f) override { f("terms", terms); }
  /// The texts shown now, by term.
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void onEnable() override { apply(); }
  void update() override;

 private:
  struct Entry {
    ek::Handle<ek::Text> text;
    std::string term;
    std::string written;  // the template's own text
  };
  void apply();
  std::vector<Entry> entries_;
  int revision_ = -1;
};
