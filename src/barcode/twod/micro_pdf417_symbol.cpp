/*
 * Chooses a symbol size for a number of data words and draws the symbol row by row through a
 * RunTextWriter. chooseMicroPdf417Size must come first: microPdf417RunText relies on a valid size
 * number whose capacity holds the words.
 */
#include "barcode/twod/micro_pdf417_symbol.h"

#include "barcode/twod/gf929_reed_solomon.h"
#include "barcode/twod/micro_pdf417_tables.h"
#include "barcode/twod/module_run_rows.h"
#include "barcode/twod/pdf417_compaction.h"
#include "barcode/twod/pdf417_patterns.h"

namespace qb::barcode {
namespace {

// Size numbers of a column count, in the standard's order.
std::vector<int> sizesWithColumns(int columns) {
  std::vector<int> numbers;
  auto sizes = microPdf417Sizes();
  for (size_t i = 0; i < sizes.size(); ++i)
    if (sizes[i].columns == columns) numbers.push_back(static_cast<int>(i) + 1);
  return numbers;
}

int sizeWithRows(int columns, int rows) {
  std::vector<int> numbers = sizesWithColumns(columns);
  for (int number : numbers)
    if (microPdf417Size(number).rows == rows) return number;
  // The list is not empty for 1 to 4 columns, and its last entry has the most rows.
  return numbers.back();  // a row count this width does not offer: the largest
}

int smallestWithColumns(int columns, int dataWords) {
  std::vector<int> numbers = sizesWithColumns(columns);
  // Capacity grows with the size number within one width, so the first fit is the smallest.
  for (int number : numbers)
    if (microPdf417Size(number).capacity() >= dataWords) return number;
  return 0;
}

// Counts on from the starting pattern and wraps from 52 to 1: start 49 gives 1 in row 4.
int nextRap(int start, int row) { return (start - 1 + row) % 52 + 1; }

}  // namespace

int chooseMicroPdf417Size(int dataWords, int columns, int rows) {
  if (dataWords > kMicroPdf417MaxDataWords) return 0;
  if (columns >= 1 && columns <= 4) {
    // Given rows pick that exact size; the data must still fit it.
    int number = rows > 0 ? sizeWithRows(columns, rows) : smallestWithColumns(columns, dataWords);
    // Size 0 is ruled out before the lookup, which has no entry for it.
    return number && microPdf417Size(number).capacity() >= dataWords ? number : 0;
  }
  for (int number : microPdf417AutomaticSizes())
    if (microPdf417Size(number).capacity() >= dataWords) return number;
  return 0;
}

std::string microPdf417RunText(std::vector<int> words, int sizeNumber) {
  const MicroPdf417Size& size = microPdf417Size(sizeNumber);
  // Padding comes before the check words because they cover it too. More words than the capacity
  // would be cut off here.
  words.resize(static_cast<size_t>(size.capacity()), kLatchText);
  std::vector<int> check = gf929CheckWords(words, size.checkWords);
  words.insert(words.end(), check.begin(), check.end());

  RunTextWriter writer;
  for (int r = 0; r < size.rows; ++r) {
    // Turns the cluster number into an index and moves on one per row: a start of 6 gives 2, 0, 1,
    // 2.
    const int cluster = (size.cluster / 3 + r) % 3;
    auto codeword = [&](int c) {
      writer.addPattern(pdf417Pattern(cluster, words[static_cast<size_t>(r * size.columns + c)]), 17);
    };
    writer.addPattern(microPdf417SideRap(nextRap(size.leftRap, r)), 10);
    codeword(0);
    // The centre pattern follows the first code word in three columns and the second in four. Rows
    // are 38, 55, 82 or 99 modules wide for one to four columns.
    if (size.columns == 3) writer.addPattern(microPdf417CentreRap(nextRap(size.centreRap, r)), 10);
    if (size.columns >= 2) codeword(1);
    if (size.columns == 4) writer.addPattern(microPdf417CentreRap(nextRap(size.centreRap, r)), 10);
    if (size.columns >= 3) codeword(2);
    if (size.columns == 4) codeword(3);
    writer.addPattern(microPdf417SideRap(nextRap(size.rightRap, r)), 10);
    writer.addModules(true, 1);  // stop
    writer.endRow();
  }
  return writer.text();
}

}  // namespace qb::barcode
