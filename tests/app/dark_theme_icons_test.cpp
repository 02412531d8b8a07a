// A dark desktop theme: the designer started under a dark palette draws
// every button of its draw-tool strip in strokes that stand out from the
// dark window (the program's own pictures take the palette's text colour),
// as they stand out from a light one under the usual palette.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QPalette>

#include "app/canvas/draw_tools.h"
#include "platform/ui/named_controls.h"
#include "support/started_program.h"

namespace qb::apptest {
namespace {

// The share of a button picture's visible pixels that differ clearly from
// the window colour behind them.
double contrastingShare(const QIcon& icon, QColor window) {
  const QImage image = icon.pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
  int visible = 0, contrasting = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() < 128) continue;
      ++visible;
      contrasting += std::abs(c.lightness() - window.lightness()) > 80 ? 1 : 0;
    }
  return visible == 0 ? 0.0 : double(contrasting) / visible;
}

QPalette darkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
  dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
  return dark;
}

class DarkThemeIconsTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    QApplication::setPalette(darkPalette());
    StartedProgramTest::SetUp();
  }
  void TearDown() override {
    StartedProgramTest::TearDown();
    QApplication::setPalette(saved_);
  }
  QPalette saved_;
};

TEST_F(DarkThemeIconsTest, EveryDrawingToolStandsOutFromTheDarkWindow) {
  const QColor window = QApplication::palette().color(QPalette::Window);
  for (const app::DrawToolButton& b : app::drawToolButtons()) {
    QAction* action = program->window().findChild<QAction*>(b.name.text());
    ASSERT_NE(action, nullptr) << b.caption;
    EXPECT_GT(contrastingShare(action->icon(), window), 0.5) << b.caption;
  }
}

}  // namespace
}  // namespace qb::apptest
