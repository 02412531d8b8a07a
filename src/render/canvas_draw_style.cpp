/*
 * Builds a complete drawing style from a partial change, with the struct's initialisers filling
 * the gaps.
 */
#include "render/canvas_draw_style.h"

#include "platform/numbers.h"

namespace qb::render {

CanvasDrawStyle canvasDrawStyle(const CanvasDrawStyleChange& change) {
  CanvasDrawStyle style;
  style.penStyle = change.penStyle.value_or(style.penStyle);
  style.drawMode = change.drawMode.value_or(style.drawMode);
  // The fraction left after scaling is dropped, not rounded: 0.259 becomes 25. An absent width
  // gives 0.
  style.penWidth = change.penWidth ? platform::truncToInt(*change.penWidth * 100) : 0;
  style.penColor = change.penColor.value_or(style.penColor);
  style.brushStyle = change.brushStyle.value_or(style.brushStyle);
  style.brushColor = change.brushColor.value_or(style.brushColor);
  style.textColor = change.textColor.value_or(style.textColor);
  style.textBackColor = change.textBackColor.value_or(style.textBackColor);
  // A given font replaces the whole record, its size included; 11 applies only when none is given.
  if (change.font) {
    style.font = *change.font;
  } else {
    style.font.size = 11;
  }
  return style;
}

}  // namespace qb::render
