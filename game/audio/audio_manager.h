#pragma once
/// The game's sound service. This is the part the game-over screen needs; music channels,
/// fades and looping effects come with the audio manager itself.

#include <string>
#include <vector>

#include "engine/core/component.h"

class AudioManager : public ek::Component {
  EK_COMPONENT(AudioManager)

 public:
  static constexpr const char* kTemplatePath = "Audio/AudioManager";
  static AudioManager* instance();

  void awake() override;
  void StopMusic() { musicStopped_ = true; }
  /// Plays `clip` once on the effects channel; an empty clip plays nothing.
  void PlaySfx(const std::string& clip);

  bool musicStopped() const { return musicStopped_; }
  const std::vector<std::string>& effectsPlayed() const { return effectsPlayed_; }

 private:
  bool musicStopped_ = false;
  std::vector<std::string> effectsPlayed_;
};
