#pragma once
// A structural reader of MicroPDF417 run rows for the tests (zxing-cpp 1.4
// cannot read MicroPDF417): checks the row structure, the row address
// pattern sequences, the clusters and the Reed-Solomon syndromes, and decodes
// the data code words back to bytes.

#include <string>
#include <vector>

#include "barcode/twod/module_run_rows.h"

namespace qb::test {

struct MicroPdf417Reading {
  bool ok = false;
  std::string error{};
  int columns = 0;
  int rows = 0;
  std::vector<int> codewords{};  // data and check words in row order
  std::string data{};            // the decoded data words
};

// Check words of the size with that many data columns and rows; -1 when no
// size has them.
int microPdf417CheckWords(int columns, int rows);

// Data columns (1 .. 4) of a symbol `modules` wide; 0 for any other width.
int microPdf417DataColumns(int modules);

// Reads the symbol with the check word count of its size, found from the
// width and the row count.
MicroPdf417Reading readMicroPdf417(const barcode::ModuleRunRows& rows);

MicroPdf417Reading readMicroPdf417(const barcode::ModuleRunRows& rows, int checkWords);

// Decodes PDF417-family data code words (text, byte and numeric compaction).
std::string decodePdf417DataWords(const std::vector<int>& words);

}  // namespace qb::test
