// WorldLabel: a screen-space text that stays over a point of the world as the camera moves.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "support/world_fixture.h"

namespace {

// Puts a text on a canvas below a door object, moves the main camera to two places and checks that
// the text keeps its place over the door on screen. Only the camera changes between rounds: after
// each move one step lets the label place itself, then the centre of the text's rectangle is
// compared with the camera's own projection.
class WorldLabelTest : public ektest::WorldFixture {};

TEST_F(WorldLabelTest, TheLabelsScreenRectangleIsCentredOverItsTargetWhereverTheCameraIs) {
  loadScene("Label", {{"objects",
                       {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"position", {0, 0, -10}},
                         {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
                        {{"name", "Door"},
                         {"position", {3, 1}},
                         {"children",
                          {{{"name", "Label"},
                            {"components", {{{"type", "Canvas"}}}},
                            {"children",
                             {{{"name", "Text"},
                               {"components",
                                {{{"type", "Text"}, {"text", "Floor 2"}},
                                 {{"type", "WorldLabel"}, {"target", "/Door"}, {"offset", {0, 2}}}}}}}}}}}}}}});
  auto* text = world->find("Text")->getComponent<ek::Text>();
  ek::Camera* camera = ek::Camera::main();
  for (ek::Vec2 cameraAt : {ek::Vec2{0, 0}, ek::Vec2{4, -1}}) {
    camera->transform().setPosition({cameraAt.x, cameraAt.y, -10});
    step();
    // The target point is the door's position plus the label's offset: (3, 1) + (0, 2) = (3, 3).
    // It is projected after the move, so both sides of the comparison use the same camera
    // position.
    ek::Vec2 expected = camera->worldToScreen({3, 3});
    ek::Vec2 centre = text->screenRect().center();
    EXPECT_NEAR(centre.x, expected.x, 1e-3);
    EXPECT_NEAR(centre.y, expected.y, 1e-3);
  }
}

}  // namespace
