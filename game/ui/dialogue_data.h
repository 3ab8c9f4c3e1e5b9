#pragma once
/// One line the hero can say: a term of the catalogues, how long the finished
/// line stays up, and whether it was said (death remarks are said in turn).

#include <string>

#include "engine/data/fields.h"

struct DialogueData {
  /// A term of the catalogues ("hero.arrive.floor1").
  std::string dialogueId;
  /// Seconds the typed line stays before the next one.
  float duration = 1;
  bool said = false;

  void declareFields(ek::Fields& f) { f("dialogueId", dialogueId)("duration", duration)("said", said); }

  bool Said() const { return said; }
  void PutAsSaid() { said = true; }
  void Restart() { said = false; }
};
