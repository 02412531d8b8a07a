#pragma once
// The content group of the text page: the seven content radios and the
// boxes of the serial, date, time, data-source and input pages.
#include <functional>

#include "editor/properties/panel_events.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class CanvasEditor;

class TextContentEvents {
 public:
  // `openCombinedWindow` runs for the combined-data button.
  TextContentEvents(CanvasEditor& editor, std::function<void()> openCombinedWindow)
      : editor_(editor), openCombinedWindow_(std::move(openCombinedWindow)) {}

  // True for the events of the controls this group owns.
  bool handle(const PanelEvent& event);

 private:
  bool clicked(platform::ControlName control);
  bool itemSelected(platform::ControlName control);
  bool textChanged(platform::ControlName control);
  bool spinner(platform::ControlName control, int direction);

  void fixedRadio();
  void serialRadio();
  void dateOrTimeRadio(bool date);
  void sourceRadio();
  void inputRadio();
  void combinedRadio();
  void styleChosen();
  void alphabetTyped();
  void sourceChosen();
  void fieldChosen();
  void showSettingsPage(int page);
  void unbindCombos();
  // The content box and the combined-data button after a radio.
  void contentControls(bool contentBox, bool combinedButton);

  CanvasEditor& editor_;
  std::function<void()> openCombinedWindow_;
};

}  // namespace qb::editor
