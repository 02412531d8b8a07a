#pragma once
// Breaks the lines of a paragraph so that each fits a width: a line that
// does not fit is cut into chunks of as many bytes as the width holds
// average characters, at a word's end where one is near.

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

// `textWidth` measures a line on the measuring canvas, in the units of
// `width` and `averageCharWidth`.
void wrapLinesToWidth(std::vector<std::string>& lines, double width, double averageCharWidth,
                      const std::function<double(std::string_view)>& textWidth);

}  // namespace qb::render
