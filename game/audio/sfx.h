#pragma once
/// Plays a one-shot clip through the audio manager; an empty clip plays nothing (and does
/// not bring the manager into being).

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/audio/audio_manager.h"

inline void PlaySfx(const std::string& clip) {
  if (clip.empty()) return;
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clip);
}

/// Plays one clip of `clips`, drawn from the world's random source; an empty list plays nothing.
inline void PlaySfx(const std::vector<std::string>& clips) {
  if (clips.empty()) return;
  int pick = ek::World::current().random().range(0, static_cast<int>(clips.size()));
  PlaySfx(clips[static_cast<std::size_t>(pick)]);
}
