#include "barcode/datamatrix/symbol_construction.h"

#include "barcode/reed_solomon.h"

namespace qb::barcode {
namespace {

constexpr int32_t kFieldPolynomial = 301;  // x^8 + x^5 + x^3 + x^2 + 1

// Where the k-th check codeword of block b stands after the data codewords.
// In 144 x 144 every group of ten starts with the two shorter blocks 8 and 9.
int checkPosition(const DataMatrixSize& size, int block, int k) {
  const int blocks = size.blocks();
  if (size.rows == 144) return size.dataCodewords + (block < 8 ? block + 2 : block - 8) + blocks * k;
  return size.dataCodewords + block + blocks * k;
}

class Placement {
 public:
  Placement(int nr, int nc) : nr_(nr), nc_(nc), cells_(static_cast<size_t>(nr) * nc, 0) {}

  std::vector<int> run() {
    int row = 4, col = 0;
    do {
      placeCorners(row, col);
      do {  // up and to the right
        if (row < nr_ && col >= 0 && cell(row, col) == 0) nominal(row, col);
        row -= 2;
        col += 2;
      } while (row >= 0 && col < nc_);
      row += 1;
      col += 3;
      do {  // down and to the left
        if (row >= 0 && col < nc_ && cell(row, col) == 0) nominal(row, col);
        row += 2;
        col -= 2;
      } while (row < nr_ && col >= 0);
      row += 3;
      col += 1;
    } while (row < nr_ || col < nc_);
    if (cell(nr_ - 1, nc_ - 1) == 0) {
      cell(nr_ - 1, nc_ - 1) = 1;
      cell(nr_ - 2, nc_ - 2) = 1;
    }
    return std::move(cells_);
  }

 private:
  struct Module {
    int row, col;
  };

  int& cell(int row, int col) { return cells_[static_cast<size_t>(row) * nc_ + col]; }

  void placeCorners(int row, int col) {
    if (row == nr_ && col == 0)
      shape({{nr_ - 1, 0},
             {nr_ - 1, 1},
             {nr_ - 1, 2},
             {0, nc_ - 2},
             {0, nc_ - 1},
             {1, nc_ - 1},
             {2, nc_ - 1},
             {3, nc_ - 1}});
    if (row == nr_ - 2 && col == 0 && nc_ % 4 != 0)
      shape({{nr_ - 3, 0},
             {nr_ - 2, 0},
             {nr_ - 1, 0},
             {0, nc_ - 4},
             {0, nc_ - 3},
             {0, nc_ - 2},
             {0, nc_ - 1},
             {1, nc_ - 1}});
    if (row == nr_ - 2 && col == 0 && nc_ % 8 == 4)
      shape({{nr_ - 3, 0},
             {nr_ - 2, 0},
             {nr_ - 1, 0},
             {0, nc_ - 2},
             {0, nc_ - 1},
             {1, nc_ - 1},
             {2, nc_ - 1},
             {3, nc_ - 1}});
    if (row == nr_ + 4 && col == 2 && nc_ % 8 == 0)
      shape({{nr_ - 1, 0},
             {nr_ - 1, nc_ - 1},
             {0, nc_ - 3},
             {0, nc_ - 2},
             {0, nc_ - 1},
             {1, nc_ - 3},
             {1, nc_ - 2},
             {1, nc_ - 1}});
  }

  // The eight-module shape whose lower-right module is (row, col).
  void nominal(int row, int col) {
    shape({{row - 2, col - 2},
           {row - 2, col - 1},
           {row - 1, col - 2},
           {row - 1, col - 1},
           {row - 1, col},
           {row, col - 2},
           {row, col - 1},
           {row, col}});
  }

  // Modules for bits 7 down to 0 of the next codeword.
  void shape(std::initializer_list<Module> modules) {
    ++codeword_;
    int bit = 7;
    for (Module m : modules) put(m, bit--);
  }

  void put(Module m, int bit) {
    if (m.row < 0) {
      m.row += nr_;
      m.col += 4 - ((nr_ + 4) % 8);
    }
    if (m.col < 0) {
      m.col += nc_;
      m.row += 4 - ((nc_ + 4) % 8);
    }
    if (m.row >= nr_) m.row -= nr_;
    cell(m.row, m.col) = codeword_ * 8 + bit;
  }

  int nr_, nc_;
  std::vector<int> cells_;
  int codeword_ = 0;
};

void drawRegionBorders(ModuleMatrix& grid, const DataMatrixSize& size) {
  auto set = [&](int row, int col) { grid[static_cast<size_t>(row) * size.columns + col] = 1; };
  for (int top = 0; top < size.rows; top += size.regionRows)
    for (int col = 0; col < size.columns; ++col) {
      set(top + size.regionRows - 1, col);
      if (col % 2 == 0) set(top, col);
    }
  for (int left = 0; left < size.columns; left += size.regionColumns)
    for (int row = 0; row < size.rows; ++row) {
      set(row, left);
      if (row % 2 == 1) set(row, left + size.regionColumns - 1);
    }
}

}  // namespace

void addDataMatrixCheckCodewords(std::vector<uint8_t>& codewords, const DataMatrixSize& size) {
  const int blocks = size.blocks();
  ReedSolomonCodec codec;
  codec.initField(kFieldPolynomial);
  codec.initCode(size.checkPerBlock, 1);
  codewords.resize(static_cast<size_t>(size.dataCodewords + size.checkCodewords()), 0);
  std::vector<int32_t> data;
  std::vector<int32_t> checks(static_cast<size_t>(size.checkPerBlock));
  for (int b = 0; b < blocks; ++b) {
    data.clear();
    for (int i = b; i < size.dataCodewords; i += blocks) data.push_back(codewords[static_cast<size_t>(i)]);
    codec.encode(data, checks);
    for (int k = 0; k < size.checkPerBlock; ++k)
      codewords[static_cast<size_t>(checkPosition(size, b, k))] =
          static_cast<uint8_t>(checks[static_cast<size_t>(size.checkPerBlock - 1 - k)]);
  }
}

std::vector<int> placeDataMatrixModules(int nr, int nc) { return Placement(nr, nc).run(); }

ModuleMatrix buildDataMatrixModules(const DataMatrixSize& size, std::vector<uint8_t> codewords) {
  codewords.resize(static_cast<size_t>(size.dataCodewords));
  addDataMatrixCheckCodewords(codewords, size);
  const int nr = size.mappingRows(), nc = size.mappingColumns();
  const std::vector<int> mapping = placeDataMatrixModules(nr, nc);
  ModuleMatrix grid(static_cast<size_t>(size.rows) * size.columns, 0);
  drawRegionBorders(grid, size);
  const int dataRows = size.regionRows - 2, dataColumns = size.regionColumns - 2;
  for (int i = 0; i < nr; ++i)
    for (int j = 0; j < nc; ++j) {
      const int value = mapping[static_cast<size_t>(i) * nc + j];
      bool dark = value == 1;
      if (value >= 8) dark = (codewords[static_cast<size_t>(value / 8 - 1)] >> (value % 8)) & 1;
      if (!dark) continue;
      const int row = size.regionRows * (i / dataRows) + 1 + i % dataRows;
      const int col = size.regionColumns * (j / dataColumns) + 1 + j % dataColumns;
      grid[static_cast<size_t>(row) * size.columns + col] = 1;
    }
  return grid;
}

}  // namespace qb::barcode
