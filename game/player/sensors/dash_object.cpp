/*
 * Switches the object between layer 0 and its own layer, so that sensors whose mask leaves out
 * layer 0 cannot find it for a while.
 */
#include "game/player/sensors/dash_object.h"

#include "engine/core/game_object.h"

namespace {
constexpr int kUnreachableLayer = 0;
}

void DashObject::awake() {
  // Must be saved before the layer changes, since both ways back restore it.
  dashMask = gameObject().layer();
  if (desactivateOnInvisible) gameObject().setLayer(kUnreachableLayer);
}

void DashObject::OnVisible() { gameObject().setLayer(dashMask); }

void DashObject::Desactivate() {
  gameObject().setLayer(kUnreachableLayer);
  startRoutine(_Reactivate());
}

ek::Routine DashObject::_Reactivate() {
  co_await ek::Wait(activationDelay);
  gameObject().setLayer(dashMask);
}
