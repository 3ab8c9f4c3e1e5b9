#include "game/ui/world_label.h"

#include "engine/render/camera.h"
#include "engine/render/display_settings.h"
#include "engine/ui/ui_element.h"

void WorldLabel::lateUpdate() {
  ek::GameObject* over = target.get();
  ek::Camera* camera = ek::Camera::main();
  ek::UiElement* element = gameObject().getComponent<ek::UiElement>();
  if (!over || !camera || !element) return;
  ek::Vec2 screen = camera->worldToScreen(over->transform().position().xy() + offset);
  // Elements are placed from their anchor with y up; screen points have y down.
  element->anchor = {0, 0};
  element->stretch = false;
  float height = static_cast<float>(ek::DisplaySettings::current().height);
  transform().setLocalPosition({screen.x, height - screen.y, 0});
}
