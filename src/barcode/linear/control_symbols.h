#pragma once
// Control characters are typed and stored as names in angle brackets ("<GS>",
// "<CRLF>", …). These routines turn the names into their bytes before check
// digits and encoding, delete them from human-readable text, or turn each into
// a line break for captions.

#include <string>
#include <string_view>
#include <vector>

namespace qb::barcode {

// Compiles the name pattern and its formats; later calls do nothing. The
// routines below call it themselves, so start-up only warms it up.
void buildControlSymbolRegex();

// Every name replaced by its byte(s): "<SOH>"…"<US>" by 1…31, "<DEL>" by 127,
// "<FNC1>" by 29 (the same as "<GS>"), "<CRLF>" by CR LF. Case-sensitive.
std::string replaceControlSymbols(std::string_view text);
// Every name deleted.
std::string removeControlSymbols(std::string_view text);
// Every name replaced by CR LF.
std::string breakAtControlSymbols(std::string_view text);

// The 38 entries of the control-symbol pickers, empty separator entries
// included; a picker's 0-based index k selects entry k.
const std::vector<std::string>& controlSymbolPickerList();

}  // namespace qb::barcode
