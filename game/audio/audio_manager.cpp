#include "game/audio/audio_manager.h"

#include "engine/core/singleton.h"

AudioManager* AudioManager::instance() { return ek::singletonInstance<AudioManager>(); }

void AudioManager::awake() { ek::claimSingleton(this); }

void AudioManager::PlaySfx(const std::string& clip) {
  if (!clip.empty()) effectsPlayed_.push_back(clip);
}
