/*
 * Builds one-line text objects in known colours and finds where they landed in a drawn bitmap by
 * searching it for those colours. A test makes an object with probeTextObject, passes it through
 * colourFirstCharacter, draws it, and hands the bitmap to expectTextRunsFromItsCorner. That last
 * check needs the coloured first character, as it shows which end the text starts from.
 */
#include "support/text_line_probe.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qb::render::test {

using platform::gdi::Rgb;

std::unique_ptr<QGuiApplication> guiApplicationIfNone() {
  // Qt keeps referring to argc and argv for as long as the application lives, so they are static
  // and outlast this call.
  static int argc = 1;
  static char name[] = "render_text_tests";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance()) return nullptr;
  return std::make_unique<QGuiApplication>(argc, argv);
}

document::LabelObject probeTextObject(int rotation, float along) {
  // Rotation 90 with `along` 3000 gives the far corner (1000, 3500), rotation 0 gives (3500,
  // 1000).
  const bool alongY = rotation == 90 || rotation == 270;
  document::LabelObject o;
  o.setKind(document::ObjectType::Text);
  o.points[0] = {500, 500};
  o.points[1] = alongY ? document::DocPoint{1000, 500 + along} : document::DocPoint{500 + along, 1000};
  o.text().font.face = "Arial";
  o.text().font.size = 14;
  o.text().lineHeight = 500;
  o.text().rotation = rotation;
  o.text().textColour = 0;
  o.text().backgroundColour = static_cast<std::int32_t>(kProbeFill);
  return o;
}

InkBounds probeFill(const platform::gdi::Dib& dib) { return inkOfColour(dib, kProbeFill); }

InkBounds probeText(const platform::gdi::Dib& dib) {
  return inkWhere(dib, [](Rgb c) { return c != kProbeWhite && c != kProbeFill; });
}

void colourFirstCharacter(document::LabelObject& object) {
  document::MultiColourSettings& colours = object.text().multiColour;
  colours.enabled = 1;
  colours.colours = {static_cast<std::int32_t>(kProbeFirst)};
  colours.range = "1-1";
}

void expectTextRunsFromItsCorner(const platform::gdi::Dib& dib, int rotation) {
  const InkBounds box = probeFill(dib), ink = probeText(dib), first = inkOfColour(dib, kProbeFirst);
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_FALSE(box.empty());
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(box.left, 150);
  EXPECT_EQ(box.top, 150);
  const bool alongY = rotation == 90 || rotation == 270;
  // 50 pixels from 150 end at pixel 199.
  EXPECT_NEAR(alongY ? box.right : box.bottom, 199, 1);
  EXPECT_LT(alongY ? box.bottom : box.right, 400);
  EXPECT_GE(ink.left, box.left);
  EXPECT_LE(ink.right, box.right);
  EXPECT_GE(ink.top, box.top);
  EXPECT_LE(ink.bottom, box.bottom);
  // Left for 0, top for 90 (reading down), right for 180, bottom for 270
  // (reading up); the last character ends near the other end.
  const int i = rotation / 90;
  // Indexed by rotation / 90, so only 0, 90, 180 and 270 are valid: 360 would read past the four
  // entries.
  const int toStart[] = {first.left - box.left, first.top - box.top, box.right - first.right,
                         box.bottom - first.bottom};
  const int toEnd[] = {box.right - ink.right, box.bottom - ink.bottom, ink.left - box.left,
                       ink.top - box.top};
  EXPECT_LT(toStart[i], 8);
  EXPECT_LT(toEnd[i], 8);
  // The red character is one of four.
  const int run = alongY ? ink.bottom - ink.top : ink.right - ink.left;
  EXPECT_LT(alongY ? first.bottom - first.top : first.right - first.left, run / 3);
}

}  // namespace qb::render::test
