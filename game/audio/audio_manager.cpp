/*
 * Plays music, one-shot effects and owner-bound loops, and keeps their volumes in step with the
 * settings. Music requests go through PlayMusic and StopMusic, which cancel the running fade
 * before starting another, so that two fades never pull at the same source. The fade routines
 * share currentMusic and the music source's clip, where an empty clip means that no track is
 * loaded. Loops live on child objects of the manager and are tracked in audioLoops by owner.
 */
#include "game/audio/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/recent_record.h"
#include "engine/core/singleton.h"
#include "game/settings/settings_controller.h"

AudioManager* AudioManager::instance() { return ek::singletonInstance<AudioManager>(); }

void AudioManager::declareFields(ek::Fields& f) {
  f("musicVolume", musicVolume)("sfxVolume", sfxVolume)("audioSourceMusic", audioSourceMusic)("audioSourceSfx",
                                                                                               audioSourceSfx);
}

void AudioManager::report(nlohmann::json& entry) const {
  nlohmann::json loops = nlohmann::json::array();
  for (const AudioLoopData& loop : audioLoops)
    loops.push_back({{"owner", loop.instanceId}, {"clip", loop.audioSource ? loop.audioSource->clip : ""}});
  entry["audioManager"] = {{"currentMusic", currentMusic},
                           {"musicVolume", musicVolume},
                           {"sfxVolume", sfxVolume},
                           {"loops", loops},
                           {"effectsPlayed", effectsPlayed_}};
}

void AudioManager::awake() {
  // The settings must be read before CheckVolume, which compares them with the initial -1 and so
  // applies both volumes at once.
  takeVolumesFromSettings();
  CheckVolume();
  ek::claimSingleton(this);
}

void AudioManager::takeVolumesFromSettings() {
  const GameSettings& settings = SettingsController::Current();
  musicVolume = settings.musicVolume;
  sfxVolume = settings.sfxVolume;
}

void AudioManager::PlaySfx(const std::vector<std::string>& audioClip) {
  if (audioClip.empty()) return;
  PlaySfx(audioClip[static_cast<std::size_t>(world().random().range(0, static_cast<int>(audioClip.size())))]);
}

void AudioManager::PlaySfx(const std::string& audioClip) {
  ek::AudioSource* source = audioSourceSfx.get();
  if (audioClip.empty() || !source) return;
  ek::AudioSystem* audio = ek::AudioSystem::current();
  // Without an audio system the length, and with it the volume scale, is 0; the clip is still
  // recorded as played.
  float length = audio ? static_cast<float>(audio->clip(audioClip).length) : 0.0f;
  source->playOneShot(audioClip, length);
  ek::appendRecent(effectsPlayed_, audioClip);
}

void AudioManager::PlaySfx(const ek::GameObject& parentObject, const std::string& audioClip, bool loop) {
  if (!loop) {
    PlaySfx(audioClip);
    return;
  }
  if (audioClip.empty()) return;
  std::string owner = std::to_string(parentObject.instanceId());
  // The owner alone decides, not the clip: an owner already listed with one loop does not get a
  // second for another clip.
  bool running = std::any_of(audioLoops.begin(), audioLoops.end(), [&](const AudioLoopData& d) { return d.instanceId == owner; });
  if (!running) {
    ek::GameObject* holder = world().createObject("Sfx" + audioClip + "_" + owner);
    // The holder hangs under the manager, not under the owner, so the loop's lifetime is governed
    // by audioLoops rather than by the owner's place in the scene.
    holder->transform().setParent(&transform(), false);
    auto* source = holder->addComponent<ek::AudioSource>();
    source->volume = sfxVolume;
    source->clip = audioClip;
    source->loop = true;
    source->play();
    audioLoops.push_back({source, owner});
  }
  PurgeSfx();
}

void AudioManager::StopSfx(const ek::GameObject& parentSfx, const std::string& /*audioClip*/) {
  std::string owner = std::to_string(parentSfx.instanceId());
  auto it = std::find_if(audioLoops.begin(), audioLoops.end(), [&](const AudioLoopData& d) { return d.instanceId == owner; });
  if (it == audioLoops.end()) return;
  // The whole holder object goes, since it was created for this one loop. The entry is erased even
  // if the source is already gone.
  if (ek::AudioSource* source = it->audioSource.get()) world().destroy(&source->gameObject());
  audioLoops.erase(it);
}

void AudioManager::PurgeSfx() {
  std::erase_if(audioLoops, [this](const AudioLoopData& d) {
    ek::AudioSource* source = d.audioSource.get();
    if (!source || source->isPlaying()) return false;
    world().destroy(&source->gameObject());
    return true;
  });
}

void AudioManager::RemoveAllLoopSfx() {
  // The holders are destroyed before the list is cleared, because its handles are what the manager
  // finds them by.
  for (const AudioLoopData& d : audioLoops)
    if (ek::AudioSource* source = d.audioSource.get()) world().destroy(&source->gameObject());
  audioLoops.clear();
}

float AudioManager::sourceMusicVolume() const { return audioSourceMusic ? audioSourceMusic->volume : 0.0f; }

void AudioManager::setSourceMusicVolume(float volume) {
  if (ek::AudioSource* source = audioSourceMusic.get()) source->volume = volume;
}

void AudioManager::PlayMusic(const std::string& audioClip) {
  ek::AudioSource* source = audioSourceMusic.get();
  if (!audioClip.empty() && source && audioClip != source->clip) {
    stopAllRoutines();  // the fades are the manager's only routines
    // A loaded track has to fade out first, so its replacement is left to _ChangeMusic. With no
    // clip loaded the new track starts here and is heard while the volume climbs.
    if (!source->clip.empty()) {
      startRoutine(_ChangeMusic());
    } else {
      startRoutine(_FadeUp());
      source->clip = audioClip;
      source->loop = true;
      source->play();
    }
    currentMusic = audioClip;
    ek::logInfo("currentMusic ", audioClip);
  }
  CheckVolume();
}

void AudioManager::StopMusic() {
  // A fade-up still under way would undo the fade-down step for step and the music would
  // never stop: stopping ends it first.
  stopAllRoutines();
  startRoutine(_FadeDown());
}

void AudioManager::CheckVolume() {
  // Writing only on a change matters: lateUpdate calls this every frame, and an unconditional
  // write would overwrite each step of a running fade.
  if (musicVolume != _musicVolume) {
    _musicVolume = musicVolume;
    setSourceMusicVolume(musicVolume);
  }
  if (sfxVolume != _sfxVolume) {
    _sfxVolume = sfxVolume;
    if (ek::AudioSource* source = audioSourceSfx.get()) source->volume = sfxVolume;
  }
}

ek::Routine AudioManager::_FadeUp() {
  setSourceMusicVolume(0);
  // The step is per frame, not per second: a musicVolume of 0.5 takes about 50 frames, so the
  // duration follows the frame rate.
  while (sourceMusicVolume() < musicVolume) {
    setSourceMusicVolume(sourceMusicVolume() + kFadeStep);
    co_await ek::NextFrame();
  }
  // The last step can overshoot: for 0.255 the loop ends near 0.26, and this sets the exact value.
  setSourceMusicVolume(musicVolume);
}

ek::Routine AudioManager::_FadeDown() {
  while (sourceMusicVolume() > 0) {
    setSourceMusicVolume(sourceMusicVolume() - kFadeStep);
    co_await ek::NextFrame();
  }
  if (ek::AudioSource* source = audioSourceMusic.get()) {
    source->stop();
    // Clearing the clip lets PlayMusic accept the same track again after a stop, as it ignores a
    // request equal to the source's clip.
    source->clip.clear();
  }
}

ek::Routine AudioManager::_ChangeMusic() {
  ek::logInfo("ChangeMusicEffect");
  co_await _FadeDown();
  ek::AudioSource* source = audioSourceMusic.get();
  if (!source) co_return;
  source->stop();
  // The name is read after the fade-down, when the source's old clip has already been cleared.
  source->clip = currentMusic;
  source->loop = true;
  // The volume climbs back while the source is silent; the new track starts at full volume.
  co_await _FadeUp();
  // The handle is resolved again because the fade spans many frames, in which the source may have
  // gone.
  if ((source = audioSourceMusic.get())) source->play();
}
