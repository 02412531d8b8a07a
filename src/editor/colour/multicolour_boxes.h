#pragma once
// The colour boxes of the multicolour windows: how many are in use, the
// random colours they are given (from the platform's random source), the
// range a text's colours cover, and what OK stores.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/label_document.h"

namespace qb::editor {

class CanvasEditor;

inline constexpr int kColourBoxes = 20;
using ColourBoxes = std::array<std::int32_t, kColourBoxes>;

// The count box read as a whole number (full-width digits too; no digits 0).
int readColourCount(const QString& text);
bool validColourCount(int count);

// RGB drawn red, green, blue, each 0 to 255.
std::int32_t randomColour();
// Boxes beyond the count show no colour; `renewAll` gives every box in use a
// new random colour, else only the empty ones get one.
void fillColourBoxes(ColourBoxes& boxes, int count, bool renewAll);

// A range typed for part of a text: not blank, and two pieces around "-"
// (an empty piece before the first "-" counts, one after the last does not).
bool validColourRange(const std::string& range);

// The record a text (10) or a linear barcode (8) keeps; nullptr otherwise.
document::MultiColourSettings* textMultiColourOf(document::LabelObject& object);

// OK of the multicolour text window: the first `count` boxes, the range and
// the order go to the current text or barcode (its on flag stays); then the
// redraw and one undo step, whatever the object.
void storeTextMultiColour(CanvasEditor& editor, const ColourBoxes& boxes, int count, const std::string& range,
                          int order);

// A two-dimensional code's pattern style (1 to 8) as its record keeps it.
int codePatternStyle(const document::MultiColourSettings& settings);

// OK of the multicolour code window: as for a text, with the pattern style
// in place of the range (left as it is when no style is chosen), for a
// current two-dimensional code; redrawn and one undo step only when the
// record changed.
void storeCodeMultiColour(CanvasEditor& editor, const ColourBoxes& boxes, int count, std::optional<int> style,
                          int order);

}  // namespace qb::editor
