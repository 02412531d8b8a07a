// Times QR Code encoding and its mask choice.
//
// 1. 200 bytes at version 10, level M, with the mask chosen by penalty
//    (eight trial layouts) and with a fixed mask; the difference is what
//    choosing the mask costs.
// 2. The penalty of eight trial layouts scored over rows and columns packed
//    as bits (packing included) against the same rules read module by
//    module, on random symbols of the sides of versions 2, 3, 10, 25 and 40.
//
// Seven alternating rounds, the fastest round of each side counted.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "barcode/qr/qr_code.h"
#include "barcode/qr/qr_packed_penalty.h"
#include "barcode/qr/qr_penalty_rules.h"

namespace {

using Clock = std::chrono::steady_clock;

template <class F>
double microseconds(int rounds, F&& f) {
  const auto start = Clock::now();
  for (int i = 0; i < rounds; ++i) f();
  const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
  return elapsed.count() / rounds;
}

double microsecondsPerSymbol(const qb::barcode::QrEncodeRequest& request, const std::string& data,
                             int& side) {
  size_t sink = 0;
  const double us = microseconds(500, [&] {
    const auto matrix = qb::barcode::buildQrMatrixFromText(request, data, side);
    sink += matrix.empty() ? 0 : matrix[matrix.size() / 2];
  });
  return sink > 500 ? 0 : us;
}

using Grid = std::vector<uint8_t>;

int moduleByModule(const Grid& grid, int side) {
  int light = 0;
  for (uint8_t v : grid) light += v == 0;
  return qb::barcode::qrRunPenalty(grid, side) + qb::barcode::qrBlockPenalty(grid, side) +
         qb::barcode::qrFinderLikePenalty(grid, side) + qb::barcode::qrProportionPenalty(light, side * side);
}

int packed(const Grid& grid, int side) {
  qb::barcode::QrPackedSymbol symbol(side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (grid[static_cast<size_t>(y * side + x)]) symbol.setDark(x, y);
  return qb::barcode::qrPackedPenalty(symbol);
}

// Eight random trial layouts of a side.
std::vector<Grid> trials(int side) {
  std::mt19937 random(static_cast<unsigned>(side));
  std::bernoulli_distribution dark(0.5);
  std::vector<Grid> out(8, Grid(static_cast<size_t>(side * side)));
  for (Grid& g : out)
    for (uint8_t& v : g) v = dark(random);
  return out;
}

void masksTable() {
  std::printf("\nEight trial layouts scored (us per symbol):\n%-10s %14s %14s %8s\n", "side",
              "module by module", "packed", "ratio");
  for (int side : {25, 29, 57, 117, 177}) {
    const std::vector<Grid> layouts = trials(side);
    const int rounds = side > 100 ? 200 : 2000;
    double slow = 1e300, fast = 1e300;
    int check = 0;
    for (int round = 0; round < 7; ++round) {
      slow = std::min(slow, microseconds(rounds, [&] {
                        for (const Grid& g : layouts) check += moduleByModule(g, side);
                      }));
      fast = std::min(fast, microseconds(rounds, [&] {
                        for (const Grid& g : layouts) check -= packed(g, side);
                      }));
    }
    std::printf("%-10d %14.2f %14.2f %7.2fx%s\n", side, slow, fast, slow / fast,
                check == 0 ? "" : "  (scores differ!)");
  }
}

}  // namespace

int main() {
  std::string data;
  for (int i = 0; i < 200; ++i) data.push_back(static_cast<char>('a' + i % 26));
  int side = 0;
  double automatic = 1e300, fixed = 1e300;
  for (int round = 0; round < 7; ++round) {
    automatic =
        std::min(automatic, microsecondsPerSymbol({.errorLevel = 1, .version = 10, .mask = -1}, data, side));
    fixed = std::min(fixed, microsecondsPerSymbol({.errorLevel = 1, .version = 10, .mask = 2}, data, side));
  }
  std::printf(
      "QR version 10-M, 200 bytes: %.1f us per symbol with the mask chosen, %.1f us with mask 2 (side %d); "
      "the choice %.1f us\n",
      automatic, fixed, side, automatic - fixed);
  const std::string url = "https://quilbar.example/item/12345";
  int urlSide = 0;
  double urlAutomatic = 1e300, urlFixed = 1e300;
  for (int round = 0; round < 7; ++round) {
    urlAutomatic = std::min(urlAutomatic,
                            microsecondsPerSymbol({.errorLevel = 1, .version = 0, .mask = -1}, url, urlSide));
    urlFixed =
        std::min(urlFixed, microsecondsPerSymbol({.errorLevel = 1, .version = 0, .mask = 2}, url, urlSide));
  }
  std::printf("QR of the user job's URL (side %d): %.1f us with the mask chosen, %.1f us with mask 2\n",
              urlSide, urlAutomatic, urlFixed);
  masksTable();
  return side == 57 ? 0 : 1;
}
