#pragma once
// The property panel's control events: each normalises what was typed,
// enables or disables the controls that depend on it and hands the change
// to the apply operation of its group.
#include <QString>
#include <string>

namespace qb::editor {

class CanvasEditor;
class ObjectPropertyEditor;

class PanelEvents {
 public:
  PanelEvents(CanvasEditor& editor, ObjectPropertyEditor& properties) : editor_(editor), properties_(properties) {}

  // A combo's item chosen by the user.
  void itemSelected(const std::string& control);
  // A spinner's up (+1) or down (−1) button.
  void spinner(const std::string& control, int direction);
  // Enter in an edit box or a combo's edit box.
  void enterKey(const std::string& control);
  void clicked(const std::string& control);
  void colourChanged(const std::string& control);
  void textChanged(const std::string& control);
  // A toolbar's button, by position from 0.
  void toolbarButton(const std::string& toolbar, int button);

  // Raised while the picture toolbar works, so that the lost-focus handlers
  // of the total-size boxes do not apply a size a second time.
  bool suppressSizeBoxApply = false;

 private:
  bool widthBox(const std::string& control, int direction, bool spun);
  void applyPage(const std::string& prefix);
  void penRule(const std::string& prefix);
  void hatchRule(const std::string& prefix);
  bool labelPageEvent(const std::string& control);
  void replacePicture();
  void textFontSizeEntered();
  void bearerBarsClicked();

  CanvasEditor& editor_;
  ObjectPropertyEditor& properties_;
};

// The filter of the picture file dialog 图片对话框.
QString pictureFileFilter();

}  // namespace qb::editor
