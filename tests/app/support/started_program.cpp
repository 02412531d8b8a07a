#include "support/started_program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/frame/frame.h"
#include "support/app_fixture.h"

namespace qb::apptest {

StartedProgram::StartedProgram(std::vector<std::string> args) {
  ensureApplication();
  start_ = std::make_unique<app::DesignerStart>(std::move(args));
  // The new-label window of a plain start is modal: it is answered from the
  // event loop it runs.
  QTimer answerNewLabel;
  QObject::connect(&answerNewLabel, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->windowTitle() != QStringLiteral("新建标签")) return;
    if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("确认"))) QTest::mouseClick(ok, Qt::LeftButton);
  });
  answerNewLabel.start(20);
  start_->begin();
  const bool started =
      QTest::qWaitFor([this] { return start_->window() != nullptr && !app::frameState().startingUp; }, 20000);
  EXPECT_TRUE(started) << "the main window did not come up";
}

StartedProgram::~StartedProgram() {
  start_.reset();
  app::setMainWindow(nullptr);
}

app::MainWindow* StartedProgram::window() const { return start_->window(); }

}  // namespace qb::apptest
