#pragma once
// Breaks the lines of a paragraph so that each fits a width: a line that
// does not fit is cut where its measured clusters fill the width, at the
// last place the Unicode line-breaking rules allow a break (after a space,
// between two hanzi, after a closing punctuation mark), else inside a word
// between two of the clusters its font sets (never inside a Devanagari
// conjunct, an emoji sequence, nor between a letter and its marks).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::render {

// Bytes from the start of the text that belong to a chunk of at most n
// bytes: a two-byte character counts 2 and is never split, a CR counts 1
// without being tested against n, an LF ends the chunk and is counted.
size_t countBytesFittingWidth(std::string_view text, size_t n);
std::string stripLineBreaks(std::string_view text);

// Measures a text in the units of the width it is broken to.
using TextWidth = std::function<double(std::string_view)>;
// Where the clusters of a text begin as its font sets it: byte offsets,
// ascending, the first 0 (setClusterStarts, text_metrics.h).
using ClusterStarts = std::function<std::vector<size_t>(std::string_view)>;

// The pieces of one line (GBK, CR and LF left out) that each fit `width`,
// each measured as a whole with `textWidth` (so that joined letters count
// at their joined widths), cut only where `clusterStarts` of the whole line
// begins a cluster. A space stays at the end
// of the piece it follows; a piece that fills the width just before a space
// is not shortened (the next piece starts with that space); a cluster
// wider than the width is a piece of its own.
std::vector<std::string> breakLineToWidth(std::string_view line, double width, const TextWidth& textWidth,
                                          const ClusterStarts& clusterStarts);

// Replaces every line that does not fit `width` (`textWidth` of the whole
// line) by its pieces; lines that fit stay as they are, and lines are never
// merged.
void wrapLinesToWidth(std::vector<std::string>& lines, double width, const TextWidth& textWidth,
                      const ClusterStarts& clusterStarts);

}  // namespace qb::render
