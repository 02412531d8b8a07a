#pragma once
// Text as it is laid out for drawing: a letter and the combining marks
// after it (decomposed text, as macOS and many databases write it) are one
// unit, so that a measure, a character spacing or a width lock steps over
// the letter with its marks, and the drawing takes the precomposed
// character the fonts have wherever Unicode defines one. Only the drawing
// changes: the stored text keeps its characters.

#include <QString>
#include <string_view>
#include <vector>

namespace qb::platform {

// Whether `c` joins the character before it (a combining mark, a variation
// selector, a zero-width joiner's follower), as grapheme clusters have it.
bool joinsPrevious(char32_t c);

// The text in Unicode normalisation form C: "e" followed by U+0301 becomes
// "é". Text without marks comes back unchanged.
QString composedForDrawing(const QString& text);

// The clusters of a model text (text.h) in order, each a letter with the
// marks that follow it, as views into `text`. A mark at the very start is
// a cluster of its own.
std::vector<std::string_view> splitClusters(std::string_view text);
// Their number.
int countClusters(std::string_view text);

}  // namespace qb::platform
