#pragma once
// The real main window over an empty program folder, with the dialogs
// answered from a script, and the label files a user would find on disk:
// the fixture of the tests of opening, saving, closing and the recent-file
// list.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/main_window.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/app_fixture.h"

namespace qb::apptest {

// Scripted dialogs that also note, at every file dialog and input box,
// whether an open of a label file was under way (the canvas's
// openingLabelFile flag).
class OpeningWatchDialogs : public platform::ScriptedDialogs {
 public:
  std::optional<QString> chooseFile(const platform::FileRequest& request) override;
  std::optional<QString> input(const platform::InputRequest& request) override;
  std::vector<int> flagsSeen;
};

class LabelFileWindowTest : public FrameTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new main window over a fresh frame and program folder, the script
  // emptied.
  void startFresh();

  // A label of the given width (30 mm high) written by the codec.
  std::string writeLabel(const std::string& name, float width, const std::string& password = {});
  // The width stored in the file, read back by the codec.
  float widthOnDisk(std::string path);
  // 打开 with the path chosen in its dialog.
  void openThroughCommand(const std::string& path);
  // One edit the way the frame records it: the change, then its snapshot.
  void editWidth(float width);
  document::LabelDocument& document();

  std::filesystem::path folder;
  OpeningWatchDialogs dialogs;
  platform::DialogsScope scope{dialogs};
  std::unique_ptr<app::MainWindow> window;
};

}  // namespace qb::apptest
