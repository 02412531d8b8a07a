/*
 * Gives the whole program access to the start-up state, the designer's document and main window,
 * and the shared message box. Apart from the state, which lives here, the objects come from
 * programDesigner at each call, so a window set or taken away later is seen at once.
 */
#include "app/frame/frame.h"

#include "app/frame/designer.h"
#include "app/frame/dialog_parent.h"
#include "app/frame/frame_window.h"
#include "app/language/translation.h"
#include "document/label_document.h"
#include "editor/properties/object_property_editor.h"

namespace qb::app {

FrameState& frameState() {
  static FrameState state;
  return state;
}

document::LabelDocument& labelDocument() { return programDesigner().document(); }

FrameWindow* currentFrameWindow() { return programDesigner().frameWindow(); }

void focusCanvasUnlessEditing() {
  // The in-place text editor is placed again at the new zoom and keeps the focus.
  if (programDesigner().properties().repositionTextEditor() != 0) return;
  if (FrameWindow* w = programDesigner().frameWindow()) w->focusCanvas();
}

QWidget* dialogParent() { return parentWidgetOf(currentFrameWindow()); }

platform::MessageAnswer showMessage(std::string_view utf8Text, platform::MessageIcon icon,
                                    platform::MessageButtons buttons) {
  platform::MessageRequest request;
  // The view carries its own length and need not end in a null, so the size is passed along.
  request.text = translateText(QString::fromUtf8(utf8Text.data(), qsizetype(utf8Text.size())));
  request.title = QString::fromUtf8(kMessageTitle);
  request.icon = icon;
  request.buttons = buttons;
  return platform::dialogs().message(request);
}

}  // namespace qb::app
