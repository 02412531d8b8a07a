#pragma once
// Probes of one-line text objects drawn on white over a yellow fill: the
// fill is the text's box, every other colour is the text, and the first
// character is drawn in red. Also the GUI application the fonts need.

#include <QGuiApplication>
#include <memory>

#include "document/label_object.h"
#include "platform/gdi/pictures/dib.h"
#include "support/ink_bounds.h"

namespace qb::render::test {

inline constexpr platform::gdi::Rgb kProbeWhite = 0xFFFFFF;
inline constexpr platform::gdi::Rgb kProbeFill = 0x00FFFF;
inline constexpr platform::gdi::Rgb kProbeFirst = 0x0000FF;

// A new application when none runs yet (the caller keeps it), else null.
std::unique_ptr<QGuiApplication> guiApplicationIfNone();

// A text object from (500, 500) with a 5 mm line of 14 pt Arial, `along`
// long in the direction of its rotation, black on the probe fill.
document::LabelObject probeTextObject(int rotation, float along = 3000);

InkBounds probeFill(const platform::gdi::Dib& dib);
InkBounds probeText(const platform::gdi::Dib& dib);

// Colours the first character of the text object in the probe red by its
// multicolour settings.
void colourFirstCharacter(document::LabelObject& object);

// The text drawn with its box from pixel (150, 150), 5 mm (50 pixels)
// across: inside the box, its first character at the corner the rotation
// starts from, its last near the other end.
void expectTextRunsFromItsCorner(const platform::gdi::Dib& dib, int rotation);

}  // namespace qb::render::test
