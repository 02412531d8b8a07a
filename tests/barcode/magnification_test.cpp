#include "barcode/linear/magnification.h"

#include <gtest/gtest.h>

namespace qb::barcode {
namespace {

TEST(Magnification, BarHeightsAndTextGaps) {
  EXPECT_EQ(eanBarHeightForMagnification(0, Symbology::Ean8), 0);
  EXPECT_EQ(eanBarHeightForMagnification(0, Symbology::Ean13), 0);
  EXPECT_EQ(eanTextSpacingForMagnification(0, Symbology::Ean13), 0.0f);
  EXPECT_EQ(eanBarHeightForMagnification(4, Symbology::Ean8), 1823);
  for (int code : {24, 25, 26, 27, 28, 29, 13})
    EXPECT_EQ(eanBarHeightForMagnification(4, symbologyOfCode(code)), 2285) << code;
  EXPECT_EQ(eanBarHeightForMagnification(1, Symbology::Ean8), 1458);
  EXPECT_EQ(eanBarHeightForMagnification(14, Symbology::Ean13), 4570);
  EXPECT_EQ(eanTextSpacingForMagnification(2, Symbology::Ean13), 0.14f);
  EXPECT_EQ(eanTextSpacingForMagnification(3, Symbology::Ean13), 0.15f);
  EXPECT_EQ(eanTextSpacingForMagnification(4, Symbology::Ean8), 0.17f);
  EXPECT_EQ(eanTextSpacingForMagnification(14, Symbology::Ean13), 0.33f);
}

}  // namespace
}  // namespace qb::barcode
