#pragma once
/// The game's sound service: one music channel that fades between tracks, one effects
/// channel for one-shot sounds, and looping effects tied to the scene objects that started
/// them (one loop per owner). Every sound of the game goes through it. It lives from its
/// first use to the end of the run; a scene load ends every loop.
///
/// The volumes come from the player's settings when the manager is created, and the
/// settings screen changes them; CheckVolume applies a change at the end of the frame.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/flow/state_reporters.h"

/// A running looping effect and the decimal instance identifier of the object that owns it.
struct AudioLoopData {
  ek::Handle<ek::AudioSource> audioSource;
  std::string instanceId;
};

class AudioManager : public ek::Component, public ISceneStateReporter {
  EK_COMPONENT(AudioManager)

 public:
  static constexpr const char* kTemplatePath = "Audio/AudioManager";
  /// The manager, found or created from its template.
  static AudioManager* instance();

  /// Music volume change per frame of the fades.
  static constexpr float kFadeStep = 0.01f;

  /// The volume settings, 0 to 1.
  float musicVolume = 1;
  float sfxVolume = 1;
  /// The volumes last applied to the sources; -1 forces the first application.
  float _musicVolume = -1;
  float _sfxVolume = -1;
  ek::Handle<ek::AudioSource> audioSourceMusic;
  ek::Handle<ek::AudioSource> audioSourceSfx;
  std::vector<AudioLoopData> audioLoops;
  /// The track asked for last.
  std::string currentMusic;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  /// Takes the volumes from the settings, applies them, and destroys a duplicate manager.
  void awake() override;
  void lateUpdate() override { CheckVolume(); }

  float GetSfxVolume() const { return sfxVolume; }
  /// One clip of the list, drawn at random; an empty list plays nothing.
  void PlaySfx(const std::vector<std::string>& audioClip);
  /// Plays the clip once on the effects channel, over whatever plays; an empty clip plays
  /// nothing. The one-shot volume scale is the clip's length in seconds.
  void PlaySfx(const std::string& audioClip);
  /// Without `loop`, as PlaySfx(clip). With it, starts a looping source for `parentObject`
  /// unless that owner has one already, then purges finished loops.
  void PlaySfx(const ek::GameObject& parentObject, const std::string& audioClip, bool loop);
  /// Ends the loop of `parentSfx` (whatever its clip); an owner without one changes nothing.
  void StopSfx(const ek::GameObject& parentSfx, const std::string& audioClip);
  /// Removes the loops whose sources no longer play.
  void PurgeSfx();
  /// Ends every loop.
  void RemoveAllLoopSfx();

  /// Changes the music: fades the playing track down and the new one up. A track already on
  /// the music source only re-applies the volumes; a new request cancels any fade.
  void PlayMusic(const std::string& audioClip);
  /// Fades the music down and stops it, cancelling any fade under way.
  void StopMusic();
  /// Applies volume settings that changed since they were last applied.
  void CheckVolume();

  void OnLoadSceneStart() override { RemoveAllLoopSfx(); }
  void OnNewSceneLoaded() override {}

  /// The one-shot clips played so far, oldest first (the report and tests read them): the
  /// most recent ones (see ek::appendRecent).
  const std::vector<std::string>& effectsPlayed() const { return effectsPlayed_; }

 private:
  ek::Routine _FadeUp();
  ek::Routine _FadeDown();
  ek::Routine _ChangeMusic();
  float sourceMusicVolume() const;
  void setSourceMusicVolume(float volume);
  void takeVolumesFromSettings();
  std::vector<std::string> effectsPlayed_;
};
