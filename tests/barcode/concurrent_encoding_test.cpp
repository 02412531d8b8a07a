// Every symbology family encoded and drawn on several threads at once gives
// exactly what it gives alone: no encoder or symbol drawer keeps a result or
// a working table between calls that another call could change under it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "barcode/aztec/aztec_code.h"
#include "barcode/datamatrix/gs1_datamatrix.h"
#include "barcode/linear/data_check.h"
#include "barcode/linear/pipeline.h"
#include "barcode/qr/gs1_qr_code.h"
#include "barcode/qr/qr_code.h"
#include "barcode/twod/data_matrix_module.h"
#include "barcode/twod/device_symbol_canvas.h"
#include "barcode/twod/maxicode_drawer.h"
#include "barcode/twod/maxicode_module.h"
#include "barcode/twod/micro_pdf417_module.h"
#include "barcode/twod/pdf417_module.h"
#include "barcode/twod/symbol_drawers.h"
#include "platform/gdi/raster/raster_dc.h"

namespace qb::barcode {
namespace {

// One encode and its whole result as text, so that results compare at once.
struct EncodeCase {
  std::string name;
  std::function<std::string()> encode;
};

constexpr float kModulePixels = 3.0f;

// The symbol drawn on a device of its own, `columns` modules across and
// `rows` modules down, as its pixel bytes.
std::string drawn(const std::function<void(SymbolCanvas&, const SymbolPlacement&)>& draw, int columns,
                  int rows) {
  const int width = static_cast<int>(kModulePixels * static_cast<float>(columns)) + 40;
  const int height = static_cast<int>(kModulePixels * static_cast<float>(rows)) + 40;
  platform::gdi::RasterDc dc(*platform::gdi::Dib::create(width, height));
  dc.fillRect({0, 0, width, height}, platform::gdi::Brush::solid(0xFFFFFF));
  DeviceSymbolCanvas canvas(dc);
  canvas.setFillColor(0);
  canvas.setBrushStyle(BrushStyle::Solid);
  SymbolPlacement p;
  p.moduleMils = 1.0f;
  p.zoom = kModulePixels / 2.54f;
  p.x1 = p.y1 = 20.0f;
  p.x2 = static_cast<float>(width) - 20.0f;
  p.y2 = static_cast<float>(height) - 20.0f;
  p.background = 0x00FFFFFFu;
  draw(canvas, p);
  const QImage image = dc.dib().toImage();
  return std::string(reinterpret_cast<const char*>(image.constBits()),
                     static_cast<size_t>(image.sizeInBytes()));
}

std::string matrixText(bool ok, int side, const ModuleMatrix& matrix) {
  if (!ok) return "failed";
  return std::to_string(side) + ":" + std::string(matrix.begin(), matrix.end()) + "|" +
         drawn([&](SymbolCanvas& c, const SymbolPlacement& p) { drawModuleMatrix(c, matrix, side, p); }, side,
               side);
}

std::string rowsText(int ok, const ModuleRunRows& rows, bool maxiCode = false) {
  if (!ok) return "failed";
  std::string text;
  for (const std::string& row : rows) text += row + "#";
  const int columns = static_cast<int>(runRowModules(rows.front()));
  const int height = static_cast<int>(rows.size()) * (maxiCode ? 1 : 3);
  return text + "|" +
         drawn(
             [&](SymbolCanvas& c, const SymbolPlacement& p) {
               if (maxiCode)
                 drawMaxiCode(c, rows, p);
               else
                 drawRunRowsSymbol(c, rows, 3, p);
             },
             columns, height);
}

EncodeCase linear(int code, std::string data, LinearEncodeOptions options = {}) {
  return {"linear " + std::to_string(code) + " " + data, [=] {
            const LinearEncodeResult result = encodeLinearResult(
                prepareLinearData(symbologyOfCode(code), data, options.addCheck, options.checkMethod),
                symbologyOfCode(code), options);
            std::string values;
            for (int v : result.work.symbolValues) values += std::to_string(v) + ",";
            return result.elements + "|" + std::to_string(storedCode(result.work.symbology)) + "|" + values +
                   "|" + std::to_string(result.work.telepenChecksum);
          }};
}

EncodeCase dataCheck(int code, std::string data) {
  return {"check " + std::to_string(code) + " " + data, [=] {
            const BarcodeCheckResult r = barcodeDataCheck(symbologyOfCode(code), data);
            return std::to_string(r.accepted) + std::to_string(r.kind) + r.question + "|" + r.correctedData;
          }};
}

std::vector<EncodeCase> everyFamily() {
  LinearEncodeOptions autoB;
  autoB.code128Mode = Code128SetMode::AutoB;
  LinearEncodeOptions multi;
  multi.gs1Layout = "2-3,2-14";
  std::vector<EncodeCase> cases = {
      linear(33, "Quilbar 1234 lot"),
      linear(33, "12ab34", autoB),
      linear(43, "10ABC0109501101530003", multi),
      linear(24, "400638133393"),
      linear(13, "CODE 39"),
      linear(18, "CODE 93"),
      linear(22, "A1234B"),
      linear(47, "98765AB"),
      linear(10, "123456", {.addCheck = true}),
      dataCheck(24, "4006381333930"),
      dataCheck(23, "123"),
      {"qr",
       [] {
         int side = 0;
         ModuleMatrix m;
         const bool ok = encodeQrCode("Several threads, one QR Code 0123456789", {.errorLevel = 1}, side, m);
         return matrixText(ok, side, m);
       }},
      {"qr kanji",
       [] {
         int side = 0;
         ModuleMatrix m;
         const bool ok =
             encodeQrCode("AB\xE7\x82\xB9\xE4\xB8\xAD", {.errorLevel = 2, .utf8Flag = 1}, side, m);
         return matrixText(ok, side, m);
       }},
      {"gs1 qr",
       [] {
         int side = 0;
         ModuleMatrix m;
         const SymbolResult r = encodeGs1QrCode("0109501101530003", {.errorLevel = 1}, "2-14", side, m);
         return matrixText(r.ok, side, m);
       }},
      {"aztec",
       [] {
         int side = 0;
         ModuleMatrix m;
         const int ok = encodeAztec("Aztec on several threads", {.errorLevel = 2}, side, m);
         return matrixText(ok != 0, side, m);
       }},
      {"gs1 data matrix",
       [] {
         int width = 0, rows = 0;
         ModuleMatrix m;
         const int ok = encodeGs1DataMatrix("0109501101530003", {}, "2-14", m, width, rows);
         if (ok == 0) return std::string("failed");
         return std::to_string(width) + "x" + std::to_string(rows) + ":" + std::string(m.begin(), m.end()) +
                "|" +
                drawn([&](SymbolCanvas& c,
                          const SymbolPlacement& p) { drawModuleMatrixRect(c, m, width, rows, p); },
                      width, rows);
       }},
      {"data matrix",
       [] {
         ModuleRunRows rows;
         return rowsText(encodeDataMatrix("Data Matrix on threads", kDataMatrixAutoSquare, 0, 0, rows), rows);
       }},
      {"pdf417",
       [] {
         ModuleRunRows rows;
         return rowsText(encodePdf417("PDF417 on several threads at once", 2, -1, -1, 0, rows), rows);
       }},
      {"micro pdf417",
       [] {
         ModuleRunRows rows;
         return rowsText(encodeMicroPdf417("MicroPDF417", 0, 0, rows), rows);
       }},
      {"maxicode",
       [] {
         MaxiCodeRequest r;
         r.postalCode = "450000";
         r.country = "156";
         r.serviceClass = "012";
         r.mode = "2";
         r.message = "MaxiCode message";
         ModuleRunRows rows;
         return rowsText(encodeMaxiCode("", r, rows), rows, true);
       }},
  };
  return cases;
}

TEST(ConcurrentEncoding, EveryFamilyMatchesItsSingleThreadResult) {
  const std::vector<EncodeCase> cases = everyFamily();
  std::vector<std::string> alone;
  for (const EncodeCase& c : cases) {
    alone.push_back(c.encode());
    EXPECT_NE(alone.back().rfind("failed", 0), 0u) << c.name;
  }

  constexpr int kThreads = 8;
  constexpr int kRounds = 12;
  std::vector<std::vector<std::string>> mismatches(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread starts at another case so that different families overlap.
      for (size_t n = 0; n < cases.size() * kRounds; ++n) {
        const size_t i = (n + static_cast<size_t>(t) * 3) % cases.size();
        if (cases[i].encode() != alone[i]) mismatches[static_cast<size_t>(t)].push_back(cases[i].name);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_TRUE(mismatches[static_cast<size_t>(t)].empty())
        << "thread " << t << " first differs at " << mismatches[static_cast<size_t>(t)].front();
}

}  // namespace
}  // namespace qb::barcode
