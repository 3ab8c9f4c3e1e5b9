/*
 * Plays sound files through SDL_mixer and keeps a record of what was started. Each path has one
 * cache entry: clip fills in its length on first use, and start adds the decoded samples when an
 * effect is first played. Without a device, by choice or because opening it failed, lengths come
 * from the WAV file itself and start returns -1, which the stop and volume calls ignore, so
 * callers need no separate path.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/recent_record.h"
#include "engine/core/world.h"

namespace ek {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kEffectChannels = 32;

// Adding 0.5 rounds to the nearest step of the mixer's 0 to 128 scale: 0.7 gives 89.6, which
// becomes 90.
int mixerVolume(float v) { return static_cast<int>(clamp(v, 0, 1) * MIX_MAX_VOLUME + 0.5f); }

/// Length of a WAV file without a device (SDL decodes the header and samples).
double wavLength(const std::filesystem::path& file) {
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &bytes)) return -1;
  SDL_FreeWAV(buffer);
  // One sample for every channel: 16-bit stereo takes 4 bytes, so 176400 bytes at 44100 Hz last 1
  // s.
  int frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
  return frameBytes > 0 && wavFormat.freq > 0 ? static_cast<double>(bytes) / frameBytes / wavFormat.freq : -1;
}


/// Runs `open` with the process's standard error sent to a scratch file, and puts what was
/// written there into the log at the lowest level: on a machine without sound the sound
/// libraries print their complaints straight to it, which is no news for a player.
template <class Open>
bool quietly(Open open) {
  // Text buffered earlier must reach the real standard error before the descriptor is swapped; the
  // flush after open likewise sends its output to the scratch file.
  std::fflush(stderr);
  std::FILE* scratch = std::tmpfile();
  int saved = scratch ? ::dup(STDERR_FILENO) : -1;
  // With no scratch file or no spare descriptor, open still runs, only with its messages left
  // visible.
  if (saved < 0) {
    if (scratch) std::fclose(scratch);
    return open();
  }
  ::dup2(::fileno(scratch), STDERR_FILENO);
  bool opened = open();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  // The scratch stream shares its file offset with the redirected descriptor, so it stands at the
  // end of what was written.
  std::rewind(scratch);
  char line[512];
  while (std::fgets(line, sizeof line, scratch)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty()) logInfo("sound back end: ", text);
  }
  std::fclose(scratch);
  return opened;
}
}  // namespace

AudioSystem::AudioSystem(World& world, bool headless) : world_(world) {
  if (headless) return;
  bool opened = quietly([] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      logInfo("no sound: ", SDL_GetError());
      return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
      logInfo("no sound device: ", Mix_GetError());
      // Undone here because the destructor does nothing when device_ is false.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    return true;
  });
  if (!opened) return;
  Mix_AllocateChannels(kEffectChannels);
  device_ = true;
}

AudioSystem::~AudioSystem() {
  if (!device_) return;
  // Playback halts before the chunks and music are freed, and both are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, c] : clips_) {
    if (c.chunk) Mix_FreeChunk(c.chunk);
    if (c.music) Mix_FreeMusic(c.music);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem* AudioSystem::current() { return World::hasCurrent() ? World::current().system<AudioSystem>() : nullptr; }

const AudioClipInfo& AudioSystem::clip(const std::string& path) {
  AudioClipInfo& info = clips_[path];
  if (info.loaded) return info;
  // Set before the attempt, so a file that cannot be read is tried and logged once and then keeps
  // length 0.
  info.loaded = true;
  std::filesystem::path file = world_.data().dataDir() / path;
  std::string name = file.string();
  if (device_) {
    // The streamed form answers the length cheaply; effects load their samples when played.
    info.music = Mix_LoadMUS(name.c_str());
    if (info.music) info.length = std::max(0.0, Mix_MusicDuration(info.music));
    else logWarning("sound \"", path, "\" cannot be read: ", Mix_GetError());
    return info;
  }
  double length = wavLength(file);
  if (length < 0) logWarning("sound \"", path, "\" cannot be read (headless runs read WAV files): ", SDL_GetError());
  info.length = std::max(0.0, length);
  return info;
}

int AudioSystem::start(const std::string& clipPath, const std::string& objectName, float volume, bool loop, bool oneShot,
                       bool music) {
  // Recorded ahead of the device test, so runs without sound list their starts too.
  appendRecent(played_, PlayedSound{clipPath, objectName, volume, loop, oneShot, music, world_.clock().unscaledTime()});
  if (!device_) return -1;
  AudioClipInfo& info = clips_[clipPath];
  clip(clipPath);
  if (music && info.music) {
    Mix_VolumeMusic(mixerVolume(volume));
    // Mix_PlayMusic counts plays while Mix_PlayChannel counts repeats, so playing once is 1 here
    // and 0 there.
    if (Mix_PlayMusic(info.music, loop ? -1 : 1) != 0) logWarning("music \"", clipPath, "\": ", Mix_GetError());
    return kMusicVoice;
  }
  // Skipped when clip could not open the file, which it has already logged; a failed decode is not
  // retried either.
  if (!info.chunkTried && info.music) {
    info.chunkTried = true;
    std::string file = (world_.data().dataDir() / clipPath).string();
    info.chunk = Mix_LoadWAV(file.c_str());
    if (!info.chunk) logWarning("sound \"", clipPath, "\" cannot be played: ", Mix_GetError());
  }
  if (!info.chunk) return -1;
  int channel = Mix_PlayChannel(-1, info.chunk, loop ? -1 : 0);
  if (channel < 0) return -1;  // every channel busy: the sound is dropped
  Mix_Volume(channel, mixerVolume(volume));
  voices_[channel] = info.chunk;
  return channel;
}

void AudioSystem::stopVoice(int voice) {
  if (!device_ || voice < 0) return;
  if (voice == kMusicVoice) {
    Mix_HaltMusic();
    return;
  }
  // Only when the channel still plays what this voice started (it may have been reused).
  auto it = voices_.find(voice);
  if (it != voices_.end() && Mix_Playing(voice) && Mix_GetChunk(voice) == it->second) Mix_HaltChannel(voice);
}

void AudioSystem::setVoiceVolume(int voice, float volume) {
  if (!device_ || voice < 0) return;
  if (voice == kMusicVoice) Mix_VolumeMusic(mixerVolume(volume));
  else Mix_Volume(voice, mixerVolume(volume));
}

void AudioSystem::afterLateUpdate(World& world) {
  for (AudioSource* s : world.findObjectsOfType<AudioSource>()) s->syncVolume();
}

}  // namespace ek
