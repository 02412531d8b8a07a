#pragma once
// The check of a linear barcode's data before it is printed or previewed:
// the length and check digit of EAN/UPC and ITF-14 data, and whether the
// symbology can represent the data at all. A failing check returns the
// question for the user, its kind and, for a wrong check digit, the corrected
// data.

#include <functional>
#include <string>
#include <string_view>

#include "barcode/gs1/element_check.h"
#include "barcode/symbology.h"

namespace qb::barcode {

struct BarcodeCheckResult {
  bool accepted = true;
  std::string question;       // the whole question, in the UI language (GBK)
  int kind = 0;               // 0 wrong check digit (can be corrected), 1 wrong length or format
  std::string correctedData;  // kind 0 only; empty for kind 1
};

// The check of `data` for symbology `code` (GS1-128 Multi cut by its
// `gs1Layout`); an accepted check carries nothing else. The GS1 symbols'
// element strings are checked as a GS1 reader checks them, a GS1 key's
// check digit as EAN-13's.
BarcodeCheckResult barcodeDataCheck(Symbology code, std::string_view data, std::string_view gs1Layout = {});

// 1 when the data is acceptable, else 0 (`barcodeDataCheck` says why).
int checkBarcodeData(Symbology code, std::string_view data, std::string_view gs1Layout = {});

// The 1-based place of the check digit that data of `length` characters
// carries for `code`: EAN/UPC, ITF-14 and SCC-14 (ITF) of 14 digits, a GS1
// key with its check digit (with or without its AI); 0 when it carries none.
size_t checkDigitPosition(Symbology code, size_t length);

// What a GS1 reader finds wrong with the element string of a GS1-128 symbol
// (`code` of isGs1ElementSymbol) holding `data`; nothing for other codes.
std::optional<Gs1Fault> linearGs1Fault(Symbology code, std::string_view data, std::string_view gs1Layout);

// Why an element string is refused, naming its AI (GBK, UI language), as
// the middle of a question: "应用标识符 (17) 的日期“261331”不正确".
std::string gs1FaultReason(const Gs1Fault& fault);

// Whether the encoder of `code` represents every character of `data` (as the
// data check receives it, before completion) instead of replacing, dropping or
// padding it.
bool linearDataEncodable(Symbology code, std::string_view data);

// What of the data (with its affixes) the symbol leaves out by its rule:
// the digits of an EAN/UPC main symbol past its length and its add-on's
// `addOnDigits` (0 without an add-on); empty when everything is printed. A
// GS1-128 leaves nothing out: its layout is used only where it describes
// all of the data, and data it does not describe is read by GS1's dictionary.
std::string droppedLinearData(Symbology code, std::string_view data, int addOnDigits);

// The message (GBK, UI language) that the symbol leaves `dropped` out.
std::string droppedDataMessage(std::string_view dropped);

// The UI-language translation of each fixed message piece; the application
// frame installs it at start-up. Without one the pieces stay simplified Chinese.
void setBarcodeCheckTranslator(std::function<std::string(std::string_view)> translate);

// The data as a question shows it: data too long to be a symbol is shown
// by its start, so that the question stays readable (and small).
std::string shownBarcodeData(std::string_view data);

// A fixed piece of a check's message, given in UTF-8, as GBK in the UI language.
std::string checkPiece(std::string_view utf8);

// The kind-0 question "条码“…”校验码不正确，应该等于…，请问是否修正？" for data and digit.
std::string checkDigitQuestion(std::string_view data, std::string_view digit);

}  // namespace qb::barcode
