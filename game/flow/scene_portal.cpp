#include "game/flow/scene_portal.h"

#include "engine/core/world.h"
#include "game/flow/state_reporters.h"

ek::Vec2 ScenePortal::GetSpawnPosition() const {
  const ek::GameObject* at = spawnPosition ? spawnPosition.get() : &gameObject();
  return at->transform().position().xy();
}

ek::Routine ScenePortal::_CloseDoor() {
  co_await ek::Wait(closeDoorSeconds);
  world().broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnExitDoor(); }, "OnExitDoor");
}
