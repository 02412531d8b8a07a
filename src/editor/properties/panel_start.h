#pragma once
// The property panel as the designer's start leaves it, before anything is
// drawn: the font lists on their starting faces (宋体 for paragraphs, Arial
// elsewhere, OCR-B for barcode text when it draws), the code and toolbar
// sizes on 12, and the size lists of Aztec Code and MicroPDF417 filled.
namespace qb::editor {

class CanvasEditor;

// Control events stay suppressed for every write.
void preparePanelAtStart(CanvasEditor& editor);

}  // namespace qb::editor
