/*
 * Fades a loading overlay by stepping one alpha value per frame and writing it to the container's
 * canvas group. ShowScreen waits for its fade to end, while OnSceneLoaded starts one and returns
 * at once. Both use the container and group that InitializeComponent found.
 */
#include "game/ui/loading_screen_controller.h"

#include <algorithm>

#include "engine/core/singleton.h"
#include "engine/render/camera.h"

LoadingScreenController* LoadingScreenController::instance() {
  // Asked before singletonInstance, which may register a new overlay itself; asked afterwards, a
  // new instance would look like an old one and its setup would be skipped.
  bool registered = ek::registeredSingleton<LoadingScreenController>() != nullptr;
  LoadingScreenController* controller = ek::singletonInstance<LoadingScreenController>();
  if (controller && !registered) controller->InitializeComponent();
  return controller;
}

void LoadingScreenController::InitializeComponent() {
  ek::Transform* first = transform().child(0);
  container = first ? &first->gameObject() : nullptr;
  if (container) container->setActive(false);
  if (auto* canvas = gameObject().getComponentInChildren<ek::Canvas>(true)) {
    canvas->worldCamera = ek::Camera::main();
    canvas->sortingLayer = "LoadingScreen";
  }
  canvasGroup = container ? container->getComponent<ek::CanvasGroup>() : nullptr;
}

void LoadingScreenController::setAlpha(float alpha) {
  alpha_ = alpha;
  if (ek::CanvasGroup* group = canvasGroup.get()) group->alpha = alpha;
}

ek::Routine LoadingScreenController::ShowScreen() { co_await startRoutine(_FadeIn()); }

void LoadingScreenController::OnSceneLoaded() { startRoutine(_FadeOut()); }

ek::Routine LoadingScreenController::_FadeIn() {
  if (container) container->setActive(true);
  setAlpha(0);
  while (alpha_ < 1) {
    setAlpha(alpha_ + kFadeSpeed * world().clock().deltaTime());
    co_await ek::NextFrame();
  }
  // The last step can pass 1: with frames of 0.1 s alpha grows by 0.07, reaches 1.05 after 15
  // steps and is set back to 1 here.
  setAlpha(1);
}

ek::Routine LoadingScreenController::_FadeOut() {
  if (container) container->setActive(true);
  setAlpha(1);
  while (alpha_ > 0) {
    setAlpha(std::max(0.0f, alpha_ - kFadeSpeed * world().clock().deltaTime()));
    co_await ek::NextFrame();
  }
  setAlpha(0);
  if (container) container->setActive(false);
}
