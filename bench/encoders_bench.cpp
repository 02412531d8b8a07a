// Encodes the same 10,000 inputs per symbology with Quilbar's encoders and
// with libzint, alternating rounds, and prints the time per symbol of each
// and the ratio (libzint's time over ours: above 1 is faster than libzint).
// Both sides stop at the symbol's modules; neither draws an image.

#include <zint.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "barcode/linear/pipeline.h"
#include "barcode/qr/qr_code.h"
#include "barcode/twod/data_matrix_module.h"
#include "barcode/twod/pdf417_module.h"

namespace {

using namespace qb::barcode;

constexpr int kInputs = 10000;
constexpr int kRounds = 5;

std::string format(const char* pattern, int i) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, 100000 + i, i % 9973, (i * 7) % 31 + 1);
  return text;
}

struct Case {
  const char* name;
  int zintCode;
  int zintOption1;  // 0 leaves libzint's default
  const char* pattern;
  std::function<bool(const std::string&)> ours;
};

bool ean13(const std::string& data) {
  ElementString out;
  return encodeLinearSymbol(prepareLinearData(Symbology::Ean13, data, false, 0), Symbology::Ean13, {}, out);
}

bool code128(const std::string& data) {
  ElementString out;
  return encodeLinearSymbol(prepareLinearData(Symbology::Code128Auto, data, false, 0), Symbology::Code128Auto,
                            {}, out);
}

bool qr(const std::string& data) {
  int side = 0;
  ModuleMatrix matrix;
  return encodeQrCode(data, {.errorLevel = 1}, side, matrix);
}

bool dataMatrix(const std::string& data) {
  ModuleRunRows rows;
  return encodeDataMatrix(data, kDataMatrixAutoSquare, 0, 0, rows) == 1;
}

bool pdf417(const std::string& data) {
  ModuleRunRows rows;
  return encodePdf417(data, -1, -1, -1, 0, rows) == 1;
}

// Microseconds per symbol over all inputs; false when one failed.
bool timeOurs(const Case& s, const std::vector<std::string>& inputs, double& micros) {
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& input : inputs)
    if (!s.ours(input)) return false;
  micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(inputs.size());
  return true;
}

bool timeZint(const Case& s, const std::vector<std::string>& inputs, double& micros) {
  zint_symbol* symbol = ZBarcode_Create();
  bool ok = symbol != nullptr;
  const auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; ok && i < inputs.size(); ++i) {
    ZBarcode_Clear(symbol);
    symbol->symbology = s.zintCode;
    if (s.zintOption1 != 0) symbol->option_1 = s.zintOption1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(inputs[i].data());
    ok = ZBarcode_Encode(symbol, bytes, static_cast<int>(inputs[i].size())) < ZINT_ERROR;
  }
  micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(inputs.size());
  if (symbol) ZBarcode_Delete(symbol);
  return ok;
}

}  // namespace

int main() {
  buildLinearSymbolTables();
  const std::vector<Case> symbologies = {
      {"EAN-13", BARCODE_EANX, 0, "690%06d%03d", ean13},
      {"Code 128", BARCODE_CODE128, 0, "LOT%06d-B%04d/%02d", code128},
      {"QR Code (level M)", BARCODE_QRCODE, 2, "https://quilbar.example/p/%06d?lot=A%04d&n=%02d", qr},
      {"Data Matrix", BARCODE_DATAMATRIX, 0, "SN%06d;LOT%04d;Q%02d", dataMatrix},
      {"PDF417", BARCODE_PDF417, 0, "ITEM %06d BATCH B%04d QTY %02d EXP 2027-12-31", pdf417},
  };
  int failures = 0;
  std::printf("%-20s %12s %12s %8s\n", "symbology", "Quilbar us", "libzint us", "ratio");
  for (const Case& s : symbologies) {
    std::vector<std::string> inputs;
    inputs.reserve(kInputs);
    for (int i = 0; i < kInputs; ++i) {
      std::string text = format(s.pattern, i);
      if (s.zintCode == BARCODE_EANX) text.resize(12);
      inputs.push_back(text);
    }
    // Alternating rounds; the best round of each side counts.
    double ours = 1e300, zint = 1e300;
    bool ok = true;
    for (int round = 0; round < kRounds && ok; ++round) {
      double t = 0;
      ok = timeOurs(s, inputs, t);
      ours = std::min(ours, t);
      ok = ok && timeZint(s, inputs, t);
      zint = std::min(zint, t);
    }
    if (!ok) {
      std::printf("%-20s an input failed to encode\n", s.name);
      ++failures;
      continue;
    }
    std::printf("%-20s %12.2f %12.2f %8.2f\n", s.name, ours, zint, zint / ours);
  }
  return failures == 0 ? 0 : 1;
}
