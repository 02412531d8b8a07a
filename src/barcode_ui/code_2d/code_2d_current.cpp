#include "barcode_ui/code_2d/code_2d_current.h"

#include "editor/canvas/canvas_editor.h"

namespace qb::barcode_ui {

document::LabelObject* currentObject(editor::CanvasEditor& editor) {
  document::LabelDocument& doc = editor.document();
  if (!editor.attached() || doc.currentObject < 1 || doc.currentObject > int(doc.objectList.size()))
    return nullptr;
  return &doc.objectList[size_t(doc.currentObject - 1)].object;
}

document::LabelObject* currentCode(editor::CanvasEditor& editor) {
  document::LabelObject* object = currentObject(editor);
  return object && object->objectType() == document::ObjectType::Code2D ? object : nullptr;
}

}  // namespace qb::barcode_ui
