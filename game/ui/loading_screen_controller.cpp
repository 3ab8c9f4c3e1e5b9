#include "game/ui/loading_screen_controller.h"

#include <algorithm>

#include "engine/core/singleton.h"

LoadingScreenController* LoadingScreenController::instance() {
  ek::Component* held = ek::World::current().singletonSlot(typeid(LoadingScreenController)).get();
  bool registered = held && !held->isDestroyed();
  LoadingScreenController* controller = ek::singletonInstance<LoadingScreenController>();
  if (controller && !registered) controller->InitializeComponent();
  return controller;
}

void LoadingScreenController::InitializeComponent() {
  ek::Transform* first = transform().child(0);
  container = first ? &first->gameObject() : nullptr;
  if (container) container->setActive(false);
}

ek::Routine LoadingScreenController::ShowScreen() { co_await startRoutine(_FadeIn()); }

void LoadingScreenController::OnSceneLoaded() { startRoutine(_FadeOut()); }

ek::Routine LoadingScreenController::_FadeIn() {
  if (container) container->setActive(true);
  alpha_ = 0;
  while (alpha_ < 1) {
    alpha_ += kFadeSpeed * world().clock().deltaTime();
    co_await ek::NextFrame();
  }
  alpha_ = 1;
}

ek::Routine LoadingScreenController::_FadeOut() {
  if (container) container->setActive(true);
  alpha_ = 1;
  while (alpha_ > 0) {
    alpha_ = std::max(0.0f, alpha_ - kFadeSpeed * world().clock().deltaTime());
    co_await ek::NextFrame();
  }
  alpha_ = 0;
  if (container) container->setActive(false);
}
