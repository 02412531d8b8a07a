// A QR Code drawn with the mouse on a label made by 新建 and then changed to
// MaxiCode in the type list: the symbol has one fixed size, and the canvas,
// the object's box and the printed page all show that size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <utility>

#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/editing_state.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

constexpr int kCode2DTool = render::drawTool(document::ObjectType::Code2D);

class MaxiCodeExtentTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("100", "70")}; }
};

TEST_F(MaxiCodeExtentTest, TheCanvasTheBoxAndThePrintShowOneSize) {
  chooseTool(kCode2DTool);
  drag(at(1000, 1000), at(3000, 3000));
  ASSERT_EQ(document::typeCode(last().objectType()), kCode2DTool);
  pickItem(window(), qb::editor::panel::二维_条码类型组合框, QStringLiteral("MaxiCode"));
  const document::LabelObject& o = last();
  ASSERT_EQ(o.code2d().symbology, barcode::Symbology::MaxiCode) << "the type list did not change the code";
  const double boxWidth = o.points[1].x - o.points[0].x, boxHeight = o.points[1].y - o.points[0].y;
  EXPECT_GT(boxWidth, 1000) << "the box is no MaxiCode's";
  EXPECT_LT(boxWidth, 3000);
  // 宽度 and 高度 show the box the canvas draws (in mm).
  const std::pair<platform::ControlName, double> sizeBoxes[] = {
      {editor::main_window::属性_总宽框, boxWidth}, {editor::main_window::属性_总高框, boxHeight}};
  for (const auto& [name, extent] : sizeBoxes) {
    auto* box = platform::findControl<QLineEdit>(window(), name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_NEAR(box->text().toDouble() * 100, extent, 1) << name << " shows " << box->text().toStdString();
  }

  // Nothing selected: the canvas shows the symbol alone, with room around it
  // on the label (the label's own edges left out).
  const QPoint away = at(-1500, -1500);
  moveTo(away);
  press(away);
  release(away);
  const QPoint corner = at(500, 500);
  const QImage seen = shown().copy(QRect(corner, at(9500, 6500)));
  const QRect ink = inkExtent(seen);
  ASSERT_FALSE(ink.isEmpty()) << "nothing shows on the canvas";
  const QRect box =
      QRect(at(o.points[0].x, o.points[0].y) - corner, at(o.points[1].x, o.points[1].y) - corner);
  // Within a millimetre: the hexagons' half-shift stands a little past the grid.
  const double pixelsPerMm = double(at(1100, 0).x() - at(0, 0).x()) / 11;
  const int slack = int(pixelsPerMm + 1);
  EXPECT_NEAR(ink.left(), box.left(), slack);
  EXPECT_NEAR(ink.top(), box.top(), slack);
  EXPECT_NEAR(ink.right(), box.right(), slack)
      << "drawn " << ink.width() / pixelsPerMm << " mm wide, box " << boxWidth / 100 << " mm";
  EXPECT_NEAR(ink.bottom(), box.bottom(), slack)
      << "drawn " << ink.height() / pixelsPerMm << " mm high, box " << boxHeight / 100 << " mm";

  const std::vector<std::filesystem::path> pdfs = printFromMenu(*program);
  ASSERT_EQ(pdfs.size(), 1u);
  const PrintedPage printed = readPrintedPage(pdfs[0]);
  if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const float margin = 500;
  const QRect printedInk = inkExtent(printedObject(printed, 0, 0, o, margin));
  const double dotsPerUnit = kPrintedDpi / 2540.0;
  const int printSlack = int(dotsPerUnit * 100);
  EXPECT_NEAR(printedInk.left(), margin * dotsPerUnit, printSlack);
  EXPECT_NEAR(printedInk.width(), boxWidth * dotsPerUnit, printSlack)
      << "printed " << printedInk.width() / dotsPerUnit / 100 << " mm wide";
  EXPECT_NEAR(printedInk.height(), boxHeight * dotsPerUnit, printSlack);
  const test::Decoded decoded = decodeAs(printedObject(printed, 0, 0, o), "MaxiCode");
  EXPECT_TRUE(decoded.ok) << decoded.error;
}

}  // namespace
}  // namespace qb::apptest
