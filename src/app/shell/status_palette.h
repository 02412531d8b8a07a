#pragma once
// The colour palette of the status bar: the swatch strip 颜色画板2 in its
// frame 颜色画板1, and in the frame 颜色外形框 the wells 颜色画板3 (first
// colour) and 颜色画板4 (second colour). Strip and wells are off-screen
// pictures painted by their widgets; the mouse on them chooses colours.
#include <QImage>
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <random>

#include "editor/colour/colour_palette.h"
#include "platform/ui/control_names.h"

namespace qb::app {

class MainWindow;

// A control that shows an off-screen picture as it was last drawn.
class PictureCanvas : public QWidget {
  Q_OBJECT

 public:
  PictureCanvas(platform::ControlName name, QWidget* parent);
  QImage& image() { return image_; }
  const QImage& image() const { return image_; }
  void setImage(const QImage& image);
  // The picture changed: show it again.
  void showImage() { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// Creates the palette's controls on the status bar from x; returns the x
// after them.
int buildStatusPalette(QWidget* statusBar, int x);

class StatusPalette : public QObject {
  Q_OBJECT

 public:
  explicit StatusPalette(MainWindow& window);

  // The colour a well shows (white for "no colour").
  std::int32_t wellColour(int well) const { return well == 3 ? firstColour_ : secondColour_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void drawColourPalette();
  void mouseMoved(int x);
  void buttonReleased(Qt::MouseButton button, int x);
  void wellDoubleClicked(int well);
  // Shows a colour in a well; "no colour" shows white with a cross.
  void showInWell(int well, std::int32_t colour);
  editor::PaletteTargets targets();

  MainWindow& window_;
  PictureCanvas* strip_ = nullptr;
  PictureCanvas* wells_[2] = {nullptr, nullptr};
  editor::PaletteHover hover_;
  std::int32_t firstColour_ = 0;
  std::int32_t secondColour_ = 0xFFFFFF;
  std::mt19937 random_;
};

}  // namespace qb::app
