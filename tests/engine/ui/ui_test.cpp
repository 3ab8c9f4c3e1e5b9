// Canvases, buttons and touch controls in a headless world: pointers click the frontmost
// button, focus moves by navigation input and "Submit" clicks, touch controls feed Input,
// and what is drawn follows fills, alpha and layers.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_system.h"
#include "support/picture.h"
#include "support/world_fixture.h"

namespace {

using ek::PointerEvent;
using ektest::Rgb;

// Stands in for game code that receives button messages, keeping them in arrival order.
class Menu : public ek::Component {
  EK_COMPONENT(Menu)
 public:
  std::vector<std::string> heard;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override {
    // An int argument is appended after a colon, so "OnPlay" with 7 becomes "OnPlay:7"; an
    // argument of another type leaves the bare name.
    heard.push_back(std::string(name) + (std::holds_alternative<int>(arg) ? ":" + std::to_string(std::get<int>(arg)) : ""));
    return true;
  }
};

// Builds the JSON of a 120x30 button whose y counts upwards from the canvas centre: 40 puts it at
// screen row 180 - 40 = 140. The target is a path, by default the Receiver at the scene root, and
// the argument is fixed at 7.
nlohmann::json button(const std::string& name, float y, const std::string& message, const std::string& target = "/Receiver") {
  return {{"name", name},
          {"position", {0, y}},
          {"components",
           {{{"type", "Image"}, {"size", {120, 30}}, {"color", {0.2, 0.2, 0.6}}},
            {{"type", "Button"}, {"onClick", {{{"target", target}, {"message", message}, {"arg", 7}}}}}}}};
}

class UiTest : public ektest::WorldFixture {
 protected:
  UiTest() {
    // Menu has to be registered before the scene loads, because the Receiver object names it as a
    // component type.
    world->registry().add<Menu>();
    // Screen 640x360: "Play" is centred at (320, 140), "Quit" at (320, 220).
    loadScene("Ui", {{"objects",
                      {{{"name", "Receiver"}, {"components", {{{"type", "Menu"}}}}},
                       {{"name", "Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}, {"backgroundColor", {0, 0, 0}}}}}},
                       {{"name", "MenuCanvas"},
                        {"components", {{{"type", "Canvas"}}}},
                        {"children", {button("Play", 40, "OnPlay"), button("Quit", -40, "OnQuit")}}}}}});
    ui = world->system<ek::UiSystem>();
    menu = world->find("Receiver")->getComponent<Menu>();
    play = world->find("Play")->getComponent<ek::Button>();
    quit = world->find("Quit")->getComponent<ek::Button>();
    step();
  }
  // Goes straight to the UI system instead of through the scripted input. The id tells pointers
  // apart, so tests with fingers pass their own numbers and the others use the mouse.
  void pointer(PointerEvent::Phase phase, ek::Vec2 at, std::int64_t id = PointerEvent::kMousePointer) {
    ui->handlePointer({id, phase, at});
  }
  // The step at the end is part of the tap: a click is only queued on release and runs in the
  // following frame.
  void tap(ek::Vec2 at) {
    pointer(PointerEvent::Phase::Down, at);
    pointer(PointerEvent::Phase::Up, at);
    step();
  }
  // The frame that the next step() will run. Input scripted for it is seen by that step, and input
  // for nextFrame() + 1 needs a step(2) to take effect.
  std::uint64_t nextFrame() const { return world->clock().frameCount() + 1; }
  // Draws the world as it stands, without stepping, so fields a test has just set show up at once.
  // A failed save is reported but does not stop the test here.
  ektest::Picture shoot() {
    std::filesystem::create_directories(saveDir());
    EXPECT_TRUE(world->system<ek::RenderSystem>()->saveScreenshot(saveDir() / "ui.png"));
    return ektest::Picture(saveDir() / "ui.png");
  }
  // Puts a half-black shade over the whole screen on the DialogUI layer. The extra components go
  // on the canvas object itself, which is where a CanvasGroup governs the shade below it. Calling
  // it again registers the same template name with the new components.
  void addDialog(const nlohmann::json& extra = nlohmann::json::array()) {
    nlohmann::json components = {{{"type", "Canvas"}, {"sortingLayer", "DialogUI"}}};
    for (const auto& c : extra) components.push_back(c);
    world->data().addTemplate("Test/Dialog", {{"name", "Dialog"},
                                              {"components", components},
                                              {"children",
                                               {{{"name", "Shade"},
                                                 {"components", {{{"type", "Image"}, {"stretch", true}, {"size", {0, 0}}, {"color", {0, 0, 0, 0.5}}}}}}}}});
    world->instantiate("Test/Dialog");
    step();
  }

  // These point into the scene loaded by the constructor, so a test must not use one after
  // destroying its object.
  ek::UiSystem* ui = nullptr;
  Menu* menu = nullptr;
  ek::Button* play = nullptr;
  ek::Button* quit = nullptr;
};

TEST_F(UiTest, AClickRunsListenersThenSendsTheDataMessage) {
  std::vector<std::string> order;
  play->addListener([&] { order.push_back("listener"); });
  pointer(PointerEvent::Phase::Down, {320, 140});
  EXPECT_TRUE(play->isPressed());
  // Ten pixels off the press but still inside "Play", which covers x 260 to 380 and y 125 to 155,
  // so it counts as a click.
  pointer(PointerEvent::Phase::Up, {330, 145});
  EXPECT_TRUE(menu->heard.empty()) << "clicks run in the next frame";
  step();
  EXPECT_EQ(order, std::vector<std::string>{"listener"});
  EXPECT_EQ(menu->heard, std::vector<std::string>{"OnPlay:7"});
  EXPECT_FALSE(play->isPressed());
}

TEST_F(UiTest, ReleasingElsewhereOrOnADisabledButtonIsNoClick) {
  pointer(PointerEvent::Phase::Down, {320, 140});
  // Press and release hit different buttons, so neither of them is clicked.
  pointer(PointerEvent::Phase::Up, {320, 220});  // over "Quit"
  step();
  EXPECT_TRUE(menu->heard.empty());
  play->interactable = false;
  tap({320, 140});
  EXPECT_TRUE(menu->heard.empty());
  // An empty spot far from both buttons: the tap has nothing to hit.
  tap({20, 20});
  EXPECT_TRUE(menu->heard.empty());
}

TEST_F(UiTest, TheFrontCanvasTakesThePointerUnlessItsGroupLetsItThrough) {
  addDialog();
  tap({320, 140});
  EXPECT_TRUE(menu->heard.empty()) << "the dialog's shade covers the menu";
  // The first dialog has to be gone before the second comes, or its blocking shade would still
  // take the tap.
  world->destroy(world->find("Dialog"));
  step();
  // The shade is drawn as before, but with blocksRaycasts off the pointer passes through it to
  // "Play" on the lower canvas.
  addDialog({{{"type", "CanvasGroup"}, {"blocksRaycasts", false}}});
  tap({320, 140});
  EXPECT_EQ(menu->heard, std::vector<std::string>{"OnPlay:7"});
}

TEST_F(UiTest, NavigationFocusesMovesAndSubmitClicks) {
  // -1 pushes down, from "Play" towards "Quit". With nothing focused yet, this push only makes the
  // focus appear.
  script->setAxis(nextFrame(), "Vertical", -1);
  step();
  EXPECT_EQ(ui->focused(), play) << "the first push shows the focus on the first button";
  // The axis returns to 0 for one frame so that the following -1 counts as a new push. Without
  // that release it would be the old direction still held, which moves nothing.
  script->setAxis(nextFrame(), "Vertical", 0);
  script->setAxis(nextFrame() + 1, "Vertical", -1);
  step(2);
  EXPECT_EQ(ui->focused(), quit);
  step(5);
  EXPECT_EQ(ui->focused(), quit) << "holding the direction does not repeat";
  script->setAxis(nextFrame(), "Vertical", 0);
  script->setAxis(nextFrame() + 1, "Vertical", 1);
  step(2);
  EXPECT_EQ(ui->focused(), play);
  // Submit clicks whichever button has the focus, and the message arrives within the same step.
  script->press(nextFrame(), "Submit");
  step();
  EXPECT_EQ(menu->heard, std::vector<std::string>{"OnPlay:7"});

  // The focus shows on screen as an outline around the button.
  ektest::Picture shot = shoot();
  // The button is 30 high, so its top edge is 15 above the centre, at row 125. Row 124 lies just
  // outside it, where only the outline can leave colour; the same spot above "Quit" stays black.
  EXPECT_NE(shot.at(320, 140 - 16), (Rgb{0, 0, 0}));
  EXPECT_EQ(shot.at(320, 220 - 16), (Rgb{0, 0, 0}));
}

TEST_F(UiTest, ADialogOnAHigherLayerTakesTheFocus) {
  // The ".." target is relative to the button, so "OnYes" goes to the Ask object itself. The
  // template reuses the button helper, so "Yes" sits at the screen centre.
  world->data().addTemplate("Test/Ask", {{"name", "Ask"},
                                         {"components", {{{"type", "Canvas"}, {"sortingLayer", "DialogUI"}}}},
                                         {"children", {button("Yes", 0, "OnYes", "..")}}});
  ASSERT_NE(world->instantiate("Test/Ask"), nullptr);
  // The focus starts on the dialog although the menu canvas has buttons too, because the higher
  // layer is asked first.
  script->setAxis(nextFrame(), "Vertical", -1);
  step(2);
  EXPECT_EQ(ui->focused(), world->find("Yes")->getComponent<ek::Button>());

  // A canvas that does not navigate hands the focus to the next one down.
  world->find("Ask")->getComponent<ek::Canvas>()->navigable = false;
  // Again a release and a fresh push, now that Ask no longer navigates. The focus lands on the
  // menu's first button.
  script->setAxis(nextFrame(), "Vertical", 0);
  script->setAxis(nextFrame() + 1, "Vertical", -1);
  step(2);
  EXPECT_EQ(ui->focused(), play);
}

TEST_F(UiTest, FillsAlphaAndLayersShowInTheScreenshot) {
  auto* image = world->find("Play")->getComponent<ek::Image>();
  image->color = {1, 0, 0, 1};
  image->fillAmount = 0.5f;
  ektest::Picture half = shoot();
  // "Play" spans x 260..380; half filled from the left: 260..320.
  EXPECT_EQ(half.at(270, 140), (Rgb{255, 0, 0}));
  // x 370 lies in the right half, which the fill leaves out, so the black camera background shows
  // there.
  EXPECT_EQ(half.at(370, 140), (Rgb{0, 0, 0}));

  // The group sits on the canvas, so its alpha reaches both buttons below it.
  world->find("MenuCanvas")->addComponent<ek::CanvasGroup>()->alpha = 0;
  ektest::Picture faded = shoot();
  // The area runs from x 250 to 390 and y 120 to 240, which takes in "Play" and "Quit" whole; not
  // one pixel of either may remain.
  EXPECT_EQ(faded.countNot({0, 0, 0}, 250, 120, 140, 120), 0);

  // The menu must be visible again, or the shade would darken plain black and prove nothing.
  world->find("MenuCanvas")->getComponent<ek::CanvasGroup>()->alpha = 1;
  addDialog();
  ektest::Picture shaded = shoot();
  // Half of 255 is about 128, with 3 allowed for rounding. x 270 is used because "Play" is still
  // filled only from 260 to 320.
  EXPECT_NEAR(shaded.at(270, 140).r, 128, 3) << "the dialog's half-black shade is drawn over the menu";
}

TEST_F(UiTest, TextIsDrawnInsideItsRectangle) {
  // Anchor and pivot both sit at the top middle, so the 300x40 box hangs from the top edge, from x
  // 170 to 470. That keeps it clear of the menu buttons, which start at row 125.
  world->data().addTemplate("Test/Label", {{"name", "Label"},
                                           {"components", {{{"type", "Canvas"}}}},
                                           {"children",
                                            {{{"name", "Title"},
                                              {"components",
                                               {{{"type", "Text"}, {"text", "EMBERKEEP"}, {"fontSize", 24}, {"alignment", "Center"},
                                                 {"anchor", {0.5, 1}}, {"pivot", {0.5, 1}}, {"size", {300, 40}}}}}}}}});
  world->instantiate("Test/Label");
  step();
  ektest::Picture shot = shoot();
  // The counted area is exactly the text's box. Asking for more than 100 lit pixels means real
  // glyphs and not a stray dot.
  EXPECT_GT(shot.countNot({0, 0, 0}, 170, 0, 300, 40), 100);
  EXPECT_EQ(shot.countNot({0, 0, 0}, 0, 0, 150, 40), 0) << "centred: nothing at the far left";
}

TEST_F(UiTest, ALeftAlignedLineThatReadsRightToLeftStartsAtTheRightEdge) {
  // A 600-pixel field across the top (x 20 to 620): ink near its left end, its right end or
  // its middle tells where each line went.
  struct Case {
    // Each row gives a line, its alignment and the parts of the field where ink is expected.
    // "Left" means the start of the line, so Hebrew and Arabic begin at the right edge, while
    // "Right" and "Center" keep their plain meaning.
    const char* text;
    const char* alignment;
    bool left, middle, right;
  } cases[] = {
      {"EMBERKEEP", "Left", true, false, false},
      {"משחק חדש", "Left", false, false, true},
      {"لعبة جديدة", "Left", false, false, true},
      {"150", "Left", true, false, false},  // digits only read left to right
      {"Enter מאשר", "Left", false, false, true},  // a Hebrew line that starts with a key name
      {"משחק חדש", "Right", false, false, true},
      {"משחק חדש", "Center", false, true, false},
  };
  for (const Case& c : cases) {
    // Alignment and text together make the name unique, so no case reuses another's template.
    const std::string name = std::string("Test/Field") + c.alignment + c.text;
    world->data().addTemplate(name, {{"name", "Field"},
                                             {"components", {{{"type", "Canvas"}}}},
                                             {"children",
                                              {{{"name", "Line"},
                                                {"components",
                                                 {{{"type", "Text"}, {"text", c.text}, {"fontSize", 20}, {"alignment", c.alignment},
                                                   {"anchor", {0.5, 1}}, {"pivot", {0.5, 1}}, {"size", {600, 40}}}}}}}}});
    ek::GameObject* field = world->instantiate(name);
    step();
    ektest::Picture shot = shoot();
    // The three probes are 150 wide and start at 20, 245 and 470. The 75-pixel gaps between them
    // keep a short line from counting in two places.
    EXPECT_EQ(shot.countNot({0, 0, 0}, 20, 0, 150, 40) > 0, c.left) << c.text << " " << c.alignment;
    EXPECT_EQ(shot.countNot({0, 0, 0}, 245, 0, 150, 40) > 0, c.middle) << c.text << " " << c.alignment;
    EXPECT_EQ(shot.countNot({0, 0, 0}, 470, 0, 150, 40) > 0, c.right) << c.text << " " << c.alignment;
    // The field must be gone before the next case, or its ink would be counted in the next
    // screenshot.
    world->destroy(field);
    step();
  }
}

TEST_F(UiTest, EachLineOfATextTakesItsOwnDirection) {
  // No alignment is given, so this also relies on the default placing a line at its reading start.
  // The line break separates an English line from a Hebrew one within a single Text.
  world->data().addTemplate("Test/Lines", {{"name", "Lines"},
                                           {"components", {{{"type", "Canvas"}}}},
                                           {"children",
                                            {{{"name", "Two"},
                                              {"components",
                                               {{{"type", "Text"}, {"text", "Slot 0\nחריץ 0"}, {"fontSize", 16},
                                                 {"anchor", {0.5, 1}}, {"pivot", {0.5, 1}}, {"size", {600, 60}}}}}}}}});
  world->instantiate("Test/Lines");
  step();
  ektest::Picture shot = shoot();
  // The block is centred in the 60 rows: the first line above row 30, the second below.
  EXPECT_GT(shot.countNot({0, 0, 0}, 20, 0, 150, 30), 0) << "the English line at the left";
  // The two zero counts matter as much as the others: together they show that neither line took
  // the direction of its neighbour.
  EXPECT_EQ(shot.countNot({0, 0, 0}, 470, 0, 150, 30), 0);
  EXPECT_EQ(shot.countNot({0, 0, 0}, 20, 30, 150, 30), 0);
  EXPECT_GT(shot.countNot({0, 0, 0}, 470, 30, 150, 30), 0) << "the Hebrew line at the right";
}

TEST_F(UiTest, TouchControlsFeedTheNamedInput) {
  // The anchors are the bottom corners and positions count upwards, so 60 above the bottom of a
  // 360-high screen is row 300. The button's -60 counts back from the right edge: 640 - 60 = 580.
  world->data().addTemplate(
      "Test/Touch", {{"name", "Touch"},
                     {"components", {{{"type", "Canvas"}}}},
                     {"children",
                      {{{"name", "Pad"},
                        {"position", {60, 60}},
                        {"components", {{{"type", "TouchDPad"}, {"anchor", {0, 0}}, {"size", {80, 80}}}}}},
                       {{"name", "JumpButton"},
                        {"position", {-60, 60}},
                        {"components", {{{"type", "TouchButton"}, {"button", "Jump"}, {"label", "A"}, {"anchor", {1, 0}}, {"size", {50, 50}}}}}}}}});
  world->instantiate("Test/Touch");
  step();
  // The pad is centred at (60, 300), the button at (580, 300). Two fingers at once.
  pointer(PointerEvent::Phase::Down, {100, 300}, 1);
  pointer(PointerEvent::Phase::Down, {580, 300}, 2);
  step();
  // The finger is 40 right of the pad's centre, which is half its 80-pixel size and therefore full
  // deflection.
  EXPECT_FLOAT_EQ(input->getAxis2D("DPad").x, 1);
  EXPECT_FLOAT_EQ(input->getAxis2D("DPad").y, 0);
  EXPECT_TRUE(input->getButtonDown("Jump"));
  // Finger 1 slides to 30 above the centre, and 30 / 40 gives 0.75 upwards. Finger 2 stays on the
  // button, so Jump remains held without counting as newly pressed.
  pointer(PointerEvent::Phase::Move, {60, 270}, 1);
  step();
  EXPECT_FLOAT_EQ(input->getAxis2D("DPad").y, 0.75f);
  EXPECT_TRUE(input->getButton("Jump"));
  EXPECT_FALSE(input->getButtonDown("Jump"));
  pointer(PointerEvent::Phase::Up, {580, 300}, 2);
  pointer(PointerEvent::Phase::Up, {60, 270}, 1);
  step();
  EXPECT_TRUE(input->getButtonUp("Jump"));
  EXPECT_EQ(input->getAxis2D("DPad"), (ek::Vec2{0, 0}));

  // A control destroyed while held (the overlay hidden) leaves nothing held.
  pointer(PointerEvent::Phase::Down, {580, 300}, 3);
  step();
  // Finger 3 never lifts, so no Up event can release Jump; removing the control has to do it.
  world->destroy(world->find("Touch"));
  step(2);
  EXPECT_FALSE(input->getButton("Jump"));
}

TEST_F(UiTest, TheExampleTouchOverlayServesTheHeroNames) {
  // This template is not added by the test but comes with the game's data, so renaming it or its
  // controls there breaks the test.
  ASSERT_NE(world->instantiate("Debug/TouchOverlay"), nullptr);
  step();
  struct Case {
    // control is the name of the object in the overlay, button the input name it must feed.
    const char* control;
    const char* button;
  } cases[] = {{"Jump", "Jump"}, {"Attack", "Attack"}, {"Dash", "Dash"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    // The spot is read from the live control, so the overlay's layout can change without touching
    // this test.
    ek::Vec2 at = world->find(c.control)->getComponent<ek::TouchButton>()->screenRect().center();
    pointer(PointerEvent::Phase::Down, at, 5);
    step();
    EXPECT_TRUE(input->getButtonDown(c.button));
    pointer(PointerEvent::Phase::Up, at, 5);
    step();
    // Each button must be let go before the next case, which reuses finger 5.
    EXPECT_FALSE(input->getButton(c.button));
  }
  ek::ScreenRect pad = world->find("DPad")->getComponent<ek::TouchDPad>()->screenRect();
  // Screen rows grow downwards, so pad.y is the upper edge. Its middle is half the pad's height
  // above the centre, hence a full 1.
  pointer(PointerEvent::Phase::Down, {pad.x + pad.w / 2, pad.y}, 6);  // top edge: up
  step();
  EXPECT_FLOAT_EQ(input->getAxis2D("DPad").y, 1);
}

}  // namespace
