#pragma once
// Turns a font request into the fonts of a device's scale, and measures and
// draws with them a character at a time. Glyphs are never antialiased.

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <string_view>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/font_request.h"
#include "platform/gdi/geometry/mapping.h"

namespace qb::platform::gdi {

// The device fonts are measured on: the reference screen's 96 dpi, never
// the display's.
QPaintDevice* referenceDevice();

// The Qt font that draws `request` on a device with `mapping`, the
// fallback of the interface language's script among its families.
QFont deviceFont(const FontRequest& request, const Mapping& mapping);
// Advance width in device pixels of the text, plus `extraPerCharacter`
// after every character: each character at the whole-pixel advance of the
// font that draws it.
int32_t deviceTextWidth(const DeviceFont& font, const QString& text, int32_t extraPerCharacter);
// The same of a GBK text.
int32_t deviceTextWidth(const DeviceFont& font, std::string_view gbk, int32_t extraPerCharacter);
// Draws the text cluster by cluster at the advances deviceTextWidth adds
// up (text_shaping.h), each in the font that has it, the baseline `ascent` below the
// painter's origin; the request's underline and strike-out `width` long,
// in the painter's pen colour; a colour face's pictures on `pictures` when
// given (paintGlyphRun).
void drawDeviceGlyphs(QPainter& painter, const std::shared_ptr<const DeviceFont>& font, const QString& text,
                      int ascent, int extraPerCharacter, int width, QPainter* pictures = nullptr);
// The underline and strike-out lines of a text `width` long that `font`
// asks for, the cell's top at the painter's origin, in `ink`.
void drawTextLines(QPainter& painter, const DeviceFont& font, int width, const QColor& ink);

}  // namespace qb::platform::gdi
