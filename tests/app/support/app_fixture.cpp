#include "support/app_fixture.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/settings/editor_settings.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "document/colours.h"
#include "document/label_document.h"
#include "platform/files.h"
#include "platform/recent_documents.h"
#include "platform/text.h"
#include "support/widget_tests.h"

namespace qb::apptest {

void ensureApplication() { test::ensureApplication(); }

std::filesystem::path freshProgramFolder() {
  // Without a home of its own the program folder is the executable's folder,
  // which must never be emptied: a test program run by hand gets a scratch home.
  const char* home = std::getenv("QUILBAR_HOME");
  if (home == nullptr || *home == '\0') {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("quilbar-test-home-" + std::to_string(::getpid()));
    ::setenv("QUILBAR_HOME", scratch.c_str(), 1);
  }
  std::filesystem::path folder = platform::programFolderPath();
  // The desktop's recent list lies below the folder (XDG_DATA_HOME) and is
  // written by a thread of its own: a label the last designer opened may
  // still be going into it while the folder is emptied.
  platform::waitForDesktopRecentList(std::chrono::seconds(10));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void resetFrame() {
  ensureApplication();
  freshProgramFolder();
  app::registerRoomCommands(app::programDesigner());
  app::setMainWindow(nullptr);
  qb::app::labelDocument() = document::LabelDocument{};
  // No step of an earlier test can be undone into this one.
  app::undoHistory().resetHistory();
  app::editorSettings() = app::EditorSettings{};
  app::frameState() = app::FrameState{};
}

void saveScreenshot(const QImage& image, const std::string& name) { test::saveScreenshot(image, name); }

void screenshot(QWidget& window, const std::string& name) { test::screenshot(window, name); }

namespace {

// What the control shows as its own caption, if anything.
QString shownCaption(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  return {};
}

}  // namespace

std::vector<std::string> controlsWithoutAccessibleName(QWidget& root) {
  std::vector<std::string> unnamed;
  for (QWidget* w : root.findChildren<QWidget*>()) {
    // Every control of the program has a control name; Qt's inner parts
    // (popup lists, tab scroll arrows, table corners) have none or qt_….
    if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")) ||
        qobject_cast<QHeaderView*>(w) || qobject_cast<QComboBox*>(w->parentWidget()))
      continue;
    const bool operable = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                          qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                          qobject_cast<QTextEdit*>(w);
    // A reader reads a control that is grey as well: it says so.
    if (!operable) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // What the reader says, a combo's own name too (not its current item).
    const QString name = a ? a->text(QAccessible::Name).trimmed() : QString();
    // A one-letter caption a button shows is a word ("无"); a sign (">")
    // or a letter beside a box ("条") says nothing.
    const bool ownWord = name.size() == 1 && name[0].isLetter() && shownCaption(w) == name;
    if ((name.size() <= 1 && !ownWord) || (name == w->objectName() && !shownCaption(w).contains(name)))
      unnamed.push_back(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() +
                        (name.isEmpty() ? "" : " \"" + name.toStdString() + "\""));
  }
  return unnamed;
}

namespace {

// The width a control's caption is drawn in: the control less its frame,
// margins and, for a check box or radio button, its indicator.
int captionRoom(QWidget* w) {
  QStyle* style = w->style();
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
    return w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) -
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
  if (auto* label = qobject_cast<QLabel*>(w)) return label->contentsRect().width() - 2 * label->margin();
  // A tool button draws its caption across itself, inside its frame.
  if (qobject_cast<QToolButton*>(w)) return w->width() - 2;
  return w->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
}

// A caption as it is drawn: without its mnemonic marks.
QString drawnCaption(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

}  // namespace

std::vector<std::string> textCutByItsControl(QWidget& root) {
  std::vector<std::string> cut;
  for (QWidget* w : root.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&root) || w->objectName().startsWith(QStringLiteral("qt_"))) continue;
    auto* label = qobject_cast<QLabel*>(w);
    auto* button = qobject_cast<QAbstractButton*>(w);
    // A label that wraps, a picture or rich text takes the width it is given.
    if (label && (label->wordWrap() || !label->pixmap().isNull() || Qt::mightBeRichText(label->text())))
      continue;
    // A tool button that shows its icon alone draws no caption.
    if (auto* tool = qobject_cast<QToolButton*>(w);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
      continue;
    // A label shows the mnemonic of the control it names underlined.
    const QString caption = label    ? (label->buddy() ? drawnCaption(label->text()) : label->text())
                            : button ? drawnCaption(button->text())
                                     : QString();
    if (caption.isEmpty()) continue;
    int needed = 0;
    for (const QString& line : caption.split(QLatin1Char('\n')))
      needed = std::max(needed, w->fontMetrics().horizontalAdvance(line));
    if (needed > captionRoom(w))
      cut.push_back(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" +
                    caption.toStdString() + "\" needs " + std::to_string(needed) + " of " +
                    std::to_string(captionRoom(w)));
  }
  return cut;
}

document::LabelDocument whiteLabel() {
  document::LabelDocument d;
  d.labelPage.width = 100;
  d.labelPage.height = 60;
  d.labelPage.backgroundColour = 0xFFFFFF;
  d.labelPage.texture = 1;  // 无底纹: the page is filled with its colour
  d.zoomFactor = 1;
  return d;
}

document::LayerEntry outlinedObject(document::ObjectType type, document::DocPoint a, document::DocPoint b,
                                    const char* name, int locked) {
  document::LayerEntry e;
  e.name = platform::gbk(name);
  e.locked = locked;
  e.object.setKind(type);
  e.object.points = {a, b};
  if (auto* r = e.object.recordIf<document::ObjectType::Rectangle>())
    *r = {1, 0.3f, 0x000000, document::kNoColour, document::kHatchNone, 0, 0, 0, 0};
  if (auto* c = e.object.recordIf<document::ObjectType::Circle>())
    *c = {1, 0.3f, 0x800000, document::kNoColour, document::kHatchNone, 0};
  if (auto* l = e.object.recordIf<document::ObjectType::Line>()) *l = {1, 0.3f, 0x000080, 0, 0, 0};
  return e;
}

void FrameTest::TearDown() { app::setMainWindow(nullptr); }

}  // namespace qb::apptest
