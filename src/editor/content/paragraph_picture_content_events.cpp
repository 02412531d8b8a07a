#include "editor/content/paragraph_picture_content_events.h"

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/content/content_support.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/panel_fill.h"
#include "platform/ui/control_events.h"

namespace qb::editor {
namespace {

using ParagraphMode = document::ParagraphContentMode;

constexpr platform::ControlName kTabs = panel::段落_高级选择夹;
constexpr platform::ControlName kSourceCombo = panel::段落_数据源组合框;
constexpr platform::ControlName kFieldCombo = panel::段落_字段组合框;
constexpr platform::ControlName kPrompt = panel::段落_提示说明文字框;
constexpr platform::ControlName kMaxLength = panel::段落_限制长度文字框;
constexpr platform::ControlName kPictureSources = panel::图片_数据源组合框;
constexpr platform::ControlName kPictureFields = panel::图片_字段组合框;

enum ParagraphPage { kSourcePage = 0, kInputPage = 1 };

document::ParagraphSettings* changeableParagraph(CanvasEditor& editor) {
  document::LayerEntry* entry = changeableEntry(editor);
  if (!entry || entry->object.objectType() != document::ObjectType::Paragraph) return nullptr;
  return &entry->object.paragraph();
}

document::PictureSettings* changeablePicture(CanvasEditor& editor) {
  document::LayerEntry* entry = changeableEntry(editor);
  if (!entry || entry->object.objectType() != document::ObjectType::Picture) return nullptr;
  return &entry->object.picture();
}

bool tabsShowing(const PanelControls& c, int page) {
  return c.visible(kTabs) && c.currentIndex(kTabs) == page;
}

}  // namespace

bool ParagraphContentEvents::handle(const PanelEvent& e) {
  platform::ControlName control = e.control;
  if (e.kind == PanelEventKind::TextChanged) return textChanged(control);
  if (e.kind == PanelEventKind::Clicked) {
    if (control == panel::段落_固定单选框) {
      fixedRadio();
    } else if (control == panel::段落_数据库单选框) {
      sourceRadio();
    } else if (control == panel::段落_打印输入单选框) {
      inputRadio();
    } else {
      return false;
    }
    return true;
  }
  if (e.kind == PanelEventKind::ItemSelected) {
    if (control == kSourceCombo) {
      sourceChosen();
    } else if (control == kFieldCombo) {
      fieldChosen();
    } else {
      return false;
    }
    return true;
  }
  return false;
}

void ParagraphContentEvents::unbindCombos() {
  PanelControls& c = editor_.controls();
  c.setCurrentIndex(kSourceCombo, 0);
  c.setCurrentIndex(kFieldCombo, -1);
}

bool ParagraphContentEvents::commitOpenEditor() {
  InPlaceEditor* box = editor_.textEditor();
  if (!box || !box->isShown() || box->text().isEmpty()) return false;
  ObjectPropertyEditor(editor_).commitTextEditor();
  box->hideEditor();
  return true;
}

void ParagraphContentEvents::fixedRadio() {
  unbindCombos();
  document::ParagraphSettings* p = changeableParagraph(editor_);
  PanelControls& c = editor_.controls();
  if (!p || (!c.visible(kTabs) && p->contentMode == int(ParagraphMode::Fixed))) return;
  c.setVisible(kTabs, false);
  p->contentMode = int(ParagraphMode::Fixed);
  commitOpenEditor();
  refreshAfterChange(editor_);
}

// The paragraph becomes a data-source paragraph only when a field is chosen.
void ParagraphContentEvents::sourceRadio() {
  PanelControls& c = editor_.controls();
  if (!changeableParagraph(editor_) || tabsShowing(c, kSourcePage)) return;
  ensureSourceChoices(editor_, kSourceCombo);
  c.setVisible(kTabs, true);
  c.setCurrentIndex(kTabs, kSourcePage);
  c.setCurrentIndex(kSourceCombo, 0);
  c.clearItems(kFieldCombo);
  c.setEnabled(kFieldCombo, true);
}

void ParagraphContentEvents::inputRadio() {
  unbindCombos();
  PanelControls& c = editor_.controls();
  document::ParagraphSettings* p = changeableParagraph(editor_);
  if (!p || tabsShowing(c, kInputPage)) return;
  c.setVisible(kTabs, true);
  c.setCurrentIndex(kTabs, kInputPage);
  p->contentMode = int(ParagraphMode::InputAtPrint);
  p->inputPrompt.prompt = toGbk(c.text(kPrompt));
  p->inputPrompt.maxLength = boxNumber(c, kMaxLength);
  commitOpenEditor();
  refreshAfterChange(editor_);
}

void ParagraphContentEvents::sourceChosen() {
  if (!currentEntry(editor_)) return;
  bool changed = false;
  document::ParagraphSettings* p = nullptr;
  if (showFieldsOfChosenSource(editor_, kSourceCombo, kFieldCombo) && (p = changeableParagraph(editor_))) {
    changed = p->contentMode != int(ParagraphMode::Fixed) || !p->source.sourceName.empty() ||
              !p->source.fieldName.empty();
    p->contentMode = int(ParagraphMode::Fixed);
    p->source.sourceName.clear();
    p->source.fieldName.clear();
    if (changed) editor_.documentViews().documentChanged();
  }
  if (commitOpenEditor()) {
    editor_.documentViews().documentChanged();
    changed = true;
  }
  if (changed) editor_.documentViews().documentEdited();
  editor_.documentViews().sizeChanged();
}

void ParagraphContentEvents::fieldChosen() {
  const std::optional<FieldChoice> field = chosenField(editor_.controls(), kSourceCombo, kFieldCombo);
  document::ParagraphSettings* p = changeableParagraph(editor_);
  if (!p || !field) return;
  p->contentMode = int(ParagraphMode::SourceField);
  storeFieldChoice(editor_.document(), *field, bindingMembers(p->source));
  editor_.documentViews().documentChanged();
  editor_.documentViews().documentEdited();
}

bool ParagraphContentEvents::textChanged(platform::ControlName control) {
  if (control != kPrompt && control != kMaxLength) return false;
  document::ParagraphSettings* p =
      platform::controlEventsSuppressed() ? nullptr : changeableParagraph(editor_);
  if (!p) return true;
  PanelControls& c = editor_.controls();
  bool changed = false;
  if (control == kPrompt) {
    const std::string prompt = toGbk(c.text(control));
    changed = prompt != p->inputPrompt.prompt;
    p->inputPrompt.prompt = prompt;
  } else {
    const int length = boxNumber(c, control);
    changed = length != p->inputPrompt.maxLength;
    p->inputPrompt.maxLength = length;
  }
  if (changed) editor_.documentViews().documentEdited();
  return true;
}

bool PictureContentEvents::handle(const PanelEvent& e) {
  platform::ControlName control = e.control;
  if (e.kind == PanelEventKind::Clicked) {
    if (control == panel::图片嵌入单选框 || control == panel::图片链接单选框) {
      fileRadio();
    } else if (control == panel::图片数据库单选框) {
      sourceRadio();
    } else if (control == panel::数据源向导按钮_图片) {
      folderToSource();
    } else {
      return false;
    }
    return true;
  }
  if (e.kind == PanelEventKind::ItemSelected) {
    if (control == kPictureSources) {
      sourceChosen();
    } else if (control == kPictureFields) {
      fieldChosen();
    } else {
      return false;
    }
    return true;
  }
  return false;
}

// The source kind follows the checked radio; the picture is prepared anew
// from its path and bytes whatever the kind was.
void PictureContentEvents::fileRadio() {
  PanelControls& c = editor_.controls();
  c.setCurrentIndex(kPictureSources, 0);
  c.setCurrentIndex(kPictureFields, -1);
  if (editor_.document().currentObject == 0) return;
  properties_.applyPicturePanel();
  c.setEnabled(panel::图片更换按钮, true);
  c.setCurrentIndex(kPictureSources, 0);
  c.setCurrentIndex(kPictureFields, -1);
  c.setEnabled(kPictureSources, false);
  c.setEnabled(kPictureFields, false);
  c.setEnabled(panel::数据源向导按钮_图片, false);
}

// The picture takes its file from a field only once a field is chosen.
void PictureContentEvents::sourceRadio() {
  if (editor_.document().currentObject == 0) return;
  ensureSourceChoices(editor_, kPictureSources);
  PanelControls& c = editor_.controls();
  c.setText(main_window::图片路径, QString());
  c.setEnabled(kPictureSources, true);
  c.setEnabled(kPictureFields, true);
  c.setEnabled(panel::数据源向导按钮_图片, true);
  c.setEnabled(panel::图片更换按钮, false);
}

void PictureContentEvents::sourceChosen() {
  if (!currentEntry(editor_) || !showFieldsOfChosenSource(editor_, kPictureSources, kPictureFields)) return;
  document::PictureSettings* p = changeablePicture(editor_);
  if (!p || (p->sourceName.empty() && p->fieldName.empty())) return;
  // The source kind and the field number stay.
  p->sourceName.clear();
  p->fieldName.clear();
  editor_.documentViews().documentChanged();
  editor_.documentViews().documentEdited();
}

void PictureContentEvents::fieldChosen() {
  const std::optional<FieldChoice> field = chosenField(editor_.controls(), kPictureSources, kPictureFields);
  document::PictureSettings* p = changeablePicture(editor_);
  if (!p || !field) return;
  p->sourceKind = int(document::PictureSourceKind::SourceField);
  storeFieldChoice(editor_.document(), *field, {p->sourceName, p->fieldName, p->fieldNumber});
  p->processedPicture.clear();
  refreshAfterChange(editor_);
}

void PictureContentEvents::folderToSource() {
  document::LabelDocument& doc = editor_.document();
  const int picture = doc.currentObject;
  if (picture == 0 || !runFileNameTool_) return;
  runFileNameTool_();
  const document::LayerEntry* made = currentEntry(editor_);
  if (!made || made->object.objectType() != document::ObjectType::DataSource) return;
  PanelControls& c = editor_.controls();
  const int last = c.count(kPictureSources) - 1;
  if (last < 1) return;
  c.setCurrentIndex(kPictureSources, last);
  fillFieldCombo(editor_, toGbk(c.itemText(kPictureSources, last)), kPictureFields);
  c.setCurrentIndex(kPictureFields, 0);
  doc.currentObject = picture;
  document::PictureSettings* p = changeablePicture(editor_);
  if (!p) return;
  p->sourceKind = int(document::PictureSourceKind::SourceField);
  const FieldChoice first{toGbk(c.itemText(kPictureSources, last)), toGbk(c.itemText(kPictureFields, 0)), 0};
  storeFieldChoice(doc, first, {p->sourceName, p->fieldName, p->fieldNumber}, MissingSource::NumberKept);
  p->processedPicture.clear();
  refreshAfterChange(editor_);
}

}  // namespace qb::editor
