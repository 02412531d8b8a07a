#include "app/shell/status_palette.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <chrono>

#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/frame/services.h"
#include "app/language/translation.h"
#include "app/shell/main_window.h"
#include "app/shell/property_panel.h"
#include "document/colours.h"
#include "editor/canvas/editor_views.h"
#include "editor/dialogs/colour_dialog.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_widgets.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/label_page_change.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kWellWidth = 18;
constexpr int kWellHeight = 14;

}  // namespace

PictureCanvas::PictureCanvas(platform::ControlName name, QWidget* parent) : QWidget(parent) {
  platform::named(this, name);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureCanvas::setImage(const QImage& image) {
  image_ = image;
  update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, image_);
}

int buildStatusPalette(QWidget* statusBar, int x) {
  auto* frame = new QFrame(statusBar);
  platform::named(frame, main_window::颜色画板1);
  frame->setFrameShape(QFrame::Box);
  auto* strip = new PictureCanvas(main_window::颜色画板2, statusBar);
  strip->setAccessibleName(u("颜色画板"));
  strip->setGeometry(x + 2, 5, editor::kSwatchCount * editor::kSwatchStep, editor::kSwatchSize);
  strip->setMouseTracking(true);
  // The frame runs 2 pixels round the strip.
  frame->setGeometry(strip->x() - 2, strip->y() - 2, strip->width() + 5, strip->height() + 5);
  strip->raise();
  x = frame->x() + frame->width() + 4;
  auto* wells = new QFrame(statusBar);
  platform::named(wells, main_window::颜色外形框);
  wells->setFrameShape(QFrame::StyledPanel);
  wells->setGeometry(x, 2, 2 * kWellWidth + 8, 20);
  int left = 3;
  for (platform::ControlName name : {main_window::颜色画板3, main_window::颜色画板4}) {
    auto* well = new PictureCanvas(name, wells);
    well->setGeometry(left, 3, kWellWidth, kWellHeight);
    left += kWellWidth + 2;
  }
  platform::findControl<QWidget>(*wells, main_window::颜色画板3)->setAccessibleName(u("第一颜色"));
  platform::findControl<QWidget>(*wells, main_window::颜色画板4)->setAccessibleName(u("第二颜色"));
  return wells->x() + wells->width() + 2;
}

StatusPalette::StatusPalette(MainWindow& window)
    : window_(window), random_(unsigned(std::chrono::system_clock::now().time_since_epoch().count())) {
  strip_ = window.control<PictureCanvas>(main_window::颜色画板2);
  wells_[0] = window.control<PictureCanvas>(main_window::颜色画板3);
  wells_[1] = window.control<PictureCanvas>(main_window::颜色画板4);
  drawColourPalette();
  strip_->installEventFilter(this);
  for (PictureCanvas* well : wells_) well->installEventFilter(this);
  showInWell(3, firstColour_);
  showInWell(4, secondColour_);
}

void StatusPalette::drawColourPalette() { strip_->setImage(editor::drawColourPalette()); }

void StatusPalette::showInWell(int well, std::int32_t colour) {
  PictureCanvas* canvas = wells_[well == 3 ? 0 : 1];
  canvas->setImage(editor::drawColourWell(canvas->size(), colour));
  // The well's background stays white under the cross of "no colour".
  (well == 3 ? firstColour_ : secondColour_) = colour == document::kNoColour ? 0xFFFFFF : colour;
}

void StatusPalette::mouseMoved(int x) {
  int n = hover_.mouseMoved(strip_->image(), x);
  strip_->showImage();
  if (n < 1 || n > editor::kSwatchCount) return;
  QString name = u(editor::paletteSwatches()[size_t(n - 1)].name);
  strip_->setToolTip(uiLanguage() == 0 ? name : translateText(name));
}

editor::PaletteTargets StatusPalette::targets() {
  editor::PaletteTargets t;
  t.setLabelBackground = [this](std::int32_t colour) {
    render::LabelPageChange change;
    change.backgroundColour = colour;
    window_.propertyPanel().views().applyLabelPageChange(change);
    window_.propertyPanel().controls().setColour(editor::panel::底色选择器, colour);
  };
  t.applyPaletteColour = services().applyPaletteColour;
  return t;
}

void StatusPalette::buttonReleased(Qt::MouseButton button, int x) {
  int n = editor::swatchAt(x);
  if (x < 0 || n > editor::kSwatchCount) return;
  std::int32_t colour = editor::paletteSwatches()[size_t(n - 1)].colour;
  if (button == Qt::LeftButton) {
    showInWell(3, colour);
    editor::chooseFirstColour(window_.designer().document(), colour, targets());
  } else if (button == Qt::RightButton) {
    showInWell(4, colour);
    editor::chooseSecondColour(colour, targets());
  }
}

void StatusPalette::wellDoubleClicked(int well) {
  PictureCanvas* canvas = wells_[well == 3 ? 0 : 1];
  std::vector<std::uint32_t> custom = editor::randomCustomColours(random_);
  editor::ColourChoice choice;
  choice.colour = std::uint32_t(wellColour(well));
  choice.customColours = &custom;
  choice.fullOpen = 0;
  // Above the status bar, at the well's left.
  QWidget* frame = canvas->parentWidget();
  QWidget* bar = frame->parentWidget();
  QPoint at(frame->x() + canvas->x(), bar->y() + frame->y() - 270);
  choice.position = window_.client()->mapToGlobal(at);
  if (!editor::chooseColourDialog(canvas, choice)) return;
  auto colour = std::int32_t(choice.colour);
  showInWell(well, colour);
  if (well == 3)
    editor::chooseFirstColour(window_.designer().document(), colour, targets());
  else
    editor::chooseSecondColour(colour, targets());
}

bool StatusPalette::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
    return QObject::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const int x = int(mouse->position().x());
  if (watched == strip_ && type == QEvent::MouseMove) mouseMoved(x);
  if (watched == strip_ && type == QEvent::MouseButtonRelease) buttonReleased(mouse->button(), x);
  if (type == QEvent::MouseButtonDblClick && watched == wells_[0]) wellDoubleClicked(3);
  if (type == QEvent::MouseButtonDblClick && watched == wells_[1]) wellDoubleClicked(4);
  return QObject::eventFilter(watched, event);
}

}  // namespace qb::app
