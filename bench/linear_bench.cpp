// Encodes 100,000 linear symbols of mixed symbologies, each through the full
// protocol (completion, GS1 layout, encode), and prints symbols per second.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "barcode/linear/pipeline.h"
#include "barcode/symbology.h"

namespace {

// One kind of symbol in the mix. method matters to the check digit and is non-zero for MSI Plessey
// alone; layout is empty except for the multi-field GS1-128.
struct BenchCase {
  qb::barcode::Symbology code;
  std::string data;
  bool addCheck;
  int method;
  std::string layout;
};

// The data of case i, varied by a serial number so no two encodes are alike.
std::string withSerial(const std::string& data, int serial) {
  // Always six digits, 100000 to 199999, so the length of the data is kept: "690123456789" with
  // serial 20 becomes "690123100020". The data must hold at least six characters, or the
  // subtraction in the next line wraps round. Serials repeat after 100,000.
  std::string digits = std::to_string(100000 + serial % 100000);
  return data.substr(0, data.size() - digits.size()) + digits;
}

}  // namespace

int main() {
  using namespace qb::barcode;
  const std::vector<BenchCase> cases = {
      {Symbology::Ean13, "690123456789", false, 0, ""},
      {Symbology::Ean8, "9638507", false, 0, ""},
      {Symbology::UpcA, "03600029145", false, 0, ""},
      {Symbology::UpcE, "425261", false, 0, ""},
      {Symbology::Code128A, "CODE128A-00001", false, 0, ""},
      {Symbology::Code128B, "Code128b-00001", false, 0, ""},
      {Symbology::Code128C, "12345678901234", false, 0, ""},
      {Symbology::Code128Auto, "ABC12345678xyz<CR>00001", false, 0, ""},
      {Symbology::Gs1128Auto, "0109501101530003", false, 0, ""},
      {Symbology::Gs1128Multi,
       "0109501101530003"
       "10BATCH0000117251231",
       false, 0, "2-14,2-10,2-6"},
      {Symbology::Sscc18, "09501101530000000", true, 0, ""},
      {Symbology::Code39, "CODE39-000001", true, 0, ""},
      {Symbology::Code39Extended, "code39 ext 000001", true, 0, ""},
      {Symbology::Code93, "CODE93-000001", false, 0, ""},
      {Symbology::Interleaved2of5, "1234567890123", true, 0, ""},
      {Symbology::Itf14, "1540014128876", true, 0, ""},
      {Symbology::Codabar, "A1234567890B", true, 0, ""},
      {Symbology::Code11, "123-4567890", true, 0, ""},
      {Symbology::MsiPlessey, "1234567890", true, 1, ""},
      {Symbology::Telepen, "TELEPEN123456", false, 0, ""},
  };
  // The shared tables are built before the clock starts, so their one-time cost is not spread over
  // the symbols.
  buildLinearSymbolTables();
  constexpr int kSymbols = 100000;
  LinearEncodeOptions options;
  size_t elements = 0;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSymbols; ++i) {
    // The 20 cases take turns, 5,000 symbols each, so a slow symbology weighs as much in the rate
    // as a fast one.
    const BenchCase& c = cases[static_cast<size_t>(i) % cases.size()];
    // The options object is reused, so all three fields are set again for every symbol; one left
    // out would carry over from the previous case.
    options.addCheck = c.addCheck;
    options.checkMethod = c.method;
    // The layout cuts this data into fields of 2+14, 2+10 and 2+6 characters, 36 in all. A serial
    // would overwrite the last six, 251231, which is the date of field 17, so this case is encoded
    // unchanged.
    std::string data = c.code == Symbology::Gs1128Multi ? c.data : withSerial(c.data, i);
    std::string prepared = prepareLinearData(c.code, data, c.addCheck, c.method);
    options.gs1Layout = c.layout;
    ElementString out;
    // A symbol that fails to encode adds no elements but still counts in the rate. The element
    // total should therefore be compared along with the speed: a drop can mean that some symbols
    // were refused.
    if (encodeLinearSymbol(prepared, c.code, options, out)) elements += out.size();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "linear encoders: %d mixed symbols (%zu symbologies) in %.3f s: %.0f symbols per second (%zu "
      "elements)\n",
      kSymbols, cases.size(), seconds, kSymbols / seconds, elements);
  return 0;
}
