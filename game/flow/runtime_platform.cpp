/*
 * Picks the platform at run time: an override registered in the world wins over the one fixed at
 * compile time.
 */
#include "game/flow/runtime_platform.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/world.h"

RuntimePlatform BuildRuntimePlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(_WIN32)
  return RuntimePlatform::Windows;
#elif defined(__APPLE__)
  return RuntimePlatform::MacOS;
#else
  return RuntimePlatform::Linux;
#endif
}

RuntimePlatform CurrentRuntimePlatform(const ek::World& world) {
  if (auto* forced = world.system<RuntimePlatformOverride>()) return forced->platform;
  return BuildRuntimePlatform();
}

std::optional<RuntimePlatform> RuntimePlatformFromOption(std::string_view name) {
  std::string lower(name);
  // Taking unsigned char keeps tolower defined for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "android") return RuntimePlatform::Android;
  if (lower == "pc") {
    RuntimePlatform build = BuildRuntimePlatform();
    // An Android build can't answer "pc" with its own platform, so it gives Linux; a Windows build
    // gives Windows.
    return build == RuntimePlatform::Android ? RuntimePlatform::Linux : build;
  }
  return std::nullopt;
}
