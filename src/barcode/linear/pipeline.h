#pragma once
// The steps every linear barcode goes through, at every caller, in this
// order: `prepareLinearData` completes the data (check digits, the AI of the
// GS1 container codes, the leading zero of Interleaved 2 of 5);
// `encodeLinearSymbol` turns the prepared text into an element string with
// the object's options, its GS1 layout among them. EAN/UPC symbols with an
// add-on encode the add-on digits in a second `encodeLinearSymbol` call with
// code 28 or 29.

#include <string>
#include <string_view>

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

struct LinearEncodeOptions {
  bool addCheck = false;  // `BarcodeOptions` [0]
  int checkMethod = 0;    // `BarcodeOptions` [8], the index of the symbology's check-method item
  Code128SetMode code128Mode = Code128SetMode::Automatic;  // `BarcodeOptions` [7]
  // The object's `Gs1SegmentLayout`, read by GS1-128 Multi (43). The
  // parenthesis flag is no encoder option: only the text under the bars
  // reads it (HumanReadableOptions).
  std::string gs1Layout{};
  // The element string of the data (carriedGs1128Text of the same data,
  // code and layout) when the caller took it apart already, so that a
  // drawing parses it once for its bars and its text; taken apart here
  // when null.
  const Gs1128Text* gs1 = nullptr;
};

// The data completed for encoding; data of an unexpected length comes back
// unchanged. Codes that replace control names compute their check character
// over the replaced text but return the caller's names with it.
std::string prepareLinearData(Symbology code, std::string_view data, bool addCheck, int checkMethod);

// The element string of `data` (prepared) with the encoder's working record
// at the end of the encode (the Code 128 symbol values and the set in use,
// Telepen's values); the element string is empty when the code has no encoder
// or the encoder refuses the data (Codabar without a Codabar character). Pass
// the same options as to `prepareLinearData`: Code 39 Extended encodes its
// MOD 43 character as one Code 39 character.
struct LinearEncodeResult {
  ElementString elements;
  LinearEncoderState work;
  explicit operator bool() const { return !elements.empty(); }
};
LinearEncodeResult encodeLinearResult(std::string_view data, Symbology code,
                                      const LinearEncodeOptions& options);

// True with `out` := the element string of `data` (prepared); false, leaving
// `out` as it was, when the code has no encoder or the encoder refuses the
// data (Codabar without a Codabar character). Pass the same options as to
// `prepareLinearData`: Code 39 Extended encodes its MOD 43 character as one
// Code 39 character.
bool encodeLinearSymbol(std::string_view data, Symbology code, const LinearEncodeOptions& options,
                        ElementString& out);

// Builds what the encoders need before the first encode (the control-symbol
// pattern, the Telepen and GS1 tables); calling it is optional.
void buildLinearSymbolTables();

}  // namespace qb::barcode
