/*
 * Tracks by the clock what one object is playing, while the audio system makes the sound. The
 * clip's length, loop setting and start time are copied when it starts, so isPlaying needs no
 * device and later field changes do not alter a running sound's timing. Voice numbers serve only
 * to stop sounds and adjust their volume.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ek {

double AudioSource::now() const { return world().clock().unscaledTime(); }

void AudioSource::onEnable() {
  if (playOnAwake && !clip.empty()) play();
}

void AudioSource::report(nlohmann::json& entry) const { entry["audio"] = {{"clip", clip}, {"playing", isPlaying()}}; }

void AudioSource::onDisable() { stop(); }

double AudioSource::clipLength() const {
  AudioSystem* audio = AudioSystem::current();
  return audio && !clip.empty() ? audio->clip(clip).length : 0.0;
}

void AudioSource::play() {
  AudioSystem* audio = AudioSystem::current();
  if (!audio || clip.empty()) return;
  if (voice_ >= 0) audio->stopVoice(voice_);
  playLength_ = audio->clip(clip).length;
  playLoops_ = loop;
  playStart_ = now();
  playing_ = true;
  voiceVolume_ = clamp(volume, 0, 1);
  voice_ = audio->start(clip, gameObject().name, voiceVolume_, loop, false, music);
}

void AudioSource::stop() {
  // Cleared before the audio system is looked up, so isPlaying turns false even when there is
  // none.
  playing_ = false;
  oneShotsEnd_ = -1;
  AudioSystem* audio = AudioSystem::current();
  if (!audio) return;
  if (voice_ >= 0) audio->stopVoice(voice_);
  for (int v : oneShotVoices_) audio->stopVoice(v);
  voice_ = -1;
  oneShotVoices_.clear();
}

void AudioSource::playOneShot(const std::string& clipPath, float volumeScale) {
  AudioSystem* audio = AudioSystem::current();
  if (!audio || clipPath.empty()) return;
  double length = audio->clip(clipPath).length;
  // Keeps the latest end among overlapping one-shots: a 2 s sound begun at 0 still ends at 2 after
  // a 0.5 s one begun at 1.
  oneShotsEnd_ = std::max(oneShotsEnd_, now() + length);
  int v = audio->start(clipPath, gameObject().name, clamp(volume * volumeScale, 0, 1), false, true, false);
  if (v >= 0) oneShotVoices_.push_back(v);
}

bool AudioSource::isPlaying() const {
  // A clip of 0.5 s started at t plays until t + 0.5; the slack absorbs float frame sums.
  constexpr double kSlack = 1e-6;
  double t = now();
  bool main = playing_ && (playLoops_ || t < playStart_ + playLength_ - kSlack);
  return main || t < oneShotsEnd_ - kSlack;
}

void AudioSource::syncVolume() {
  float v = clamp(volume, 0, 1);
  // voiceVolume_ holds the last value sent, so the mixer is called only on a change.
  if (voice_ < 0 || v == voiceVolume_) return;
  voiceVolume_ = v;
  if (AudioSystem* audio = AudioSystem::current()) audio->setVoiceVolume(voice_, v);
}

}  // namespace ek
