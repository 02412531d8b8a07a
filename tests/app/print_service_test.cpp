// The frame's print commands and new-label defaults served by the print engine.
#include "app/print_windows/print_service.h"

#include <gtest/gtest.h>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/services.h"
#include "app/language/translation.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "document/label_document.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "print/run/print_run.h"
#include "support/app_fixture.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class PrintServiceTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    app::installPrinting(app::programDesigner(), app::mainWindowSource());
  }
  void TearDown() override {
    app::installPrintService(app::programDesigner(), nullptr);
    app::programDesigner().printRun().setMissingPictureSink({});
    FrameTest::TearDown();
  }
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
};

}  // namespace

TEST_F(PrintServiceTest, InstallsPrintCommands) {
  ASSERT_NE(app::services().print, nullptr);
  for (const app::Command command : {app::Command::printCommand, app::Command::runPrintButton})
    EXPECT_TRUE(app::commands().has(command)) << app::commandName(command);
}

TEST_F(PrintServiceTest, RefusalIsShownAndNothingPrinted) {
  auto& document = qb::app::labelDocument();
  document.labelSettings.printerKind = 1;
  document.labelSettings.orientation = 1;
  document.labelSettings.printPageNumbers = 1;
  qb::render::DesignContext& design = qb::app::programDesigner().design();
  EXPECT_FALSE(app::services().print->runPrintOrPreview(design, app::PrintRequest{}));
  ASSERT_EQ(dialogs.messageTexts().size(), 1u);
  EXPECT_EQ(dialogs.messageTexts()[0], u("不支持标签横向的<页眉、页码>打印！"));
  EXPECT_EQ(dialogs.messages()[0].icon, qb::platform::MessageIcon::Exclamation);
  // The preview is refused the same way, before any window opens.
  app::PrintRequest preview;
  preview.print = false;
  EXPECT_FALSE(app::services().print->runPrintOrPreview(design, preview));
  ASSERT_EQ(dialogs.messageTexts().size(), 2u);
  EXPECT_EQ(dialogs.messageTexts()[1], u("不支持标签横向的<页眉、页码>打印！"));
}

TEST_F(PrintServiceTest, MissingPictureIsAStopMessageWithThePathUnchanged) {
  const std::string path = qb::platform::gbk("/标签/图片/a.png");
  // The run's message, as a picture that is missing reports it.
  app::Designer& designer = app::programDesigner();
  auto report = [&] {
    designer.printRun().resetPrintRun(designer.design());
    designer.printRun().pictureRun().report(path);
  };
  report();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].icon, qb::platform::MessageIcon::Stop);
  EXPECT_EQ(dialogs.messages()[0].title, u("Quilbar:"));
  EXPECT_EQ(dialogs.messages()[0].text,
            u("读取“/标签/图片/a.png”图片失败！\r\n请检查图片连接文件是否存在！"));
  // In traditional Chinese the fixed pieces turn, the path stays as stored.
  app::setUpUiLanguage(1);
  report();
  app::setUpUiLanguage(0);
  ASSERT_EQ(dialogs.messages().size(), 2u);
  EXPECT_TRUE(dialogs.messages()[1].text.startsWith(u("讀取“/标签/图片/a.png”圖片")))
      << dialogs.messages()[1].text.toStdString();
}

TEST_F(PrintServiceTest, WhatCannotBePrintedShowsTheErrorIcon) {
  auto& document = qb::app::labelDocument();
  document.labelSettings.labelQuantity = -2;
  qb::render::DesignContext& design = qb::app::programDesigner().design();
  EXPECT_FALSE(app::services().print->runPrintOrPreview(design, app::PrintRequest{}));
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messageTexts()[0], u("打印数量无效！"));
  EXPECT_EQ(dialogs.messages()[0].icon, qb::platform::MessageIcon::Stop);
}
