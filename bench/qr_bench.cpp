// Times QR Code encoding: version 10, level M, 200 bytes, automatic mask.
#include <chrono>
#include <cstdio>
#include <string>

#include "barcode/qr/qr_code.h"

int main() {
  std::string data;
  for (int i = 0; i < 200; ++i) data.push_back(static_cast<char>('a' + i % 26));
  const qb::barcode::QrEncodeRequest request{.errorLevel = 1, .version = 10, .mask = -1};
  constexpr int kRounds = 500;
  int side = 0;
  size_t dark = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    const auto matrix = qb::barcode::buildQrMatrixFromText(request, data, side);
    dark += matrix.empty() ? 0 : matrix[matrix.size() / 2];
  }
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("QR version 10-M, 200 bytes, automatic mask: %.1f us per symbol (side %d, %d rounds, %zu)\n",
              elapsed.count() / kRounds, side, kRounds, dark);
  return side == 57 ? 0 : 1;
}
