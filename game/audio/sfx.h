#pragma once
/// Plays a one-shot clip through the audio manager; an empty clip plays nothing (and does
/// not bring the manager into being).

#include <string>

#include "game/audio/audio_manager.h"

inline void PlaySfx(const std::string& clip) {
  if (clip.empty()) return;
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clip);
}
