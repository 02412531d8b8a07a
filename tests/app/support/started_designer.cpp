#include "support/started_designer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "app/frame.h"
#include "app/menu_commands.h"
#include "app/new_label_commands.h"
#include "app/print_service.h"
#include "app/startup.h"
#include "app/tooltip_window.h"

namespace qb::apptest {
namespace {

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
    if (!modal && waited->elapsed() < 5000) return;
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

void StartedDesignerTest::SetUp() {
  FrameTest::SetUp();
  folder = freshProgramFolder();
  app::installPrinting();
  app::installNewLabelCommands();
  window = std::make_unique<app::MainWindow>(nullptr, app::MainWindow::Contents::Whole);
  answerNextModalWindow(QString::fromUtf8("确定"));
  ASSERT_FALSE(app::mainWindowCreated(*window, {}).has_value());
  QApplication::processEvents();
  ASSERT_EQ(doc().documentOpen, 1) << "the start's 新建标签 window made no label";
}

void StartedDesignerTest::TearDown() {
  CanvasWindowTest::TearDown();
  app::paletteTooltip().destroy();
  app::hintTooltip().destroy();
  app::installPrintService(nullptr);
}

void StartedDesignerTest::resizeWindow(QSize size) {
  window->setWindowState(Qt::WindowNoState);
  window->resize(size);
  QApplication::processEvents();
  window->relayoutMainWindow();
  QApplication::processEvents();
}

}  // namespace qb::apptest
