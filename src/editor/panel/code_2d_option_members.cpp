#include "editor/panel/code_2d_option_members.h"

#include "barcode/symbology.h"

namespace qb::editor {
namespace {

using barcode::Symbology;
using document::Code2DSettings;

struct OptionMember {
  Code2DOptionValue value;
  Symbology symbology;
  std::int32_t& (*member)(Code2DSettings&);
};

const OptionMember kOptionMembers[] = {
    {&Code2DChange::errorLevel, Symbology::Pdf417, [](Code2DSettings& s) -> auto& {return s.pdf417.errorLevel;
}  // namespace
}  // namespace qb::editor
, {&Code2DChange::errorLevel, Symbology::QrCode, [](Code2DSettings& s) -> auto& {return s.qr.errorLevel;
}
}
, {&Code2DChange::errorLevel, Symbology::Gs1QrCode, [](Code2DSettings& s) -> auto& {return s.qr.errorLevel;
}
}
, {&Code2DChange::errorLevel, Symbology::Aztec, [](Code2DSettings& s) -> auto& {return s.aztec.errorLevel;
}
}
, {&Code2DChange::rows, Symbology::Pdf417, [](Code2DSettings& s) -> auto& {return s.pdf417.rows;
}
}
, {&Code2DChange::rows, Symbology::MicroPdf417,
   [](Code2DSettings& s) -> auto& {return s.microPdf417.request.rows;
}
}
, {&Code2DChange::columns, Symbology::Pdf417, [](Code2DSettings& s) -> auto& {return s.pdf417.columns;
}
}
, {&Code2DChange::columns, Symbology::MicroPdf417,
   [](Code2DSettings& s) -> auto& {return s.microPdf417.request.columns;
}
}
, {&Code2DChange::aspect, Symbology::Pdf417, [](Code2DSettings& s) -> auto& {return s.pdf417.aspect;
}
}
, {&Code2DChange::aspect, Symbology::MicroPdf417, [](Code2DSettings& s) -> auto& {return s.microPdf417.aspect;
}
}
, {&Code2DChange::versionOrSize, Symbology::DataMatrix,
   [](Code2DSettings& s) -> auto& {return s.dataMatrix.size;
}
}
, {&Code2DChange::versionOrSize, Symbology::Gs1DataMatrix,
   [](Code2DSettings& s) -> auto& {return s.dataMatrix.size;
}
}
, {&Code2DChange::versionOrSize, Symbology::QrCode, [](Code2DSettings& s) -> auto& {return s.qr.version;
}
}
, {&Code2DChange::versionOrSize, Symbology::Gs1QrCode, [](Code2DSettings& s) -> auto& {return s.qr.version;
}
}
, {&Code2DChange::versionOrSize, Symbology::Aztec, [](Code2DSettings& s) -> auto& {return s.aztec.size;
}
}
, {&Code2DChange::utf8, Symbology::QrCode, [](Code2DSettings& s) -> auto& {return s.qr.utf8;
}
}
, {&Code2DChange::utf8, Symbology::Gs1QrCode, [](Code2DSettings& s) -> auto& {return s.qr.utf8;
}
}
, {&Code2DChange::utf8, Symbology::DataMatrix, [](Code2DSettings& s) -> auto& {return s.dataMatrix.utf8;
}
}
, {&Code2DChange::utf8, Symbology::Gs1DataMatrix, [](Code2DSettings& s) -> auto& {return s.dataMatrix.utf8;
}
}
, {&Code2DChange::utf8, Symbology::Aztec, [](Code2DSettings& s) -> auto& {return s.aztec.utf8;
}
}
,
}
;

// The values one symbology carries, each in its own member.
struct OwnMember {
  Code2DOptionValue value;
  std::int32_t& (*member)(Code2DSettings&);
};

const OwnMember kOwnMembers[] = {
    {&Code2DChange::truncated, [](Code2DSettings& s) -> auto& {return s.pdf417.truncated;
}
}
, {&Code2DChange::qrMask, [](Code2DSettings& s) -> auto& {return s.qr.mask;
}
}
, {&Code2DChange::qrStartMode, [](Code2DSettings& s) -> auto& {return s.qr.startMode;
}
}
, {&Code2DChange::dataMatrixCharset, [](Code2DSettings& s) -> auto& {return s.dataMatrix.charset;
}
}
, {&Code2DChange::maxiCodeFixedSize, [](Code2DSettings& s) -> auto& {return s.maxiCode.fixedSize;
}
}
,
}
;

}  // namespace

std::int32_t* code2DOptionMember(Code2DSettings& s, Code2DOptionValue value) {
  for (const OptionMember& m : kOptionMembers)
    if (m.value == value && m.symbology == s.symbology) return &m.member(s);
  return nullptr;
}

void takeCode2DOptions(const Code2DChange& shown, Code2DSettings& s) {
  for (const OptionMember& m : kOptionMembers)
    if (m.symbology == s.symbology && shown.*m.value) m.member(s) = *(shown.*m.value);
  for (const OwnMember& m : kOwnMembers)
    if (shown.*m.value) m.member(s) = *(shown.*m.value);
}

}  // namespace qb::editor
