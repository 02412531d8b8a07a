#pragma once
// Turns a font request into a Qt font at a device's scale, and measures
// with it. Glyphs are never antialiased.

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include "platform/gdi/font_request.h"
#include "platform/gdi/mapping.h"

namespace qb::platform::gdi {

// The device fonts are measured on: the reference screen's 96 dpi, never
// the display's.
QPaintDevice* referenceDevice();

// The Qt font that draws `request` on a device with `mapping`.
QFont deviceFont(const FontRequest& request, const Mapping& mapping);
// Metrics in device pixels.
TextMetrics deviceMetrics(const QFont& font, const FontRequest& request);
// Advance width in device pixels of the text, plus `extraPerCharacter`
// after every character.
int32_t deviceTextWidth(const QFont& font, const QString& text, int32_t extraPerCharacter);
// Draws the text character by character at the whole-pixel advances
// deviceTextWidth adds up, the baseline `ascent` below the painter's origin.
void drawDeviceGlyphs(QPainter& painter, const QFont& font, const QString& text, int ascent, int extraPerCharacter);

}  // namespace qb::platform::gdi
