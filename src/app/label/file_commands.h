#pragma once
// The commands of the 标签 menu that read, start, store and close labels,
// and the steps every open of a label shares.
#include <functional>
#include <optional>
#include <string>

#include "app/frame/frame_window.h"
#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "render/design_context.h"

namespace qb::app {

class Designer;
class FrameWindow;

// The text after the last "." of a path, in small letters ("" without a dot).
std::string fileExtensionLower(const std::string& path);

// Reads the label file into `into` with the program's prompts, fonts and
// quantity check; false when it did not open (the codec has shown why).
// `path` gets ".qbx" when it lacks it.
bool openLabelWithCodecInto(std::string& path, document::LabelDocument& into);

struct StartupHooks {
  // Opens a label file into the designer's document (asking for its
  // password when it has one); false when it did not open.
  // openLabelWithCodecInto by default.
  std::function<bool(std::string& path, document::LabelDocument& into)> openLabel;
};
StartupHooks& startupHooks();

// How the program reads labels: its prompts and messages, translation,
// installed fonts, the quantity check and the printer's resolution.
file::OpenOptions frameOpenOptions();

// What follows the reading of a label file: the driver its settings ask
// for, in the designer's design (recorded, nothing asked, no module width
// changed).
void checkDriverOfOpenedLabel(Designer& designer);

// fileOpenInProgress of the designer for one scope: while a command opens
// a label file the design canvas's mouse handlers take no undo snapshot.
// Puts back the value it found, so that openings may nest.
class LabelFileOpening {
 public:
  explicit LabelFileOpening(Designer& designer);
  ~LabelFileOpening();
  LabelFileOpening(const LabelFileOpening&) = delete;
  LabelFileOpening& operator=(const LabelFileOpening&) = delete;

 private:
  Designer& designer_;
  int previous_;
};

// The steps after a good open that depend on who opened the label.
struct OpenedLabelSteps {
  // The path goes to the top of the recent-file list (an entry of that list
  // was moved there before the open).
  bool addToRecentFiles = true;
  // The canvas goes back to the pointer tool (a recent file keeps the tool
  // the user had chosen).
  bool pointerTool = true;
};

// Opens a label into the window's designer through the start-up's open
// hook, then what follows a good open: path, refresh of the views, fresh
// history, recent list, caption, focus and the label tip. False when the
// label did not open.
bool openLabelAndShow(FrameWindow& window, std::string path, const OpenedLabelSteps& steps = {});
// What follows a good open of `path` into the window's document (the
// second half of openLabelAndShow, for labels read into a document of
// their own first).
void showOpenedLabel(FrameWindow& window, const std::string& path, const OpenedLabelSteps& steps = {});
// The same for a chosen file (after the save question), the open label's
// own file too: it is read again, its unsaved changes given up.
bool openChosenLabel(FrameWindow& window, const std::string& path);

// The file dialog of 打开: a label file, "qbx" given to a name typed without
// extension; nothing when it was cancelled.
std::optional<std::string> chooseLabelFile();
// Asks to save the window's label when it is modified, then lets the user
// choose a label file; nothing when either was cancelled.
std::optional<std::string> chooseLabelToOpen(FrameWindow& window);
// 打开: asks to save, lets the user choose a label file and opens it.
void openLabelCommand(FrameWindow* frame);
// 保存: stores the label at its path (asking one when it has none).
void saveLabelCommand(FrameWindow* frame);

// 另存为...: the chosen path becomes the path of `document` only when the
// save succeeds; the main window `window`, when there is one, shows it.
bool saveAsCommand(document::LabelDocument& document, FrameWindow* window);

// Registers the 标签 menu's open, save, save as, close, recent files and 退出
// over the designer (新建 is the new-label window's: new_label_commands.h).
void registerFileCommands(Designer& designer, const FrameWindowSource& frame);

}  // namespace qb::app
