#include "support/started_designer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/print_windows/print_service.h"
#include "app/shell/menu_commands.h"
#include "file/label_file_writer.h"
#include "platform/text.h"

namespace qb::apptest {
namespace {

// How long a modal window may take to come up; long enough for a loaded
// machine (the wait ends as soon as the window is there).
constexpr qint64 kModalDeadlineMs = 30000;

// A caption as read, without its mnemonic ("确定(&O)" is 确定) and dots.
QString plainCaption(QString caption) {
  caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  return caption.remove('&').remove(QStringLiteral("...")).trimmed();
}

}  // namespace

void whenModalWindowOpens(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  auto* waited = new QElapsedTimer;
  waited->start();
  QObject::connect(poll, &QTimer::timeout, [poll, waited, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && waited->elapsed() < kModalDeadlineMs) return;
    poll->stop();
    poll->deleteLater();
    delete waited;
    if (modal) act(modal);
  });
  poll->start(10);
}

QAbstractButton* buttonCaptioned(QWidget* window, const QString& caption) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (plainCaption(b->text()) == caption && b->isEnabled() && b->isVisibleTo(window)) return b;
  return nullptr;
}

void answerNextModalWindow(const QString& caption) {
  whenModalWindowOpens([caption](QWidget* modal) {
    if (QAbstractButton* button = buttonCaptioned(modal, caption)) button->click();
  });
}

void StartedDesignerTest::TearDown() {
  StartedProgramTest::TearDown();
  app::installPrintService(app::programDesigner(), nullptr);
}

void openLabelFile(StartedProgram& program, document::LabelDocument label, const char* fileName) {
  const std::string path = (program.folder() / fileName).string();
  ASSERT_TRUE(file::saveLabelFile(path, label));
  program.dialogs().answerFile(platform::toQString(path));
  app::commands().run(app::Command::openLabelCommand);
  QApplication::processEvents();
  const document::LabelDocument& opened = app::labelDocument();
  ASSERT_EQ(opened.documentOpen, 1);
  ASSERT_EQ(opened.currentFilePath, path);
}

void StartedDesignerTest::openLabel(document::LabelDocument label, const char* fileName) {
  openLabelFile(*program, std::move(label), fileName);
}

void StartedDesignerTest::resizeWindow(QSize size) {
  window().setWindowState(Qt::WindowNoState);
  window().resize(size);
  QApplication::processEvents();
  window().relayoutMainWindow();
  QApplication::processEvents();
}

}  // namespace qb::apptest
