#pragma once
// The page branches of the panel fill: each writes the controls of its page
// from one object (already a working copy), inside the fill's suppression.
#include "document/label_object.h"
#include "document/label_page.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class CanvasEditor;
class PanelControls;

// Lines (1), ellipses (2), rectangles (3), filled rectangles (4), diamonds
// (5), curves (12) and polygons (13).
void fillShapePage(PanelControls& c, const document::LabelObject& object);
void fillPicturePage(CanvasEditor& editor, const document::LabelObject& object);
// The label page's background controls.
void fillLabelPageColours(PanelControls& c, const document::LabelPage& page);
// The label page in the panel once a label is read: the size frame with the
// label's size and the page's background controls, with control events
// suppressed.
void showLabelPageInPanel(PanelControls& c, const document::LabelPage& page);
void fillParagraphPage(CanvasEditor& editor, const document::LabelObject& object);
void fillTextPage(CanvasEditor& editor, const document::LabelObject& object);
// Linear barcodes; `stored` is the object of the document, whose EAN/UPC
// magnification the fill may reset.
void fillBarcodePage(CanvasEditor& editor, const document::LabelObject& object);
void fillCode2DPage(CanvasEditor& editor, const document::LabelObject& object);

// The content radios' data-source combos: the source selected by name, its
// fields listed, the field selected.
void fillSourceCombos(CanvasEditor& editor, platform::ControlName sourceCombo,
                      platform::ControlName fieldCombo, const std::string& sourceName,
                      const std::string& fieldName);
// fillFieldCombo: the combo emptied, enabled and given the fields chosen in
// the data-source object of that name; false when no object has the name.
bool fillFieldCombo(CanvasEditor& editor, const std::string& sourceName, platform::ControlName fieldCombo);

// fillDateStyleCombo, fillTimeStyleCombo: every style as it shows the
// clock's moment, with item `index` current.
void fillDateStyleCombo(PanelControls& c, platform::ControlName combo, int index);
void fillTimeStyleCombo(PanelControls& c, platform::ControlName combo, int index);

}  // namespace qb::editor
