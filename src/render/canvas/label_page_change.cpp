#include "render/canvas/label_page_change.h"

namespace qb::render {

bool applyLabelPageChange(document::LabelDocument& document, CanvasView& view, const LabelPageChange& change,
                          document::DocumentViews& views, bool controlEventsSuppressed) {
  if (document.documentOpen == 0 || controlEventsSuppressed) return false;
  document::LabelPage& page = document.labelPage;
  bool resized = false;
  if (change.width) {
    if (*change.width == page.width) return false;
    page.width = *change.width;
    resized = true;
  }
  const auto recentre = [&] {
    view.centreLabelOnCanvas();
    view.drawRulers();
  };
  if (change.height) {
    if (*change.height == page.height) {
      if (resized) recentre();
      return false;
    }
    page.height = *change.height;
    resized = true;
  }
  if (resized) recentre();
  if (change.shape) {
    if (*change.shape == page.shape && *change.shape != 2) return false;
    page.shape = *change.shape;
    if (page.shape == 2) page.cornerSize = change.cornerSize;
  }
  if (change.backgroundColour) {
    if (*change.backgroundColour == page.backgroundColour) return false;
    page.backgroundColour = *change.backgroundColour;
  }
  if (change.texture) {
    if (*change.texture == page.texture) return false;
    page.texture = *change.texture;
  }
  if (change.textureColour) {
    if (*change.textureColour == page.textureColour && !change.texture) return false;
    page.textureColour = *change.textureColour;
  }
  views.documentChanged();
  views.documentEdited();
  views.focusCanvas();
  return true;
}

}  // namespace qb::render
