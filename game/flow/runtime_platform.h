#pragma once
/// The platform the program runs on, as the game manager reads it when it detects the
/// platform. A desktop build runs as its own operating system; a run may pretend to be
/// another one (the app's --platform option) by adding a RuntimePlatformOverride to the world,
/// so the touch-control path can be played and tested on a desktop.

#include <optional>
#include <string_view>

#include "engine/core/system.h"
#include "engine/data/enum_names.h"

namespace ek {
class World;
}

enum class RuntimePlatform : int { Linux = 0, Windows = 1, MacOS = 2, Android = 3 };

EK_ENUM_NAMES(RuntimePlatform, {"Linux", RuntimePlatform::Linux}, {"Windows", RuntimePlatform::Windows},
              {"MacOS", RuntimePlatform::MacOS}, {"Android", RuntimePlatform::Android})

/// A world subsystem that only carries the platform a run pretends to be.
class RuntimePlatformOverride : public ek::System {
 public:
  explicit RuntimePlatformOverride(RuntimePlatform platform) : platform(platform) {}
  RuntimePlatform platform;
};

/// The platform this build was compiled for.
RuntimePlatform BuildRuntimePlatform();
/// The override of `world` when it has one, else the build's platform.
RuntimePlatform CurrentRuntimePlatform(const ek::World& world);
/// Parses a platform name given on the command line: "pc" (this desktop) or "android",
/// any case. Empty when the name is unknown.
std::optional<RuntimePlatform> RuntimePlatformFromOption(std::string_view name);
