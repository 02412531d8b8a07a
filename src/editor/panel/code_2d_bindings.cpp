#include "editor/panel/code_2d_bindings.h"

#include <array>

#include "editor/panel/panel_names.h"

namespace qb::editor {
namespace {

using document::Code2DSettings;

// The change's apply redraws, records the step and shows the size.
const std::array<Code2DBinding, 2> kCode2DPage{{
    {panel::二维_条码颜色器1, "moduleColour", BoundControl::Colour,
     [](const Code2DSettings& s) { return double(s.moduleColour); },
     [](Code2DChange& ch, double v) { ch.moduleColour = int(v); }, kNoEffect},
    {panel::二维_条码颜色器2, "backgroundColour", BoundControl::Colour,
     [](const Code2DSettings& s) { return double(s.backgroundColour); },
     [](Code2DChange& ch, double v) { ch.backgroundColour = int(v); }, kNoEffect},
}};

// The error level combo starts with "Auto" (-1); the row and column combos
// with "Auto" (-1), the rows then counting from 3 and the columns from 1;
// the aspect combo lists the ratios from 1 on.
const std::array<Code2DBinding, 5> kPdf417{{
    {panel::PDF_纠错组合框, "pdf417.errorLevel", BoundControl::ComboItem,
     [](const Code2DSettings& s) { return double(s.pdf417.errorLevel + 1); },
     [](Code2DChange& ch, double v) { ch.errorLevel = int(v); }, kNoEffect},
    {panel::PDF_行组合框, "pdf417.rows", BoundControl::ComboItem,
     [](const Code2DSettings& s) { return s.pdf417.rows == -1 ? 0.0 : double(s.pdf417.rows - 2); },
     [](Code2DChange& ch, double v) { ch.rows = int(v); }, kNoEffect},
    {panel::PDF_列组合框, "pdf417.columns", BoundControl::ComboItem,
     [](const Code2DSettings& s) { return s.pdf417.columns == -1 ? 0.0 : double(s.pdf417.columns); },
     [](Code2DChange& ch, double v) { ch.columns = int(v); }, kNoEffect},
    {panel::PDF_高宽比组合框, "pdf417.aspect", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.pdf417.aspect - 1); },
     [](Code2DChange& ch, double v) { ch.aspect = int(v) + 1; }, kNoEffect},
    {panel::PDF_截短选择框, "pdf417.truncated", BoundControl::Check,
     [](const Code2DSettings& s) { return s.pdf417.truncated != 0 ? 1.0 : 0.0; },
     [](Code2DChange& ch, double v) { ch.truncated = v != 0 ? 1 : 0; }, kNoEffect},
}};

// The mask combo starts with "Auto" (-1).
const std::array<Code2DBinding, 3> kQrCode{{
    {panel::QR_纠错组合框, "qr.errorLevel", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.qr.errorLevel); },
     [](Code2DChange& ch, double v) { ch.errorLevel = int(v); }, kNoEffect},
    {panel::QR_型号组合框, "qr.version", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.qr.version); },
     [](Code2DChange& ch, double v) { ch.versionOrSize = int(v); }, kNoEffect},
    {panel::QR_掩码组合框, "qr.mask", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.qr.mask + 1); },
     [](Code2DChange& ch, double v) { ch.qrMask = int(v) - 1; }, kNoEffect},
}};

// The aspect combo lists the ratios from 1 on.
const std::array<Code2DBinding, 1> kMicroPdf417{{
    {panel::mPDF_高宽比组合框, "microPdf417.aspect", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.microPdf417.aspect - 1); },
     [](Code2DChange& ch, double v) { ch.aspect = int(v) + 1; }, kNoEffect},
}};

const std::array<Code2DBinding, 1> kMaxiCode{{
    {panel::Maxicode固定尺寸选择框, "maxiCode.fixedSize", BoundControl::Check,
     [](const Code2DSettings& s) { return s.maxiCode.fixedSize != 0 ? 1.0 : 0.0; },
     [](Code2DChange& ch, double v) { ch.maxiCodeFixedSize = v != 0 ? 1 : 0; }, kNoEffect},
}};

// The error levels are listed in their order, each item's value its level.
const std::array<Code2DBinding, 1> kAztecCode{{
    {panel::Aztex_纠错, "aztec.errorLevel", BoundControl::ComboItem,
     [](const Code2DSettings& s) { return double(s.aztec.errorLevel); },
     [](Code2DChange& ch, double v) { ch.errorLevel = int(v); }, kNoEffect},
}};

}  // namespace

std::span<const Code2DBinding> code2DPageBindings() { return kCode2DPage; }
std::span<const Code2DBinding> pdf417PageBindings() { return kPdf417; }
std::span<const Code2DBinding> qrCodePageBindings() { return kQrCode; }
std::span<const Code2DBinding> microPdf417PageBindings() { return kMicroPdf417; }
std::span<const Code2DBinding> maxiCodePageBindings() { return kMaxiCode; }
std::span<const Code2DBinding> aztecCodePageBindings() { return kAztecCode; }

}  // namespace qb::editor
