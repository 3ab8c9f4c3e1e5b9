/*
 * Writes a title and a list into text objects set up beforehand, and destroys its own object on
 * closing. The Cancel button and the "Close" message both end in Close().
 */
#include "game/services/services_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

void ServicesScreen::awake() {
  // A camera already assigned to the canvas is kept.
  if (ek::Canvas* canvas = gameObject().getComponent<ek::Canvas>(); canvas && !canvas->worldCamera)
    canvas->worldCamera = ek::Camera::main();
}

void ServicesScreen::update() {
  ek::Input* input = ek::Input::current();
  if (input && input->getButtonDown("Cancel")) Close();
}

bool ServicesScreen::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "Close") return false;
  Close();
  return true;
}

void ServicesScreen::Show(const std::string& title, const std::vector<std::string>& lines) {
  if (ek::Text* t = titleText.get()) t->text = title;
  // Runs over the text slots, not the lines, so leftovers of a longer list are cleared: with 10
  // slots and 4 lines, slots 4 to 9 become empty.
  for (std::size_t i = 0; i < lineTexts.size(); ++i)
    if (ek::Text* line = lineTexts[i].get()) line->text = i < lines.size() ? lines[i] : "";
}

void ServicesScreen::Close() { world().destroy(&gameObject()); }
