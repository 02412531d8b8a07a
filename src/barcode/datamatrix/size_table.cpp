#include "barcode/datamatrix/size_table.h"

#include <array>

namespace qb::barcode {
namespace {

// rows, columns, region rows, region columns, data codewords, data per block,
// check per block, DMRE.
constexpr std::array<DataMatrixSize, kDataMatrixSizeCount> kSizes{{
    {10, 10, 10, 10, 3, 3, 5, false},         {12, 12, 12, 12, 5, 5, 7, false},
    {8, 18, 8, 18, 5, 5, 7, false},           {14, 14, 14, 14, 8, 8, 10, false},
    {8, 32, 8, 16, 10, 10, 11, false},        {16, 16, 16, 16, 12, 12, 12, false},
    {12, 26, 12, 26, 16, 16, 14, false},      {18, 18, 18, 18, 18, 18, 14, false},
    {8, 48, 8, 24, 18, 18, 15, true},         {20, 20, 20, 20, 22, 22, 18, false},
    {12, 36, 12, 18, 22, 22, 18, false},      {8, 64, 8, 16, 24, 24, 18, true},
    {22, 22, 22, 22, 30, 30, 20, false},      {16, 36, 16, 18, 32, 32, 24, false},
    {24, 24, 24, 24, 36, 36, 24, false},      {12, 64, 12, 16, 43, 43, 27, true},
    {26, 26, 26, 26, 44, 44, 28, false},      {16, 48, 16, 24, 49, 49, 28, false},
    {32, 32, 16, 16, 62, 62, 36, false},      {16, 64, 16, 16, 62, 62, 36, true},
    {26, 40, 26, 20, 70, 70, 38, true},       {24, 48, 24, 24, 80, 80, 41, true},
    {36, 36, 18, 18, 86, 86, 42, false},      {26, 48, 26, 24, 90, 90, 42, true},
    {24, 64, 24, 16, 108, 108, 46, true},     {40, 40, 20, 20, 114, 114, 48, false},
    {26, 64, 26, 16, 118, 118, 50, true},     {44, 44, 22, 22, 144, 144, 56, false},
    {48, 48, 24, 24, 174, 174, 68, false},    {52, 52, 26, 26, 204, 102, 42, false},
    {64, 64, 16, 16, 280, 140, 56, false},    {72, 72, 18, 18, 368, 92, 36, false},
    {80, 80, 20, 20, 456, 114, 48, false},    {88, 88, 22, 22, 576, 144, 56, false},
    {96, 96, 24, 24, 696, 174, 68, false},    {104, 104, 26, 26, 816, 136, 56, false},
    {120, 120, 20, 20, 1050, 175, 68, false}, {132, 132, 22, 22, 1304, 163, 62, false},
    {144, 144, 24, 24, 1558, 156, 62, false},
}};

constexpr std::array<int, kDataMatrixSizeCount> kOrderOfSizeIndex{
    0,  1,  3,  5,  7, 9, 12, 14, 16, 18, 22, 25, 27, 28, 29, 30, 31, 32, 33, 34,
    35, 36, 37, 38, 2, 4, 6,  10, 13, 17, 8,  11, 15, 19, 21, 24, 20, 23, 26};

}  // namespace

std::span<const DataMatrixSize> dataMatrixSizes() { return kSizes; }

int dataMatrixOrderOfSizeIndex(int sizeIndex) {
  if (sizeIndex < 0 || sizeIndex >= kDataMatrixSizeCount) return -1;
  return kOrderOfSizeIndex[static_cast<size_t>(sizeIndex)];
}

}  // namespace qb::barcode
