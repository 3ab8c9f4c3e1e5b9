#pragma once
/// A sound on an object: a clip (a WAV or OGG file under the data folder) with loop and
/// volume, started with play(), ended with stop(); playOneShot() adds an overlapping sound
/// with a volume scale. isPlaying() follows game time (unscaled), so headless runs read the
/// same as runs with a sound device: true from play() for the clip's length, or until stop()
/// for a looping clip. A source that is disabled or destroyed stops.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ek {

class AudioSource : public Component {
  EK_COMPONENT(AudioSource)
 public:
  /// Clip path under the data folder, e.g. "sounds/jump.wav".
  std::string clip;
  /// Play `clip` over and over until stop().
  bool loop = false;
  /// 0 to 1; a change takes effect on the playing sound within the frame.
  float volume = 1;
  /// Start `clip` each time the source is enabled (including when it first wakes).
  bool playOnAwake = false;
  /// Play on the music stream (one at a time) instead of an effects channel.
  bool music = false;

  void declareFields(Fields& f) override {
    f("clip", clip)("loop", loop)("volume", volume)("playOnAwake", playOnAwake)("music", music);
  }
  void onEnable() override;
  /// Adds {"audio": {"clip", "playing"}} to the --report entry.
  void report(nlohmann::json& entry) const override;
  void onDisable() override;

  /// Plays `clip` from its start (restarting it when it plays already).
  void play();
  /// Stops the clip and every one-shot of this source.
  void stop();
  /// Plays `clipPath` once over whatever plays, at volume × `volumeScale`.
  void playOneShot(const std::string& clipPath, float volumeScale = 1);
  /// True while `clip` or a one-shot of this source plays (over game time, see above).
  bool isPlaying() const;
  /// Length in seconds of `clip` (0 when unknown or unset).
  double clipLength() const;

  /// Keeps the device's volume in step with `volume`; the audio subsystem calls it.
  void syncVolume();

 private:
  double now() const;
  int voice_ = -1;
  float voiceVolume_ = 1;
  bool playing_ = false;
  double playStart_ = 0;
  double playLength_ = 0;
  bool playLoops_ = false;
  double oneShotsEnd_ = -1;
  std::vector<int> oneShotVoices_;
};

}  // namespace ek
