#pragma once
// The main window's views of the document: what the undo history, the
// refresh after a label is read, the new label, the editing operations, the
// canvas's gestures and the commands tell the views, shown on the window's canvas, object combo 图层组合框,
// property panel, caption, readouts and toolbar.
#include <optional>

#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "document/document_views.h"
#include "platform/ui/control_names.h"

namespace qb::app {

class MainWindow;

class DocumentViews final : public document::DocumentViews {
 public:
  explicit DocumentViews(MainWindow& window) : window_(window) {}

  void paperChanged(float width, float height) override;
  void labelPlaced() override;
  void viewRecentred() override;
  void documentChanged() override;
  void documentEdited() override;
  void dataSourcesChanged() override;
  void dataSourcesRead() override;
  void objectListReplaced(const std::vector<document::LayerEntry>& objects) override;
  void objectListChanged() override;
  void currentObjectChanged(const document::LayerEntry* current) override;
  void labelPageChanged() override;
  void selectionChanged() override;
  void selectionFontChanged() override;
  void positionChanged() override;
  void sizeChanged() override;
  void gestureEnded() override;
  void pointerShapeChanged(int cursorCode) override;
  void focusCanvas() override;
  void captionChanged(const std::string& caption) override;
  void refreshing(bool on) override;
  void historyStepsChanged(bool canUndo, bool canRedo) override;
  void historyStepBegun() override;
  void historyStepEnded() override;
  void documentRestored() override;
  // The tip is a modal window: none is open while a label is being opened.
  bool labelTipOpen() const override { return false; }
  void labelTipAsked(const std::string& workName, const std::string& description) override;

  // 工具条_粘贴: the enabled look after a cut or copy, the disabled look
  // once the clipboard is emptied.
  void showPasteButtonLook(bool enabledLook) { showButtonPicture(main_window::工具条_粘贴, enabledLook); }

 private:
  // The button stays enabled; only its picture shows whether a step can be taken.
  void showButtonPicture(platform::ControlName buttonName, bool enabledLook);

  MainWindow& window_;
  std::optional<SuppressControlEvents> suppressed_;
};

// Whether the toolbar button's picture has the enabled look (tests, and the
// views themselves).
bool buttonShowsEnabled(const MainWindow& window, platform::ControlName buttonName);

}  // namespace qb::app
