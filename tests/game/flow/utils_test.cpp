// Utils.GetColorFromColorId: the marker colours of room doors and portals.

#include <gtest/gtest.h>

#include "game/flow/utils.h"

namespace {

// Checks the colour returned for each identifier against its red, green and blue on the 0 to 255
// scale. Channels are stored from 0 to 1, so they are multiplied by 255 and compared with a small
// tolerance for rounding. Yellow gets ranges instead of exact values, and 42 stands for a number
// outside the enumeration.
TEST(UtilsTest, EveryColorIdHasItsColourAndUnknownValuesAreWhite) {
  struct Case { ColorId id; int r, g, b; };
  const Case cases[] = {{ColorId::Blue, 42, 38, 240},  {ColorId::Orange, 240, 159, 38}, {ColorId::Red, 255, 0, 0},
                        {ColorId::Brown, 145, 91, 10}, {ColorId::Purple, 190, 12, 199}, {ColorId::Cyan, 0, 255, 255}};
  for (const Case& c : cases) {
    ek::Color color = Utils::GetColorFromColorId(c.id);
    EXPECT_NEAR(color.r * 255, c.r, 1e-3) << ek::enumName(c.id);
    EXPECT_NEAR(color.g * 255, c.g, 1e-3) << ek::enumName(c.id);
    EXPECT_NEAR(color.b * 255, c.b, 1e-3) << ek::enumName(c.id);
    EXPECT_EQ(color.a, 1.0f);
  }
  ek::Color yellow = Utils::GetColorFromColorId(ColorId::Yellow);
  EXPECT_EQ(yellow.r, 1.0f);
  EXPECT_GT(yellow.g, 0.9f);
  EXPECT_LT(yellow.b, 0.1f);
  EXPECT_EQ(Utils::GetColorFromColorId(static_cast<ColorId>(42)), ek::Color::white());
}

}  // namespace
