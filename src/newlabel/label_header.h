#pragma once
// The design header of a new label, and the one rule by which the
// new-label and label-properties windows compare and keep a typed label
// password. Texts are GBK.

#include <string>

#include "document/design_header.h"

namespace qb::newlabel {

// The label password as it is kept: the typed text without the spaces
// (ASCII or ideographic) at its start and end.
std::string labelPassword(const std::string& typed);

// Whether a password and its repetition are the same once both are kept.
bool passwordsAgree(const std::string& typed, const std::string& repeated);

// Now as the header shows it ("2024年3月5日9时7分2秒"), in the UI language.
std::string currentTimeText();

// What a new label's header is given: the nine texts empty but the
// description, the tip flag, the build stamp, the password and both times
// (the clock read once for each); tag, version and trailer are kept.
document::DesignHeaderFields newLabelHeaderFields(const std::string& description, bool showTipOnOpen,
                                                  const std::string& password);

}  // namespace qb::newlabel
