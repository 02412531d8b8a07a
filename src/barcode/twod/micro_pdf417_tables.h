#pragma once
// The MicroPDF417 symbol sizes and row address patterns of ISO/IEC 24728.

#include <cstdint>
#include <span>

namespace qb::barcode {

struct MicroPdf417Size {
  int columns;
  int rows;
  int checkWords;
  int leftRap;  // starting row address patterns, 1 .. 52 (0: none)
  int centreRap;
  int rightRap;
  int cluster;  // starting cluster 0, 3 or 6
  int capacity() const { return columns * rows - checkWords; }
};

// Sizes 1 .. 34 in the standard's order (index = size number - 1).
std::span<const MicroPdf417Size> microPdf417Sizes();
const MicroPdf417Size& microPdf417Size(int number);

// The automatic choice: size numbers from the smallest capacity up.
std::span<const int> microPdf417AutomaticSizes();

// Row address patterns 1 .. 52, 10 modules each, first module in bit 9.
uint32_t microPdf417SideRap(int number);
uint32_t microPdf417CentreRap(int number);

}  // namespace qb::barcode
