#pragma once
// A headless property panel for the logic tests: every control of the page
// tables (and the frame controls the fill writes) as plain state, plus
// recording views and an in-place editor without a window.
#include <QRect>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/panel/panel_controls.h"
#include "render/canvas/label_page_change.h"
#include "support/quiet_document_views.h"

namespace qb::editortest {

struct ControlState {
  QString text;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  int index = -1;
  std::vector<std::pair<QString, int>> items;
  std::int32_t colour = 0;
  std::int32_t textColour = 0;
  std::map<int, bool> buttons;
  editor::EditRules rules;
  bool tabs = false;
  bool editable = false;
};

class PanelModel : public editor::PanelControls {
 public:
  PanelModel();

  ControlState& state(platform::ControlName name);
  const ControlState& state(platform::ControlName name) const;
  // Called for every text written, as the run time raises text-changed.
  std::function<void(platform::ControlName)> onTextChanged;
  // The control that last got the focus.
  platform::ControlName focused;

  bool has(platform::ControlName name) const override;
  QString text(platform::ControlName name) const override;
  void setText(platform::ControlName name, const QString& text) override;
  bool checked(platform::ControlName name) const override { return state(name).checked; }
  void setChecked(platform::ControlName name, bool on) override { state(name).checked = on; }
  bool enabled(platform::ControlName name) const override { return state(name).enabled; }
  void setEnabled(platform::ControlName name, bool on) override { state(name).enabled = on; }
  bool visible(platform::ControlName name) const override { return state(name).visible; }
  void setVisible(platform::ControlName name, bool on) override { state(name).visible = on; }
  int currentIndex(platform::ControlName name) const override { return state(name).index; }
  void setCurrentIndex(platform::ControlName name, int index) override;
  int count(platform::ControlName name) const override { return int(state(name).items.size()); }
  QString itemText(platform::ControlName name, int index) const override;
  int itemValue(platform::ControlName name, int index) const override;
  void clearItems(platform::ControlName name) override;
  void addItem(platform::ControlName name, const QString& text, int value) override;
  void removeItem(platform::ControlName name, int index) override;
  std::int32_t colour(platform::ControlName name) const override { return state(name).colour; }
  void setColour(platform::ControlName name, std::int32_t rgb) override { state(name).colour = rgb; }
  void setTextColour(platform::ControlName name, std::int32_t rgb) override { state(name).textColour = rgb; }
  std::int32_t textColour(platform::ControlName name) const override { return state(name).textColour; }
  bool buttonChecked(platform::ControlName name, int button) const override;
  void setButtonChecked(platform::ControlName name, int button, bool on) override {
    state(name).buttons[button] = on;
  }
  editor::EditRules editRules(platform::ControlName name) const override { return state(name).rules; }
  void setEditRules(platform::ControlName name, const editor::EditRules& rules) override {
    state(name).rules = rules;
  }
  void setFocus(platform::ControlName name) override { focused = name; }

  // One property of a control as text, for the state tables: "text",
  // "checked", "enabled", "visible", "index", "item" (the selected item's
  // text), "value" (its item value), "colour" (hex), "b0".."b3" (toolbar
  // buttons), "max" (maximum length), "count".
  QString property(platform::ControlName name, const std::string& property) const;

 private:
  std::map<std::string, ControlState, std::less<>> controls_;
};

// The editor's views and the document's, in one record of the calls.
class RecordingViews : public editor::EditorViews, public viewstest::QuietDocumentViews {
 public:
  int redraws = 0;
  int snapshots = 0;
  int focusToCanvas = 0;
  std::vector<std::string> calls;
  // Runs at every redraw, to look at the state an operation redraws in.
  std::function<void()> onRedraw;
  void documentChanged() override {
    ++redraws;
    calls.push_back("redraw");
    if (onRedraw) onRedraw();
  }
  void documentEdited() override {
    ++snapshots;
    calls.push_back("snapshot");
  }
  void focusCanvas() override { ++focusToCanvas; }
  // The label page's changes, as the canvas view would get them.
  std::vector<render::LabelPageChange> pageChanges;
  bool applyLabelPageChange(const render::LabelPageChange& change) override {
    pageChanges.push_back(change);
    calls.push_back("page");
    return true;
  }
  // Runs at every layout, in place of the measuring.
  std::function<void()> onRelayout;
  void relayoutTextObject(int objectIndex, int fromFontSize) override {
    calls.push_back("relayout " + std::to_string(objectIndex) + (fromFontSize != 0 ? " from size" : ""));
    if (onRelayout) onRelayout();
  }
  int sizeReadouts = 0;
  void sizeChanged() override { ++sizeReadouts; }
  bool editAfter = true;
  int toolResets = 0;
  bool editAfterDrawing() const override { return editAfter; }
  void resetToolToPointer() override { ++toolResets; }
  // Every half-width character is 20 wide, so a box 20·n wide holds n bytes.
  double measureTextWidth(const document::FontSpec&, int size, const std::string& text) override {
    return size > 0 ? 20.0 * double(text.size()) : 0;
  }
  // The rest as a bare panel without the designer around it: nothing to show,
  // no template being opened, the canvas origin at 0.
  render::DisplayValueContext displayValueContext() const override { return {}; }
  bool stepModuleSize(int, int) override { return false; }
  bool openingTemplate() const override { return false; }
  double originX() const override { return 0; }
  double originY() const override { return 0; }
};

class FakeTextEditor : public editor::InPlaceEditor {
 public:
  QString value;
  bool shown = false;
  QRect rect;
  editor::EditorFont editorFont;
  std::int32_t colour = 0;
  int alignment = 0;
  QString text() const override { return value; }
  void setText(const QString& text) override { value = text; }
  bool isShown() const override { return shown; }
  void showEditor() override { shown = true; }
  void hideEditor() override { shown = false; }
  void focusEditor() override {}
  void moveCaretToEnd() override {}
  QRect place() const override { return rect; }
  void setPlace(const QRect& r) override { rect = r; }
  editor::EditorFont font() const override { return editorFont; }
  void setFont(const editor::EditorFont& f) override { editorFont = f; }
  void setTextColour(std::int32_t rgb) override { colour = rgb; }
  void setAlignment(int a) override { alignment = a; }
};

}  // namespace qb::editortest
