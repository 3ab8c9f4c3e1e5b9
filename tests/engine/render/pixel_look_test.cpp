// Looks written as text: drawn grids, frames put together from parts (mirrored, later ones
// on top, cut at the frame's edge), the generated outline, clips, names, and errors that
// name the file and the line.

#include <gtest/gtest.h>

#include "engine/data/data_error.h"
#include "engine/render/pixel_look.h"

namespace {

constexpr std::uint32_t kClear = 0;
constexpr std::uint32_t kRed = 0xff0000ffu;    // r, g, b, a in memory order
constexpr std::uint32_t kBlue = 0xffff0000u;
constexpr std::uint32_t kBlack = 0xff000000u;

const char* kLook = R"(# a test look
size 4 3
outline #000000
palette
r #ff0000
b #0000ff
end
part bar
rrb
end
frame plain
....
.rb.
....
end
frame moved = bar 1 0, bar 1 2 flip, bar 3 1
clip Idle = plain moved plain
)";

std::uint32_t at(const ek::PixelLook& look, int frame, int x, int y) {
  return look.frames[static_cast<std::size_t>(frame)][static_cast<std::size_t>(y * look.width + x)];
}

TEST(PixelLookTest, GridsAndPlacedPartsBecomeFramesWithAnOutline) {
  ek::PixelLook look = ek::parsePixelLook(kLook, "test.look");
  ASSERT_EQ(look.frames.size(), 2u);
  EXPECT_EQ(look.width, 4);
  EXPECT_EQ(look.height, 3);
  // The drawn frame: its colours, the outline round them, nothing in the corners.
  EXPECT_EQ(at(look, 0, 1, 1), kRed);
  EXPECT_EQ(at(look, 0, 2, 1), kBlue);
  EXPECT_EQ(at(look, 0, 1, 0), kBlack);
  EXPECT_EQ(at(look, 0, 0, 1), kBlack);
  EXPECT_EQ(at(look, 0, 0, 0), kClear);
  // The composed frame: "bar" at (1,0); mirrored at (1,2) so blue comes first; a third copy
  // at (3,1) is cut at the right edge, leaving only its first pixel.
  EXPECT_EQ(at(look, 1, 1, 0), kRed);
  EXPECT_EQ(at(look, 1, 3, 0), kBlue);
  EXPECT_EQ(at(look, 1, 1, 2), kBlue);
  EXPECT_EQ(at(look, 1, 3, 2), kRed);
  EXPECT_EQ(at(look, 1, 3, 1), kRed);
  EXPECT_EQ(at(look, 1, 0, 1), kClear);  // no opaque neighbour: no outline
  EXPECT_EQ(at(look, 1, 2, 1), kBlack);  // between the bars
}

TEST(PixelLookTest, ClipsAndNamesFindFramesAndTheSheetHoldsThemInOrder) {
  ek::PixelLook look = ek::parsePixelLook(kLook, "test.look");
  EXPECT_EQ(look.clips.at("Idle"), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(look.frameIndex("moved"), 1);
  EXPECT_EQ(look.frameIndex("Idle"), 0);
  EXPECT_EQ(look.frameIndex("missing"), -1);
  std::vector<std::uint32_t> sheet = look.sheet();
  ASSERT_EQ(look.sheetWidth(), 8);
  ASSERT_EQ(look.sheetHeight(), 3);
  EXPECT_EQ(sheet[1 * 8 + 1], kRed);      // frame 0 at the left
  EXPECT_EQ(sheet[0 * 8 + 4 + 3], kBlue);  // frame 1 beside it
}

// A variant draws every frame and clip again with some letters recoloured; the plain frames
// keep their colours and the outline stays the look's own.
TEST(PixelLookTest, AVariantRedrawsEveryFrameInItsColours) {
  std::string text = std::string(kLook) + "variant Ember\nr #0000ff\nend\n";
  ek::PixelLook look = ek::parsePixelLook(text, "test.look");
  ASSERT_EQ(look.frames.size(), 4u);
  int redrawn = look.frameIndex("Ember/moved");
  ASSERT_EQ(redrawn, 3);
  EXPECT_EQ(at(look, 1, 1, 0), kRed);
  EXPECT_EQ(at(look, redrawn, 1, 0), kBlue);
  EXPECT_EQ(at(look, redrawn, 2, 1), kBlack);
  EXPECT_EQ(look.clips.at("Ember/Idle"), (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(look.clips.at("Idle"), (std::vector<int>{0, 1, 0}));
}

TEST(PixelLookTest, BadTextNamesTheFileLineAndProblem) {
  const std::string head = "size 4 4\npalette\nr #ff0000\nend\n";
  struct Case {
    std::string text, expected;
  } cases[] = {
      {head + "frame a\n.x\nend\n", "bad.look:6: letter 'x' is not in the palette"},
      {head + "frame a\nr\n", "bad.look:5: grid without \"end\""},
      {head + "frame a = nothing 0 0\n", "bad.look:5: no part or frame \"nothing\""},
      {head + "frame a\nr\nend\nclip Idle = a b\n", "bad.look:8: no frame \"b\""},
      {head + "frame a\nr\nend\nframe a\nr\nend\n", "bad.look:8: \"a\" is defined twice"},
      {head + "frame a\nrrrrr\nend\n", "bad.look:5: frame \"a\" is larger than the frame size"},
      {"palette\nr #ff00\nend\n", "bad.look:2: \"#ff00\" is not a colour"},
      {"size 0 4\n", "bad.look:1: frame size must be 1 to"},
      {"palette\nend\n", "bad.look: no \"size\" line"},
      {head + "frame a = r 0\n", "bad.look:5: a placement is"},
      {head + "wobble\n", "bad.look:5: unknown word \"wobble\""},
      {head + "variant V\nq #00ff00\nend\n", "bad.look:6: \"q\" is not a palette letter"},
      {head + "variant V\nr #00ff00\n", "variant without \"end\""},
      {head + "variant V\nend\nvariant V\nend\n", "bad.look:7: variant \"V\" is defined twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ek::parsePixelLook(c.text, "bad.look");
      ADD_FAILURE() << "no error";
    } catch (const ek::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
