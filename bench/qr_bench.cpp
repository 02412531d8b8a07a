// Times QR Code encoding of 200 bytes at version 10, level M, with the mask
// chosen by penalty (eight trial layouts) and with a fixed mask, in seven
// alternating rounds, the fastest round of each counted; the difference is
// what choosing the mask costs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "barcode/qr/qr_code.h"

namespace {

double microsecondsPerSymbol(const qb::barcode::QrEncodeRequest& request, const std::string& data,
                             int& side) {
  constexpr int kRounds = 500;
  size_t sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    const auto matrix = qb::barcode::buildQrMatrixFromText(request, data, side);
    sink += matrix.empty() ? 0 : matrix[matrix.size() / 2];
  }
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  return sink > kRounds ? 0 : elapsed.count() / kRounds;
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
  return side == 57 ? 0 : 1;
}
