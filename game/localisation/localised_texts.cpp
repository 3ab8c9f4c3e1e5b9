/*
 * Looks each configured path up once, in awake(), and keeps the Text together with its term and
 * the wording it had then. After that, update() only compares revision numbers and calls apply()
 * when they differ.
 */
#include "game/localisation/localised_texts.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/localisation/localisation.h"

void LocalisedTexts::awake() {
  if (!terms.is_object()) {
    ek::logError("LocalisedTexts on \"", gameObject().name, "\": terms must be an object of path: term");
    return;
  }
  for (const auto& [path, term] : terms.items()) {
    ek::Transform* found = path.empty() ? &transform() : transform().find(path);
    ek::Text* text = found ? found->gameObject().getComponent<ek::Text>() : nullptr;
    if (!text || !term.is_string()) {
      ek::logWarning("LocalisedTexts on \"", gameObject().name, "\": \"", path,
                     text ? "\" needs a term name" : "\" is no Text below it");
      continue;
    }
    // The wording is saved here, ahead of the apply() below, because afterwards the Text may hold
    // a translation instead of the template's own words.
    entries_.push_back({text, term.get<std::string>(), text->text});
  }
  apply();
}

void LocalisedTexts::report(nlohmann::json& entry) const {
  nlohmann::json shown = nlohmann::json::object();
  for (const Entry& e : entries_) shown[e.term] = e.text ? e.text->text : "";
  entry["localisedTexts"] = std::move(shown);
}

void LocalisedTexts::update() {
  if (Localisation* l10n = Localisation::instance(); l10n && l10n->revision() != revision_) apply();
}

void LocalisedTexts::apply() {
  Localisation* l10n = Localisation::instance();
  if (!l10n) return;
  // Recorded even when some terms are not found; otherwise update() would apply again on every
  // call.
  revision_ = l10n->revision();
  for (Entry& entry : entries_)
    if (ek::Text* text = entry.text.get()) {
      const std::string* found = l10n->Find(entry.term);
      text->text = found ? *found : entry.written;
    }
}
