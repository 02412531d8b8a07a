// What a screen reader and a user's eye meet in every window the designer
// the program starts opens from its menus and panel buttons, with a text, an
// EAN-13, a QR Code and a data source drawn with the mouse: each control is
// read by its caption (never blank, never its internal name, never a single
// sign), and no caption is wider than its label or button shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/command_registry.h"
#include "document/data_source_def.h"
#include "document/label_object.h"
#include "render/canvas/editing_state.h"
#include "support/app_fixture.h"
#include "support/started_designer.h"

namespace qb::apptest {
namespace {

using app::Command;
using document::ObjectType;

struct WindowFaults {
  std::string title;
  std::vector<std::string> unnamed;
  std::vector<std::string> cut;
};

class WindowReadingsTest : public StartedDesignerTest {
 protected:
  // Draws one object of `type` with the mouse and leaves it current.
  void draw(ObjectType type, int x1, int y1, int x2, int y2) {
    chooseTool(render::drawTool(type));
    drag(at(x1, y1), at(x2, y2));
    QApplication::processEvents();
  }
  // Runs `command` and reads the modal window it opens, then closes it.
  WindowFaults readModal(Command command, int argument = 0) {
    WindowFaults faults;
    whenModalWindowOpens([&faults](QWidget* modal) {
      QApplication::processEvents();
      faults = {modal->windowTitle().toStdString(), controlsWithoutAccessibleName(*modal),
                textCutByItsControl(*modal)};
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    EXPECT_TRUE(app::commands().run(command, argument)) << app::commandName(command);
    QApplication::processEvents();
    return faults;
  }
  void expectReadable(const std::vector<std::pair<Command, int>>& commands) {
    for (const auto& [command, argument] : commands) {
      const WindowFaults faults = readModal(command, argument);
      SCOPED_TRACE(std::string(app::commandName(command)) + " " + std::to_string(argument) + ": " +
                   faults.title);
      EXPECT_FALSE(faults.title.empty()) << "no window opened";
      EXPECT_EQ(faults.unnamed, std::vector<std::string>{});
      EXPECT_EQ(faults.cut, std::vector<std::string>{});
    }
  }
};

TEST_F(WindowReadingsTest, TheMainWindowAndTheWindowsOfTheLabelReadByTheirCaptions) {
  EXPECT_EQ(controlsWithoutAccessibleName(window()), std::vector<std::string>{});
  EXPECT_EQ(textCutByItsControl(window()), std::vector<std::string>{});
  expectReadable({{Command::newLabelCommand, 0},
                  {Command::openLabelPropertiesWindow, 0},
                  {Command::onPrintSettingsMenu, 0},
                  {Command::onPrintPreviewMenu, 0},
                  {Command::openPrintToImageWindow, 0},
                  {Command::openSettingsWindow, 0},
                  {Command::openPasswordWindow, 0},
                  {Command::openAboutWindow, 0},
                  {Command::openBatchCompileWindow, 0},
                  {Command::openPictureFileNameTool, 0},
                  {Command::openInterfaceVariablesWindow, 0}});
}

TEST_F(WindowReadingsTest, TheWindowsOfATextReadByTheirCaptions) {
  draw(ObjectType::Text, 500, 500, 3000, 1200);
  expectReadable({{Command::openFontPropertiesWindow, 0},
                  {Command::openDataProcessingWindow, 0},
                  {Command::openCharacterGroupingWindow, 0},
                  {Command::openMultiColourTextWindow, 0},
                  {Command::openAffixWindow, 0}});
}

TEST_F(WindowReadingsTest, TheWindowsOfACodeReadByTheirCaptions) {
  draw(ObjectType::Barcode, 500, 500, 4000, 2500);
  expectReadable({{Command::openBarcodeInputAssistant, 0},
                  {Command::openLinearControlSymbolWindow, 0},
                  {Command::openBarcodeAdvancedSettingsWindow, 0},
                  {Command::openBearerBarSettingsWindow, 0},
                  {Command::openAddOnSettingsWindow, 0},
                  {Command::openLayerAliasWindow, 0},
                  {Command::openBatchBarcodeExportWindow, 0}});
  draw(ObjectType::Code2D, 4500, 500, 6500, 2500);
  expectReadable({{Command::openCode2DInputAssistant, 0},
                  {Command::openCode2DControlSymbolWindow, 0},
                  {Command::openCode2DTextSettingsWindow, 0},
                  {Command::openMultiColourCodeWindow, 0}});
}

// Every kind's data-source window, for a data source drawn on the label.
TEST_F(WindowReadingsTest, EveryDataSourceWindowReadsByItsCaptions) {
  draw(ObjectType::DataSource, 1000, 1000, 1600, 1600);
  std::vector<std::pair<Command, int>> kinds;
  for (int kind = int(document::DataSourceKind::TextFile); kind <= int(document::DataSourceKind::Custom);
       ++kind)
    kinds.push_back({Command::openDataSourceWindow, kind});
  expectReadable(kinds);
}

}  // namespace
}  // namespace qb::apptest
