// The property panel on the real main window: fixture objects made current,
// their pages driven with QTest, the record and the undo history checked.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/frame/services.h"
#include "app/shell/document_views.h"
#include "app/shell/main_window.h"
#include "app/shell/picture_library_panel.h"
#include "app/shell/status_palette.h"
#include "document/colours.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/colour_well.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_widgets.h"
#include "editor/properties/object_property_editor.h"
#include "file/load_refresh.h"
#include "platform/text.h"
#include "render/picture_files.h"
#include "support/app_fixture.h"
#include "support/fixture_objects.h"
#include "support/fixture_window.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Chinese text arrives as an input method's commit, as a Pinyin IME sends it.
void commitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

class PropertyPanelTest : public qb::apptest::FixtureWindowTest {
 protected:
  // Makes object n (1-based) current and shows its page, as a pick on the canvas does.
  doc::LabelObject& select(int n) {
    doc::LabelDocument& d = app::labelDocument();
    d.currentObject = n;
    qb::app::programDesigner().editor().fillPropertyPanel(
        qb::document::typeCode(d.objectList[size_t(n - 1)].object.objectType()));
    // The pick shows the object's selection marks.
    window->designCanvas().redrawCanvas();
    return d.objectList[size_t(n - 1)].object;
  }
  doc::LabelObject& object(int n) { return app::labelDocument().objectList[size_t(n - 1)].object; }
  // Only object n is drawn, current, and in the history's first step, so
  // that its change shows on the canvas and its undo can be compared.
  void isolate(int n) {
    doc::LabelDocument& d = app::labelDocument();
    for (size_t i = 0; i < d.objectList.size(); ++i) d.objectList[i].hidden = int(i) == n - 1 ? 0 : 1;
    d.currentObject = n;
    app::undoHistory().resetHistory();
  }
  template <typename T>
  T* control(qb::platform::ControlName name) {
    T* w = window->control<T>(name);
    EXPECT_NE(w, nullptr) << name.utf8();
    return w;
  }
  void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  int snapshots() const { return app::undoHistory().count(); }
  // What the design canvas shows now.
  QImage canvasImage() {
    QApplication::processEvents();
    return window->canvas()->image();
  }
};

TEST_F(PropertyPanelTest, PagesSwitchWithTheObjectType) {
  auto* pages = control<QTabWidget>(qb::app::main_window::选择夹2);
  ASSERT_EQ(pages->count(), 16);
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};
  for (int i = 0; i < 13; ++i) {
    select(i + 1);
    EXPECT_EQ(pages->currentIndex(), types[i] + 1) << "type " << types[i];
  }
  EXPECT_EQ(snapshots(), 1) << "a fill takes no snapshot";
}

// At 1024 x 768 every control of a page is whole inside the panel, either
// where the page rests or where the page scroll bar raises it, and every
// toolbar button stands on the page, none in an overflow menu.
TEST_F(PropertyPanelTest, EveryControlOfThePagesIsReachableAt1024By768) {
  auto* container = control<QWidget>(qb::app::main_window::容器选择夹);
  auto* pages = control<QTabWidget>(qb::app::main_window::选择夹2);
  auto* scroll = control<QScrollBar>(qb::app::main_window::页面滚动条);
  for (int n = 1; n <= 13; ++n) {
    select(n);
    QApplication::processEvents();
    QWidget* page = pages->currentWidget();
    SCOPED_TRACE(pages->tabText(pages->currentIndex()).toStdString());
    const auto inside = [&](QWidget* w) {
      const QRect r(w->mapTo(container, QPoint(0, 0)), w->size());
      return container->rect().contains(r);
    };
    std::map<QWidget*, bool> seen;
    // The bar's range in steps of half the container, to its end.
    for (int value = 0;; value = std::min(value + container->height() / 2, scroll->maximum())) {
      scroll->setValue(value);
      QApplication::processEvents();
      for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisibleTo(page) && w->parentWidget() &&
            qobject_cast<QTabWidget*>(w->parentWidget()) == nullptr)
          seen[w] = seen[w] || inside(w);
      if (!scroll->isVisible() || value == scroll->maximum()) break;
    }
    scroll->setValue(0);
    for (const auto& [w, whole] : seen)
      EXPECT_TRUE(whole) << w->metaObject()->className() << " " << w->objectName().toStdString() << " "
                         << w->mapTo(container, QPoint(0, 0)).x() << ","
                         << w->mapTo(container, QPoint(0, 0)).y() << " " << w->width() << "x" << w->height();
    for (QToolBar* bar : page->findChildren<QToolBar*>()) {
      if (!bar->isVisibleTo(page)) continue;
      for (QAction* action : bar->actions()) {
        QWidget* button = bar->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisibleTo(bar))
            << bar->objectName().toStdString() << " " << action->text().toStdString() << " in the overflow";
      }
    }
  }
}

TEST_F(PropertyPanelTest, PenWidthTypedIntoTheCircleBox) {
  isolate(2);
  select(2);
  const QImage before = canvasImage();
  auto* width = control<QLineEdit>(qb::editor::panel::圆形边框粗细);
  EXPECT_EQ(width->text(), "0.5");
  typeInto(width, "1.46");
  EXPECT_EQ(width->text(), "1.5");
  EXPECT_FLOAT_EQ(object(2).circle().borderWidth, 1.5f);
  EXPECT_NE(canvasImage(), before) << "the wider border shows on the canvas";
  EXPECT_EQ(snapshots(), 2);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_FLOAT_EQ(object(2).circle().borderWidth, 0.5f);
  EXPECT_EQ(canvasImage(), before);
}

TEST_F(PropertyPanelTest, FillColourFromTheColourDialog) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  dialogs.answerColour(0x00FFFF);
  isolate(3);
  select(3);
  const QImage before = canvasImage();
  QTest::mouseClick(control<QWidget>(qb::editor::panel::矩形底色选择器), Qt::LeftButton);
  const QImage yellow = canvasImage();
  EXPECT_NE(yellow, before);
  ASSERT_EQ(dialogs.colours().size(), 1u);
  EXPECT_EQ(dialogs.colours()[0].colour, 0xFFFFFFu);
  EXPECT_EQ(object(3).rectangle().fillColour, 0x00FFFF);
  // A cancelled dialog changes nothing.
  dialogs.cancelColour();
  QTest::mouseClick(control<QWidget>(qb::editor::panel::矩形底色选择器), Qt::LeftButton);
  EXPECT_EQ(object(3).rectangle().fillColour, 0x00FFFF);
  EXPECT_EQ(canvasImage(), yellow);
  EXPECT_EQ(snapshots(), 2);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(object(3).rectangle().fillColour, 0xFFFFFF);
  EXPECT_EQ(canvasImage(), before);
}

TEST_F(PropertyPanelTest, ParagraphFontSizeTypedIntoTheCombo) {
  isolate(6);
  select(6);
  const QImage before = canvasImage();
  auto* size = control<QComboBox>(qb::editor::panel::段落字号组合框);
  typeInto(size->lineEdit(), "20");
  EXPECT_EQ(object(6).paragraph().font.size, 20);
  EXPECT_NE(canvasImage(), before);
  EXPECT_EQ(snapshots(), 2);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(object(6).paragraph().font.size, 12);
  EXPECT_EQ(canvasImage(), before);
}

TEST_F(PropertyPanelTest, PictureMirroredByItsToolbarButton) {
  // An embedded picture whose halves differ, so that a mirror shows.
  QImage halves(40, 20, QImage::Format_RGB32);
  halves.fill(Qt::red);
  QPainter(&halves).fillRect(20, 0, 20, 20, Qt::blue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  halves.save(&buffer, "PNG");
  object(7).picture().sourceKind = 2;
  object(7).picture().pictureData = qb::render::pictureBytesToBitmap(png.toStdString());
  object(7).picture().dpi = 96;
  // Drawn in its own colours: no black-and-white effect, no see-through colour.
  object(7).picture().colourEffect = 0;
  object(7).picture().transparentColour = static_cast<std::int32_t>(0xFF000000u);
  isolate(7);
  select(7);
  const QImage before = canvasImage();
  auto* bar = control<QToolBar>(qb::editor::panel::图片工具条);
  QAction* mirror = bar->actions().at(0);
  EXPECT_EQ(mirror->text(), "水平镜像");
  QTest::mouseClick(bar->widgetForAction(mirror), Qt::LeftButton);
  EXPECT_EQ(object(7).picture().mirrorHorizontal, 1);
  EXPECT_FALSE(mirror->isChecked());
  EXPECT_EQ(snapshots(), 2);
  const QImage mirrored = canvasImage();
  EXPECT_NE(mirrored, before) << "the mirrored picture shows on the canvas";
  // The halves change sides: where red showed, blue shows now, and the other way.
  int redToBlue = 0, blueToRed = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) {
      const QColor was = before.pixelColor(x, y), now = mirrored.pixelColor(x, y);
      redToBlue += was == QColor(Qt::red) && now == QColor(Qt::blue);
      blueToRed += was == QColor(Qt::blue) && now == QColor(Qt::red);
    }
  EXPECT_GT(redToBlue, 0);
  EXPECT_GT(blueToRed, 0);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(object(7).picture().mirrorHorizontal, 0);
  EXPECT_EQ(canvasImage(), before);
}

TEST_F(PropertyPanelTest, LabelBackgroundFromThePagePicker) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  dialogs.answerColour(0x00FFFF);
  app::labelDocument().currentObject = 0;
  control<QTabWidget>(qb::app::main_window::选择夹2)->setCurrentIndex(1);
  qb::app::programDesigner().editor().fillPropertyPanel(0);
  window->designCanvas().redrawCanvas();
  const QImage before = canvasImage();
  QTest::mouseClick(control<QWidget>(qb::editor::panel::底色选择器), Qt::LeftButton);
  EXPECT_EQ(app::labelDocument().labelPage.backgroundColour, 0x00FFFF);
  EXPECT_NE(canvasImage(), before);
  EXPECT_EQ(snapshots(), 2);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(app::labelDocument().labelPage.backgroundColour, 0xFFFFFF);
  EXPECT_EQ(canvasImage(), before);
}

TEST_F(PropertyPanelTest, PageScrollBarMovesThePages) {
  auto* scroll = control<QScrollBar>(qb::app::main_window::页面滚动条);
  auto* pages = control<QWidget>(qb::app::main_window::选择夹2);
  auto* base = control<QWidget>(qb::app::main_window::属性_总底);
  QWidget* container = control<QWidget>(qb::app::main_window::容器选择夹);
  const int tallest = qb::editor::tallestPageHeight(control<QTabWidget>(qb::app::main_window::选择夹2));
  ASSERT_LT(container->height(), tallest) << "at 1024 x 768 the pages need the bar";
  ASSERT_TRUE(scroll->isVisible());
  const int d = tallest - container->height();
  EXPECT_EQ(scroll->maximum(), d - 1);
  // At the end of the bar the tallest page ends at the container's bottom.
  const struct {
    int value, pagesY, baseY;
  } places[] = {{scroll->maximum(), 1 - d, 8 - d}, {40, -40, -33}, {0, 0, 7}};
  for (const auto& place : places) {
    scroll->setValue(place.value);
    EXPECT_EQ(pages->y(), place.pagesY) << place.value;
    EXPECT_EQ(base->y(), place.baseY) << place.value;
  }
  scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(pages->y(), -scroll->singleStep());
  scroll->setValue(0);
}

// Raised by the bar, every page shows its lowest control inside the
// container: nothing of a page is out of the user's reach at 1024 x 768.
TEST_F(PropertyPanelTest, RaisedPagesShowTheirLowestControls) {
  auto* pages = control<QTabWidget>(qb::app::main_window::选择夹2);
  QWidget* container = control<QWidget>(qb::app::main_window::容器选择夹);
  auto* scroll = control<QScrollBar>(qb::app::main_window::页面滚动条);
  scroll->setValue(scroll->maximum());
  ASSERT_LT(pages->y(), 0);
  for (int i = 0; i < pages->count(); ++i) {
    QWidget* page = pages->widget(i);
    for (QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (c->isHidden()) continue;
      const int bottom = page->mapTo(container, QPoint(0, c->geometry().bottom())).y();
      EXPECT_LT(bottom, container->height())
          << pages->tabText(i).toStdString() << ": " << c->objectName().toStdString();
    }
  }
  scroll->setValue(0);
}

TEST_F(PropertyPanelTest, PicturePathShowsOnThePicturePageOnly) {
  auto* path = control<QWidget>(qb::app::main_window::图片路径);
  select(2);
  EXPECT_FALSE(path->isVisible());
  select(7);
  EXPECT_TRUE(path->isVisible());
}

TEST_F(PropertyPanelTest, CanvasAndEditorHaveAccessibleNames) {
  EXPECT_FALSE(window->canvas()->accessibleName().isEmpty());
  EXPECT_FALSE(control<QWidget>(qb::app::main_window::文字编辑框)->accessibleName().isEmpty());
  EXPECT_FALSE(control<QWidget>(qb::app::main_window::颜色画板2)->accessibleName().isEmpty());
  EXPECT_EQ(qb::apptest::controlsWithoutAccessibleName(*window), std::vector<std::string>{});
}

// A clip-art file as the library holds them: two texts, the object type,
// the source kind and the picture's bytes, each block length-first.
std::string clipArtFile(const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  auto le32 = [](std::uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
  };
  auto block = [&](const std::string& b) { return le32(std::uint32_t(b.size())) + b; };
  return block("") + block("") + le32(7) + le32(2) + block(png.toStdString());
}

TEST_F(PropertyPanelTest, LibraryPictureImportedAtTheOrigin) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(app::pictureLibraryFolder().toStdString()) / "标志";
  fs::create_directories(folder);
  QImage picture(96, 48, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  std::ofstream(folder / "sign.qbm", std::ios::binary) << clipArtFile(picture);
  app::fillPictureLibraryFolders(*window);
  auto* list = control<QListWidget>(qb::app::main_window::缩略图列表框);
  ASSERT_EQ(list->count(), 1);
  const size_t objects = app::labelDocument().objectList.size();
  // Nothing is chosen in the list yet: nothing happens.
  list->setCurrentRow(-1);
  QTest::mouseClick(control<QWidget>(qb::app::main_window::打开图形文件按钮), Qt::LeftButton);
  ASSERT_EQ(app::labelDocument().objectList.size(), objects);
  select(3);
  const QImage before = canvasImage();
  list->setCurrentRow(0);
  QTest::mouseClick(control<QWidget>(qb::app::main_window::打开图形文件按钮), Qt::LeftButton);
  doc::LabelDocument& d = app::labelDocument();
  ASSERT_EQ(d.objectList.size(), objects + 1);
  EXPECT_EQ(d.currentObject, int(objects + 1));
  const doc::LabelObject& o = d.objectList.back().object;
  EXPECT_EQ(o.objectType(), doc::ObjectType::Picture);
  EXPECT_EQ(o.picture().sourceKind, 2);
  EXPECT_EQ(o.picture().dpi, 72);
  EXPECT_EQ(o.picture().transparentColour, doc::kNoColour);
  EXPECT_FLOAT_EQ(o.points[0].x, 0.0f);
  EXPECT_FLOAT_EQ(o.points[0].y, 0.0f);
  EXPECT_GT(o.points[1].x, o.points[1].y) << "the clip art's own proportions";
  EXPECT_FALSE(d.objectList.back().name.empty());
  EXPECT_EQ(control<QTabWidget>(qb::app::main_window::选择夹2)->currentIndex(), 8);
  EXPECT_NE(canvasImage(), before);
  EXPECT_EQ(snapshots(), 2);
}

TEST_F(PropertyPanelTest, LockedObjectRefusesTheChange) {
  app::labelDocument().objectList[1].locked = 1;
  select(2);
  auto* width = control<QLineEdit>(qb::editor::panel::圆形边框粗细);
  typeInto(width, "3");
  EXPECT_FLOAT_EQ(object(2).circle().borderWidth, 0.5f);
  EXPECT_EQ(width->text(), "0.5");
  EXPECT_EQ(snapshots(), 1);
}

TEST_F(PropertyPanelTest, InPlaceEditorTakesChineseAndAsciiText) {
  select(6);
  qb::editor::ObjectPropertyEditor& properties = qb::app::programDesigner().properties();
  properties.openEmptyTextEditor();
  auto* box = control<QTextEdit>(qb::app::main_window::文字编辑框);
  ASSERT_TRUE(box->isVisible());
  commitText(box, u("品名"));
  QTest::keyClicks(box, " Tea");
  QTest::keyClick(box, Qt::Key_Return);
  commitText(box, u("绿茶"));
  // Leaving the editor commits its text into the paragraph.
  ASSERT_EQ(properties.commitTextEditor(), 1);
  const doc::ParagraphSettings& p = object(6).paragraph();
  EXPECT_EQ(p.text, qb::platform::gbk("品名 Tea\r\n绿茶"));
  // Hard line breaks give lines of their own, without the CR LF.
  EXPECT_EQ(p.lines, (std::vector<std::string>{qb::platform::gbk("品名 Tea"), qb::platform::gbk("绿茶")}));
}

// The status bar's palette: a click on a swatch, a right click, a double
// click on a well; the colour tools are stood in for by a recorder.
class StatusPaletteTest : public PropertyPanelTest {
 protected:
  struct Call {
    std::optional<std::int32_t> first, second;
  };
  void SetUp() override {
    PropertyPanelTest::SetUp();
    app::services().applyPaletteColour = [this](std::optional<std::int32_t> a,
                                                std::optional<std::int32_t> b) {
      calls.push_back({a, b});
    };
  }
  void TearDown() override {
    app::services().applyPaletteColour = nullptr;
    PropertyPanelTest::TearDown();
  }
  // The middle of swatch n on the strip.
  static QPoint swatch(int n) { return QPoint(15 * (n - 1) + 6, 6); }
  QWidget* strip() { return control<QWidget>(qb::app::main_window::颜色画板2); }
  QImage well(qb::platform::ControlName name) { return control<app::PictureCanvas>(name)->image(); }

  std::vector<Call> calls;
};

TEST_F(StatusPaletteTest, LeftClickWithNothingSelectedColoursTheLabel) {
  app::labelDocument().currentObject = 0;
  const QImage before = canvasImage();
  QTest::mouseClick(strip(), Qt::LeftButton, {}, swatch(14));
  EXPECT_EQ(app::labelDocument().labelPage.backgroundColour, 0x0000FF) << "红色";
  EXPECT_EQ(control<qb::editor::ColourWell>(qb::editor::panel::底色选择器)->colour(), 0x0000FF);
  EXPECT_EQ(QColor(well(qb::app::main_window::颜色画板3).pixel(5, 5)), QColor(255, 0, 0));
  EXPECT_NE(canvasImage(), before);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(snapshots(), 2);
  // "透明" goes to the objects even with nothing selected; the page keeps its colour.
  QTest::mouseClick(strip(), Qt::LeftButton, {}, QPoint(14, 6));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, qb::document::kNoColour);
  EXPECT_FALSE(calls[0].second);
  EXPECT_EQ(app::labelDocument().labelPage.backgroundColour, 0x0000FF);
  EXPECT_EQ(QColor(well(qb::app::main_window::颜色画板3).pixel(0, 0)), QColor(Qt::black))
      << "a white well with a cross";
}

TEST_F(StatusPaletteTest, RightClickGivesTheSecondColour) {
  select(3);
  QTest::mouseClick(strip(), Qt::RightButton, {}, swatch(2));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].first);
  EXPECT_EQ(calls[0].second, 0);
  EXPECT_EQ(QColor(well(qb::app::main_window::颜色画板4).pixel(5, 5)), QColor(Qt::black));
  // With an object current a first colour goes to it, not to the page.
  QTest::mouseClick(strip(), Qt::LeftButton, {}, swatch(11));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].first, 0xFF0000) << "蓝色";
  EXPECT_EQ(app::labelDocument().labelPage.backgroundColour, 0xFFFFFF);
}

TEST_F(StatusPaletteTest, HoverNamesTheSwatch) {
  QTest::mouseMove(strip(), swatch(3));
  EXPECT_EQ(strip()->toolTip(), u("藏青"));
}

TEST_F(StatusPaletteTest, DoubleClickOnAWellOpensTheColourDialog) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  select(2);
  dialogs.answerColour(0x123456);
  QTest::mouseDClick(control<QWidget>(qb::app::main_window::颜色画板4), Qt::LeftButton);
  ASSERT_EQ(dialogs.colours().size(), 1u);
  const auto& request = dialogs.colours()[0];
  EXPECT_EQ(request.colour, 0xFFFFFFu) << "the well's colour";
  EXPECT_FALSE(request.fullOpen);
  EXPECT_TRUE(request.position.has_value());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].second, 0x123456);
  EXPECT_EQ(window->statusPalette().wellColour(4), 0x123456);
  // A cancelled dialog changes nothing.
  dialogs.cancelColour();
  QTest::mouseDClick(control<QWidget>(qb::app::main_window::颜色画板3), Qt::LeftButton);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace

namespace {

// Pictures of the panel for a person to look at: one per page, with the
// page's fixture object current, into QB_SCREENSHOTS when it names a
// folder (else a temporary one). Every page draws a picture of its size.
TEST_F(PropertyPanelTest, ScreenshotsOfEveryPage) {
  QTemporaryDir scratch;
  QString folder = qEnvironmentVariable("QB_SCREENSHOTS");
  if (folder.isEmpty()) folder = scratch.path();
  ASSERT_TRUE(QDir().mkpath(folder));
  auto save = [&folder](QWidget& widget, const QString& name) {
    const QPixmap picture = widget.grab();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), widget.size()) << name.toStdString();
    EXPECT_TRUE(picture.save(folder + "/" + name)) << name.toStdString();
  };
  window->resize(1600, 1000);
  QApplication::processEvents();
  save(*window, "main_window_1600.png");
  window->resize(1024, 768);
  QApplication::processEvents();
  save(*window, "main_window.png");
  auto* panel = control<QWidget>(qb::app::main_window::总选择夹);
  auto* scroll = control<QScrollBar>(qb::app::main_window::页面滚动条);
  auto shoot = [&](const QString& name) {
    QApplication::processEvents();
    save(*panel, name + ".png");
    if (!scroll->isVisible()) return;
    // The lower part of a page, as the page scroll bar shows it at its end.
    scroll->setValue(scroll->maximum());
    QApplication::processEvents();
    save(*panel, name + "_raised.png");
    scroll->setValue(0);
  };
  for (int n = 1; n <= 13; ++n) {
    doc::LabelObject& o = select(n);
    shoot(QString("panel_page_%1").arg(qb::document::typeCode(o.objectType()) + 1, 2, 10, QChar('0')));
  }
  app::labelDocument().currentObject = 0;
  control<QTabWidget>(qb::app::main_window::选择夹2)->setCurrentIndex(1);
  qb::app::programDesigner().editor().fillPropertyPanel(0);
  shoot("panel_page_01");
  save(*control<QWidget>(qb::app::main_window::状态条组件), "status_bar.png");
}

}  // namespace
