#include "barcode/linear/pipeline.h"

#include <optional>

#include "barcode/gs1/ai_table.h"
#include "barcode/linear/check_digits.h"
#include "barcode/linear/codabar.h"
#include "barcode/linear/code11.h"
#include "barcode/linear/code128.h"
#include "barcode/linear/code39.h"
#include "barcode/linear/code93.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/linear/ean_upc.h"
#include "barcode/linear/gs1_segments.h"
#include "barcode/linear/msi_postnet.h"
#include "barcode/linear/telepen.h"
#include "barcode/linear/telepen_table.h"
#include "barcode/linear/two_of_five.h"
#include "barcode/symbology_table.h"

namespace qb::barcode {

namespace {

std::string_view charactersAt(std::string_view text, size_t first, size_t count) {
  return first < text.size() ? text.substr(first, count) : std::string_view();
}

std::string concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// A complete new text for the codes whose data gains more than a suffix;
// empty when nothing changes.
std::string completeWhole(Symbology code, std::string_view work, bool addCheck, int method) {
  size_t n = work.size();
  switch (code) {
    case Symbology::Itf14:
    case Symbology::Scc14Itf:
      // Thirteen digits lack their check digit whatever the flag says: left
      // as they are, the odd last digit would drop out of the symbol.
      return n == 13 ? concat({work, computeMod10CheckDigit(work)}) : std::string();
    case Symbology::Interleaved2of5:
      if (n % 2 == 1) return addCheck ? concat({work, computeMod10CheckDigit(work)}) : concat({"0", work});
      return addCheck ? concat({"0", work, computeMod10CheckDigit(concat({"0", work}))}) : std::string();
    case Symbology::Ean14:
    case Symbology::Scc14Gs1128:
    case Symbology::Sscc18: {
      if (!addCheck) return {};
      size_t body = code == Symbology::Sscc18 ? 17 : 13;
      std::string_view ai = code == Symbology::Sscc18 ? "00" : "01";
      if (n == body) return concat({ai, work, computeMod10CheckDigit(work)});
      if (n == body + 1) return concat({ai, work});
      if (n == body + 2) return concat({work, computeMod10CheckDigit(work.substr(2))});
      return {};
    }
    case Symbology::Postal:
      if (!addCheck || n != 12) return {};
      return concat({work.substr(0, 2), work.substr(2, 8), computeMailCheckDigit(work.substr(2, 8)),
                     work.substr(10, 2)});
    case Symbology::Codabar: {
      if (!addCheck || (method != 0 && method != 1)) return {};
      std::string_view body = n >= 2 ? work.substr(1, n - 2) : std::string_view();
      std::string check = method == 0 ? computeMod10CheckDigit(body) : computeMod10UnisonCheckDigit(body);
      return concat(
          {charactersAt(work, 0, 1), body, check, n >= 1 ? work.substr(n - 1) : std::string_view()});
    }
    default:
      return {};
  }
}

// The check characters appended to the caller's data.
std::string completeSuffix(Symbology code, std::string_view work, bool addCheck, int method) {
  size_t n = work.size();
  // EAN/UPC data that lacks only its check digit gets it, whatever the flag.
  if (isEanUpc(code))
    return n + 1 == static_cast<size_t>(eanUpcLength(code)) ? computeCheckDigit(code, work, 0) : "";
  switch (code) {
    case Symbology::GenericData:
      return addCheck ? computeCheckDigitByMethod(work, method) : std::string();
    case Symbology::Code39:
    case Symbology::Code39Extended:
    case Symbology::Logmars:
      return addCheck ? code39CheckCharacter(code, work, method) : std::string();
    case Symbology::Code11:
      return addCheck ? computeCode11CheckDigits(work, method) : std::string();
    case Symbology::MsiPlessey:
      return addCheck ? msiCheckDigits(work, method) : std::string();
    case Symbology::Industrial2of5:
    case Symbology::Matrix2of5:
      return addCheck ? computeMod10CheckDigit(work) : std::string();
    default:
      return {};
  }
}

ElementString runEncoder(const SymbologyInfo& info, LinearEncoderState& state) {
  switch (info.encoder) {
    case LinearEncoder::Interleaved2of5:
      return encodeInterleaved2of5(state);
    case LinearEncoder::Industrial2of5:
      return encodeIndustrial2of5(state);
    case LinearEncoder::Matrix2of5:
      return encodeMatrix2of5(state);
    case LinearEncoder::Code39:
      return encodeCode39(state);
    case LinearEncoder::Code39FullAscii:
      return encodeCode39FullAscii(state);
    case LinearEncoder::Code128FixedSet:
      return encodeCode128FixedSet(state);
    case LinearEncoder::Code128Auto:
      return encodeCode128Auto(state);
    case LinearEncoder::Gs1128Auto:
      return encodeGs1128Auto(state);
    case LinearEncoder::Gs1128Multi:
      return encodeGs1128Multi(state);
    case LinearEncoder::Code93:
      return encodeCode93(state);
    case LinearEncoder::Code93FullAscii:
      return encodeCode93FullAscii(state);
    case LinearEncoder::Msi:
      return encodeMsi(state);
    case LinearEncoder::Postnet:
      return encodePostnet(state);
    case LinearEncoder::Codabar:
      return encodeCodabar(state);
    case LinearEncoder::Ean8:
      return encodeEan8(state);
    case LinearEncoder::Ean13:
      return encodeEan13(state);
    case LinearEncoder::UpcA:
      return encodeUpcA(state);
    case LinearEncoder::UpcE:
      return encodeUpcE(state, info.code == Symbology::UpcE1 ? 1 : 0);
    case LinearEncoder::AddOn2:
      return encodeAddOn2(state);
    case LinearEncoder::AddOn5:
      return encodeAddOn5(state);
    case LinearEncoder::Code11:
      return encodeCode11(state);
    case LinearEncoder::Telepen:
      return encodeTelepen(state);
    case LinearEncoder::None:
      return {};
  }
  return {};
}

}  // namespace

std::string prepareLinearData(Symbology code, std::string_view data, bool addCheck, int checkMethod) {
  const SymbologyInfo* info = findSymbology(code);
  std::string work = info && info->replacesControlSymbols ? replaceControlSymbols(data) : std::string(data);
  std::string whole = completeWhole(code, work, addCheck, checkMethod);
  if (!whole.empty()) return whole;
  return concat({data, completeSuffix(code, work, addCheck, checkMethod)});
}

LinearEncodeResult encodeLinearResult(std::string_view data, Symbology code,
                                      const LinearEncodeOptions& options) {
  LinearEncodeResult result;
  const SymbologyInfo* info = findSymbology(code);
  if (!info || info->encoder == LinearEncoder::None) return result;
  LinearEncoderState& state = result.work;
  state.workingText = info->replacesControlSymbols ? replaceControlSymbols(data) : std::string(data);
  state.symbology = info->encodeAs;
  state.code128Mode = options.code128Mode;
  state.gs1Layout = options.gs1Layout;
  state.rawCheckCharacter = code == Symbology::Code39Extended && options.addCheck && options.checkMethod == 0;
  std::optional<Gs1128Text> carried;
  if (carriesGs1Elements(code) && !options.gs1) carried = carriedGs1128Text(code, data, options.gs1Layout);
  state.gs1 = carried ? &*carried : options.gs1;
  result.elements = runEncoder(*info, state);
  state.workingText.clear();
  state.gs1 = nullptr;
  state.rawCheckCharacter = false;
  return result;
}

bool encodeLinearSymbol(std::string_view data, Symbology code, const LinearEncodeOptions& options,
                        ElementString& out) {
  LinearEncodeResult result = encodeLinearResult(data, code, options);
  if (!result) return false;
  out = std::move(result.elements);
  return true;
}

void buildLinearSymbolTables() {
  linearSymbologies();
  gs1AiTable();
  telepenPatterns();
  buildControlSymbolRegex();
}

}  // namespace qb::barcode
