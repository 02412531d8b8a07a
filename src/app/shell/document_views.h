#pragma once
// The main window's side of a label read from a file or restored from an
// undo step: what the refresh after loading and the undo history ask of the
// views. Views that do not exist yet (the object combo, the property
// groups) are left to their owners and do nothing.
#include <optional>

#include "app/frame/frame.h"
#include "app/frame/frame_views.h"
#include "app/frame/main_window_names.h"
#include "platform/ui/control_names.h"

namespace qb::app {

class MainWindow;

class DocumentViews : public FrameViews {
 public:
  explicit DocumentViews(MainWindow& window) : window_(window) {}

  // LoadRefreshTargets
  void setPaperSize(float width, float height) override;
  void centreLabelOnCanvas() override;
  void updateScrollFactors() override;
  void refillDataSourceCombos() override;
  void repairSourceBindings() override;
  void scrollToBars() override;
  void redrawCanvas() override;
  void selectLabelPageItem() override;
  void showLabelPageInPanel() override;
  void setCaption(const std::string& caption) override;
  void focusCanvas() override;
  void suppressControlEvents(bool on) override;
  void showLabelTip(const std::string& workName, const std::string& description) override;
  void showPositionReadout() override;
  void showSelectionInPanel() override;
  void enterSelectingMode() override;

  // UndoView
  void showUndoEnabled() override { showButtonPicture(main_window::工具条_撤消, true); }
  void showUndoDisabled() override { showButtonPicture(main_window::工具条_撤消, false); }
  void showRedoEnabled() override { showButtonPicture(main_window::工具条_重做, true); }
  void showRedoDisabled() override { showButtonPicture(main_window::工具条_重做, false); }
  void refreshAfterRestore() override;
  // 工具条_粘贴: the enabled look after a cut or copy, the disabled look
  // once the clipboard is emptied.
  void showPasteButtonLook(bool enabledLook) override {
    showButtonPicture(main_window::工具条_粘贴, enabledLook);
  }
  void clearObjectCombo() override;
  void addObjectComboItem(const std::string& text) override;
  void insertObjectComboItemFirst(const std::string& text) override;
  void enableObjectCombo() override;
  void setObjectComboRedraw(bool allowed) override;
  void selectObjectComboItem(const std::string& text) override;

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
