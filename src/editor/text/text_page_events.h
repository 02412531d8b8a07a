#pragma once
// The text page of the property panel and the paragraph group's own
// controls: each event writes one property of the current object, then
// redraws, refreshes the size readout and records an undo step as the
// control asks; the buttons that open the text windows ask the frame to
// open them. One route answers for all of them.
#include <functional>
#include <string>

#include "editor/properties/panel_events.h"

namespace qb::editor {

class CanvasEditor;
class ObjectPropertyEditor;

// The windows these controls open for the current object; the frame opens
// them through its commands.
enum class TextWindow { FontProperties, DataProcessing, CharacterGrouping, Affixes, MultiColourText };

// Opens one of the windows; false when the frame has none for it.
using TextWindowOpener = std::function<bool(TextWindow window)>;

struct TextPageContext {
  CanvasEditor& editor;
  ObjectPropertyEditor& properties;
  TextWindowOpener open;
};

// The route of the text page, the paragraph group, the global font toolbar
// and the rotation buttons.
PanelRoute textPageRoute(CanvasEditor& editor, ObjectPropertyEditor& properties, TextWindowOpener open);

// The three parts of the route; each answers true for its own controls.
bool textPageEvent(TextPageContext& context, const PanelEvent& event);
bool paragraphGroupEvent(TextPageContext& context, const PanelEvent& event);
bool fontCommandEvent(TextPageContext& context, const PanelEvent& event);

// The quarter-turn of the checked rotation button given to the current text,
// its box turned about its centre when it changes between lying and standing.
void applyTextRotation(CanvasEditor& editor, ObjectPropertyEditor& properties);

// The style and alignment items of the paragraph's pop-up menus ("文字1",
// "文字2"), which mirror the paragraph group's toolbars: style item 0 is
// "正常", 1 to 4 bold, italic, underline and strike-out; alignment 0 left,
// 1 centre, 2 right. Both apply the paragraph group afterwards, except an
// alignment that is already chosen.
void toggleFontStyleMenu(CanvasEditor& editor, ObjectPropertyEditor& properties, int item);
void selectAlignmentMenu(CanvasEditor& editor, ObjectPropertyEditor& properties, int item);

}  // namespace qb::editor
