#pragma once
// A plain rasteriser for the SVG that emf2svg-conv writes: the filled
// rectangles and polygons of its paths and rects, black on white, scaled to
// whole pixels. Text is left out; it plays no part in decoding.

#include <QImage>
#include <QString>

namespace qb::test {

// Converts an EMF file with emf2svg-conv; empty when the program is missing
// or fails.
QString convertEmfToSvg(const QString& emfPath, const QString& svgPath);

// The filled shapes of the SVG drawn at `scale` pixels per SVG unit with a
// white margin of `margin` pixels.
QImage rasteriseSvgShapes(const QString& svg, double scale, int margin = 40);

}  // namespace qb::test
