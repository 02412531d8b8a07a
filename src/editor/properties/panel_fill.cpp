/*
 * Writes the current object, or the label when no object is current, into the property panel.
 * fillPropertyPanel leads: it suppresses control events, copies the object's entry, fills the size
 * frame, brings the property tab forward and then shows either the locked page or the page for the
 * type code it was given. The page fills read that copy, so the suppression and the copy must come
 * before them. The two functions at the end fill the combos that pick a data source and one of its
 * fields, turning the document's GBK names into Qt text.
 */
#include "editor/properties/panel_fill.h"

#include <cmath>

#include "data/sources/source_lists.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/label_page_bindings.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"
#include "platform/ui/control_events.h"

namespace qb::editor {
namespace {

using document::ObjectType;

// The order is the mapping: the radio of source kind k stands at index k - 1, so an entry moved or
// inserted here shifts the kinds after it.
const platform::ControlName kSourceKindRadios[] = {
    panel::数据源1_文本单选框,  panel::数据源2_Excel表格选框,   panel::数据源3_Access单选框,
    panel::数据源4_MySQL单选框, panel::数据源5_SQLServer单选框, panel::数据源6_edb单选框,
    panel::数据源7_dbf单选框,   panel::数据源8_oracle单选框,    panel::数据源9_Sqlite单选框,
    panel::数据源10_DB2单选框,  panel::数据源11_自定义单选框};

}  // namespace

// A page already in front is not set again.
void CanvasEditor::showPage(int page) {
  if (controls_->currentIndex(main_window::选择夹2) != page)
    controls_->setCurrentIndex(main_window::选择夹2, page);
}

void CanvasEditor::fillSizeFrame(int type, const document::LayerEntry& shown) {
  PanelControls& c = *controls_;
  const document::LabelObject& o = shown.object;
  // A data source has no size to show, so the whole frame is hidden.
  if (type == document::typeCode(document::ObjectType::DataSource)) {
    c.setVisible(main_window::属性_总底, false);
    return;
  }
  // The frame may still be hidden from a data source or a locked object selected before.
  c.setVisible(main_window::属性_总底, true);
  if (type < 1) return;
  // Points are held in hundredths of the unit shown, and the two corners may lie in either order:
  // x values of 1500 and 500 show a width of 10.00.
  c.setText(main_window::属性_总宽框, fixedText(std::fabs(o.points[1].x - o.points[0].x) / 100.0, 2));
  c.setText(main_window::属性_总高框, fixedText(std::fabs(o.points[1].y - o.points[0].y) / 100.0, 2));
  // Both boxes are enabled before the 2D code case below, because an earlier 2D code may have left
  // one of them disabled.
  c.setEnabled(main_window::属性_总宽框, true);
  c.setEnabled(main_window::属性_总高框, true);
  if (type == document::typeCode(document::ObjectType::Code2D)) {
    // A 2D code leaves one side open to typing: the width when its rotation is 0 or 180, the
    // height at any other rotation.
    int rotation = o.code2d().rotation;
    c.setEnabled(rotation == 0 || rotation == 180 ? main_window::属性_总高框 : main_window::属性_总宽框,
                 false);
  }
}

void CanvasEditor::bringPropertyTabForward(int type) {
  PanelControls& c = *controls_;
  int tab = c.currentIndex(main_window::总选择夹);
  // The tab stays where it is for the guide tool, when tab 0 is already in front, and while a
  // template is being opened. A data source also leaves tab 1 in front.
  if (type == render::kGuideTool || tab == 0 || views_->openingTemplate()) return;
  if (type == document::typeCode(document::ObjectType::DataSource) && tab == 1) return;
  // The picture library stays in front.
  if (tab != 3) c.setCurrentIndex(main_window::总选择夹, 0);
}

void CanvasEditor::fillDataSourcePage(const document::LabelObject& object) {
  PanelControls& c = *controls_;
  // All radios are cleared first so that just one ends up checked. A kind outside 1 to 11 falls
  // back to the first: kind 3 checks index 2, while kinds 0 and 12 check index 0.
  for (platform::ControlName radio : kSourceKindRadios) c.setChecked(radio, false);
  int kind = object.dataSource().kind;
  c.setChecked(kSourceKindRadios[kind >= 1 && kind <= 11 ? kind - 1 : 0], true);
}

// The object kinds listed here have their page at type + 1, so a line, type 1, opens page 2. The
// type must be that of the object shown, since branches such as fillDataSourcePage read the data
// of that kind.
void CanvasEditor::fillPage(int type, const document::LayerEntry& shown) {
  const document::LabelObject& o = shown.object;
  switch (type) {
    case document::typeCode(document::ObjectType::Line):
    case document::typeCode(document::ObjectType::Circle):
    case document::typeCode(document::ObjectType::Rectangle):
    case document::typeCode(document::ObjectType::FilledRectangle):
    case document::typeCode(document::ObjectType::Diamond):
    case document::typeCode(document::ObjectType::Curve):
    case document::typeCode(document::ObjectType::Polygon):
      showPage(type + 1);
      fillShapePage(*controls_, o);
      return;
    case document::typeCode(document::ObjectType::Paragraph):
      showPage(type + 1);
      fillParagraphPage(*this, o);
      return;
    case document::typeCode(document::ObjectType::Picture):
      showPage(type + 1);
      fillPicturePage(*this, o);
      return;
    case document::typeCode(document::ObjectType::Barcode):
      showPage(type + 1);
      fillBarcodePage(*this, o);
      return;
    case document::typeCode(document::ObjectType::DataSource):
      showPage(type + 1);
      fillDataSourcePage(o);
      return;
    case document::typeCode(document::ObjectType::Text):
      showPage(type + 1);
      fillTextPage(*this, o);
      return;
    case document::typeCode(document::ObjectType::Code2D):
      showPage(type + 1);
      fillCode2DPage(*this, o);
      return;
    default:
      // Tables, guide lines and anything else show the label page.
      showPage(kLabelPage);
      // The colours come from the label, not from the object shown.
      fillLabelPageColours(*controls_, document_.labelPage);
      return;
  }
}

void CanvasEditor::fillPropertyPanel(int type) {
  if (!controls_) return;
  documentViews_->selectionFontChanged();
  // Holds until the function returns, on every path. Without it the writes below could pass for
  // the user's own input and be applied to the document.
  platform::SuppressControlEvents suppressed;
  PanelControls& c = *controls_;
  int n = document_.currentObject;
  // With no current object the size boxes show the label's size, and both are enabled in case a 2D
  // code had disabled one. The page in front is not changed; the background controls are filled
  // only if the label page is already showing.
  if (n < 1 || n > int(document_.objectList.size())) {
    c.setEnabled(main_window::属性_总宽框, true);
    c.setEnabled(main_window::属性_总高框, true);
    fillBindings(c, labelSizeBindings(), document_.labelPage);
    if (c.currentIndex(main_window::选择夹2) == kLabelPage) fillLabelPageColours(c, document_.labelPage);
    return;
  }
  // Every value is read from a working copy; the fill never writes the document.
  const document::LayerEntry shown = document_.objectList[size_t(n - 1)];
  // Type 0 leaves the drag corners as they were before the call.
  if (type != 0) {
    dragX1 = shown.object.points[0].x;
    dragY1 = shown.object.points[0].y;
    dragX2 = shown.object.points[1].x;
    dragY2 = shown.object.points[1].y;
  }
  fillSizeFrame(type, shown);
  bringPropertyTabForward(type);
  // An object counts as locked here only with a password; one locked without a password still
  // shows its normal page. The frame has to be hidden after fillSizeFrame, which makes it visible.
  if (shown.locked == 1 && !shown.lockPassword.empty()) {
    c.setVisible(main_window::属性_总底, false);
    showPage(kLockedPage);
  } else {
    fillPage(type, shown);
  }
  if (shown.object.objectType() == ObjectType::Line) {
    // Unlike the size boxes, a line's extents keep their sign, which holds its direction: corners
    // at x 500 and then 200 give -3.0.
    lineExtentX = float(platform::roundHalfAway((dragX2 - dragX1) / 100.0, 2));
    lineExtentY = float(platform::roundHalfAway((dragY2 - dragY1) / 100.0, 2));
  }
}

// The combo is emptied before the source is looked up, so an unknown name leaves it enabled but
// without items, not with the fields of the source before.
bool fillFieldCombo(CanvasEditor& editor, const std::string& sourceName, platform::ControlName fieldCombo) {
  PanelControls& c = editor.controls();
  c.clearItems(fieldCombo);
  c.setEnabled(fieldCombo, true);
  const document::LayerEntry* source = nullptr;
  for (const document::LayerEntry& entry : editor.document().objectList)
    if (entry.name == sourceName) {
      // When several objects share the name, the first in the list supplies the fields.
      source = &entry;
      break;
    }
  if (!source) return false;
  // Item k stands for chosen field k + 1: every chosen field is listed.
  const auto& names = source->object.dataSource().fieldNames;
  for (size_t i = 0; i < names.size(); ++i) c.addItem(fieldCombo, fromGbk(names[i]), int(i + 1));
  return true;
}

void fillSourceCombos(CanvasEditor& editor, platform::ControlName sourceCombo,
                      platform::ControlName fieldCombo, const std::string& sourceName,
                      const std::string& fieldName) {
  PanelControls& c = editor.controls();
  const document::LabelDocument& doc = editor.document();
  // The sources are listed only into an empty combo. Code that adds, removes or renames a source
  // has to clear the combo for the new list to appear.
  if (c.count(sourceCombo) == 0)
    for (const data::PickerItem& item : data::sourcePickerItems(doc))
      c.addItem(sourceCombo, fromGbk(item.text), item.value);
  selectComboItemByText(c, sourceCombo, fromGbk(sourceName));
  // The field can be selected only once its source's fields are listed; when the source is not
  // found, no selection is tried.
  if (fillFieldCombo(editor, sourceName, fieldCombo))
    selectComboItemByText(c, fieldCombo, fromGbk(fieldName));
}

}  // namespace qb::editor
