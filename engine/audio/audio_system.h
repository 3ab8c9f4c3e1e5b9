#pragma once
/// The audio subsystem: loads clips (files under the data folder), plays them for audio
/// sources and keeps a record of every sound started, for tests and the report. With a sound
/// device (window runs) sounds go to SDL_mixer: effects on mixer channels, music on its one
/// music stream. Headless runs have no device; everything else behaves the same, because
/// sources time their clips in game time themselves.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace ek {

class World;

/// What is known about a clip file.
struct AudioClipInfo {
  bool loaded = false;
  /// Seconds; 0 when unknown.
  double length = 0;
  Mix_Chunk* chunk = nullptr;  // with a device, for effects
  bool chunkTried = false;
  Mix_Music* music = nullptr;  // with a device, for music
};

/// One sound started, as recorded.
struct PlayedSound {
  std::string clip;
  std::string object;
  float volume = 1;
  bool loop = false;
  bool oneShot = false;
  bool music = false;
  /// Game time (unscaled) it started at.
  double time = 0;
};

class AudioSystem final : public System {
 public:
  /// Opens the sound device unless `headless`; without one it carries on silently (logged).
  AudioSystem(World& world, bool headless);
  ~AudioSystem() override;

  static AudioSystem* current();
  bool hasDevice() const { return device_; }

  /// The clip at `path` under the data folder, loaded on first use. A missing or unreadable
  /// file is warned about once and has length 0.
  const AudioClipInfo& clip(const std::string& path);

  /// Starts a sound; returns a voice id for stop/setVolume (-1 when nothing plays on a
  /// device, which headless is always). The sound is recorded either way.
  int start(const std::string& clipPath, const std::string& objectName, float volume, bool loop, bool oneShot, bool music);
  void stopVoice(int voice);
  void setVoiceVolume(int voice, float volume);

  /// The sounds started since the world began (or since clearRecord), oldest first: the
  /// most recent ones (see appendRecent), so a long game does not grow the record.
  const std::vector<PlayedSound>& played() const { return played_; }
  void clearRecord() { played_.clear(); }

  /// The voice id of the music stream.
  static constexpr int kMusicVoice = 1 << 20;

  /// Passes volume changes of playing sources on to the device.
  void afterLateUpdate(World& world) override;

 private:
  World& world_;
  bool device_ = false;
  std::map<std::string, AudioClipInfo> clips_;
  std::map<int, Mix_Chunk*> voices_;  // channel → chunk it was started with
  std::vector<PlayedSound> played_;
};

}  // namespace ek
