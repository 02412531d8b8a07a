#include "editor/panel/code_2d_bindings.h"

#include <array>
#include <cstdint>

#include "barcode/symbology_table.h"
#include "document/colours.h"
#include "document/font_records.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/module_size_steps.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"

namespace qb::editor {
namespace {

using document::Code2DSettings;

double on(bool value) { return value ? 1 : 0; }

// Each symbology that can encode its data as UTF-8 has its own pair, ANSI
// first.
const std::array kQrUtf8{panel::QR编码_ANSI, panel::QR编码_UTF8};
const std::array kDataMatrixUtf8{panel::DM编码_ANSI, panel::DM编码_UTF8};
const std::array kAztecUtf8{panel::Az编码_ANSI, panel::Az编码_UTF8};

// The data is encoded as UTF-8 unless ANSI is the radio on: a page not yet
// shown, with neither on, encodes UTF-8.
void utf8UnlessAnsi(Code2DChange& ch, double v) { ch.utf8 = v == 0 ? 0 : 1; }

// The module size in mils, shown as a plain number.
const Code2DBinding kModuleSize = moduleBoxRow<Code2DSettings, Code2DChange>(
    panel::二维条码窄单元值, "moduleSize", [](const Code2DSettings& s) { return double(s.moduleSize); },
    [](Code2DChange& ch, double v) { ch.moduleSize = float(v); }, steppedModuleSize);

// The change's apply redraws, records the step and shows the size.
const std::array<Code2DBinding, 4> kCode2DPage{{
    {.control = panel::二维_条码0单选框,
     .member = "rotation",
     .kind = BoundControl::Radio,
     .read = [](const Code2DSettings& s) { return rotationPosition(s.rotation); },
     .write = [](Code2DChange& ch, double v) { ch.rotation = rotationAt(v); },
     .effects = kPositionReadout,
     .radios = kCode2DRotation},
    {panel::二维_条码颜色器1, "moduleColour", BoundControl::Colour,
     [](const Code2DSettings& s) { return double(s.moduleColour); },
     [](Code2DChange& ch, double v) { ch.moduleColour = int(v); }, kNoEffect},
    {panel::二维_条码颜色器2, "backgroundColour", BoundControl::Colour,
     [](const Code2DSettings& s) { return double(s.backgroundColour); },
     [](Code2DChange& ch, double v) { ch.backgroundColour = int(v); }, kNoEffect},
    kModuleSize,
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

// The mask combo starts with "Auto" (-1); the start modes are listed from
// 9 on, and GS1 QR Code shows the GS1 item the page adds for it.
const std::array<Code2DBinding, 5> kQrCode{{
    {panel::QR_纠错组合框, "qr.errorLevel", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.qr.errorLevel); },
     [](Code2DChange& ch, double v) { ch.errorLevel = int(v); }, kNoEffect},
    {panel::QR_型号组合框, "qr.version", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.qr.version); },
     [](Code2DChange& ch, double v) { ch.versionOrSize = int(v); }, kNoEffect},
    {panel::QR_掩码组合框, "qr.mask", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.qr.mask + 1); },
     [](Code2DChange& ch, double v) { ch.qrMask = int(v) - 1; }, kNoEffect},
    {panel::QR_开始模式组合框, "qr.startMode", BoundControl::ComboItem,
     [](const Code2DSettings& s) {
       return s.symbology == barcode::Symbology::Gs1QrCode ? double(kQrGs1StartModeItem)
                                                           : double(s.qr.startMode - 9);
     },
     [](Code2DChange& ch, double v) { ch.qrStartMode = int(v); }, kNoEffect},
    {.control = panel::QR编码_ANSI,
     .member = "qr.utf8",
     .kind = BoundControl::Radio,
     .read = [](const Code2DSettings& s) { return on(s.qr.utf8 != 0); },
     .write = utf8UnlessAnsi,
     .effects = kNoEffect,
     .radios = kQrUtf8},
}};

// The size combo lists its sizes by value (the page fills it for the
// symbology); the character sets by index.
const std::array<Code2DBinding, 3> kDataMatrix{{
    {panel::DataMatrix_大小, "dataMatrix.size", BoundControl::ComboValue,
     [](const Code2DSettings& s) { return double(s.dataMatrix.size); },
     [](Code2DChange& ch, double v) { ch.versionOrSize = int(v); }, kNoEffect},
    {.control = panel::DM编码_ANSI,
     .member = "dataMatrix.utf8",
     .kind = BoundControl::Radio,
     .read = [](const Code2DSettings& s) { return on(s.dataMatrix.utf8 != 0); },
     .write = utf8UnlessAnsi,
     .effects = kNoEffect,
     .radios = kDataMatrixUtf8},
    {panel::DataMatrix_字符集, "dataMatrix.charset", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.dataMatrix.charset); },
     [](Code2DChange& ch, double v) { ch.dataMatrixCharset = int(v); }, kNoEffect},
}};

// The column combo starts with "Auto" (0) and lists the counts from 1 on;
// the row combo lists the row counts the chosen columns allow, by value,
// after "Auto" (0). The aspect combo lists the ratios from 1 on.
const std::array<Code2DBinding, 3> kMicroPdf417{{
    {.control = panel::mPDF_列组合框,
     .member = "microPdf417.request.columns",
     .kind = BoundControl::ComboIndex,
     .read = [](const Code2DSettings& s) { return double(s.microPdf417.request.columns); },
     .write = [](Code2DChange& ch, double v) { ch.columns = int(v); },
     .effects = kNoEffect,
     .follow = [](PanelControls& c, double) { fillMicroPdfRowCombo(c); }},
    {panel::mPDF_行组合框, "microPdf417.request.rows", BoundControl::ComboValue,
     [](const Code2DSettings& s) { return double(s.microPdf417.request.rows); },
     [](Code2DChange& ch, double v) { ch.rows = int(v); }, kNoEffect},
    {panel::mPDF_高宽比组合框, "microPdf417.aspect", BoundControl::ComboIndex,
     [](const Code2DSettings& s) { return double(s.microPdf417.aspect - 1); },
     [](Code2DChange& ch, double v) { ch.aspect = int(v) + 1; }, kNoEffect},
}};

const std::array<Code2DBinding, 1> kMaxiCode{{
    {panel::Maxicode固定尺寸选择框, "maxiCode.fixedSize", BoundControl::Check,
     [](const Code2DSettings& s) { return s.maxiCode.fixedSize != 0 ? 1.0 : 0.0; },
     [](Code2DChange& ch, double v) { ch.maxiCodeFixedSize = v != 0 ? 1 : 0; }, kNoEffect},
}};

// The error levels are listed in their order, each item's value its level;
// the sizes by value (the page fills the combo).
const std::array<Code2DBinding, 3> kAztecCode{{
    {panel::Aztex_纠错, "aztec.errorLevel", BoundControl::ComboItem,
     [](const Code2DSettings& s) { return double(s.aztec.errorLevel); },
     [](Code2DChange& ch, double v) { ch.errorLevel = int(v); }, kNoEffect},
    {panel::Aztex_大小, "aztec.size", BoundControl::ComboValue,
     [](const Code2DSettings& s) { return double(s.aztec.size); },
     [](Code2DChange& ch, double v) { ch.versionOrSize = int(v); }, kNoEffect},
    {.control = panel::Az编码_ANSI,
     .member = "aztec.utf8",
     .kind = BoundControl::Radio,
     .read = [](const Code2DSettings& s) { return on(s.aztec.utf8 != 0); },
     .write = utf8UnlessAnsi,
     .effects = kNoEffect,
     .radios = kAztecUtf8},
}};

// One of the text's style buttons: the font member it switches and its place on the toolbar.
template <std::int32_t document::FontSpec::*Style>
Code2DTextBinding textStyleRow(const char* member, int button) {
  return {.control = panel::二维码字型工具条,
          .member = member,
          .kind = BoundControl::ToolbarButton,
          .read = [](const Code2DSettings& s) { return on(s.textSettings.font.*Style == 1); },
          .write = [](Code2DSettings& s, double v) { s.textSettings.font.*Style = v != 0 ? 1 : 0; },
          .effects = kRedraw | kGlobalFontCombos,
          .button = button};
}

// The text's styles, one toolbar button each.
const std::array<Code2DTextBinding, 4> kCode2DText{
    textStyleRow<&document::FontSpec::bold>("textSettings.font.bold", 0),
    textStyleRow<&document::FontSpec::italic>("textSettings.font.italic", 1),
    textStyleRow<&document::FontSpec::underline>("textSettings.font.underline", 2),
    textStyleRow<&document::FontSpec::strikeOut>("textSettings.font.strikeOut", 3),
};

// A text switched on gets what it lacks to be drawn: a face, a size and a
// background other than black.
constexpr const char* kShownTextFace = "Arial";
constexpr int kShownTextSize = 12;

void showCode2DText(Code2DSettings& s, double v) {
  document::Code2DTextSettings& text = s.textSettings;
  text.show = v != 0 ? 1 : 0;
  if (text.show == 0) return;
  if (text.background == 0) text.background = document::kNoColour;
  if (text.font.face.empty()) text.font.face = kShownTextFace;
  if (text.font.size == 0) text.font.size = kShownTextSize;
}

// The text's font controls are offered while the text is shown. A face
// chosen is shown in the toolbar's font combo too, at its first face that
// begins with it (none: the combo is left as it is).
const std::array<Code2DTextBinding, 3> kCode2DShowText{{
    {.control = panel::二维条码_显示字符选择框,
     .member = "textSettings.show",
     .kind = BoundControl::Check,
     .read = [](const Code2DSettings& s) { return on(s.textSettings.show != 0); },
     .write = showCode2DText,
     .effects = kRedraw | kGlobalFontCombos,
     .follow = [](PanelControls& c, double v) { enableCode2DTextControls(c, v != 0); }},
    {.control = panel::二维码字体组合框,
     .member = "textSettings.font.face",
     .kind = BoundControl::FontFace,
     .readText = [](const Code2DSettings& s) { return s.textSettings.font.face; },
     .writeText = [](Code2DSettings& s, const std::string& face) { s.textSettings.font.face = face; },
     .showStored =
         [](PanelControls& c, const QString& face) {
           if (!c.has(main_window::全局字体组合框)) return;
           const int match = findItemByPrefix(c, main_window::全局字体组合框, face);
           if (match >= 0) c.setCurrentIndex(main_window::全局字体组合框, match);
         }},
    {panel::二维码字号组合框, "textSettings.font.size", BoundControl::FontSize,
     [](const Code2DSettings& s) { return double(s.textSettings.font.size); },
     [](Code2DSettings& s, double v) { s.textSettings.font.size = int(v); }, kRedraw | kToolbarFontSize},
}};

// The symbology and the data: the page's own rules answer their events (a
// symbology chosen shapes the page, typed data is taken as it ends). The
// box's lines are held ending in CR LF.
const std::array<Code2DSymbolBinding, 2> kCode2DSymbol{{
    {.control = panel::二维_条码类型组合框,
     .member = "symbology",
     .kind = BoundControl::ComboValue,
     .read = [](const Code2DSettings& s) { return double(barcode::storedCode(s.symbology)); },
     .write = [](Code2DSettings& s, double v) { s.symbology = barcode::symbologyOfCode(std::int32_t(v)); },
     .eventsByPage = true},
    {.control = panel::二维_条码数字编辑框,
     .member = "data",
     .kind = BoundControl::Text,
     .readText = [](const Code2DSettings& s) { return s.data; },
     .writeText = [](Code2DSettings& s, const std::string& typed) { s.data = crLfLines(typed); },
     .eventsByPage = true},
}};

}  // namespace

std::span<const Code2DSymbolBinding> code2DSymbolBindings() { return kCode2DSymbol; }
std::span<const Code2DTextBinding> code2DTextBindings() { return kCode2DText; }
std::span<const Code2DTextBinding> code2DTextSwitchAndFaceBindings() { return kCode2DShowText; }
std::span<const Code2DBinding> code2DPageBindings() { return kCode2DPage; }
const Code2DBinding& code2DModuleSizeBinding() { return kModuleSize; }
std::span<const Code2DBinding> pdf417PageBindings() { return kPdf417; }
std::span<const Code2DBinding> qrCodePageBindings() { return kQrCode; }
std::span<const Code2DBinding> dataMatrixPageBindings() { return kDataMatrix; }
std::span<const Code2DBinding> microPdf417PageBindings() { return kMicroPdf417; }
std::span<const Code2DBinding> maxiCodePageBindings() { return kMaxiCode; }
std::span<const Code2DBinding> aztecCodePageBindings() { return kAztecCode; }

std::span<const Code2DBinding> code2DOptionBindings(barcode::Symbology symbology) {
  switch (symbology) {
    case barcode::Symbology::Pdf417:
      return kPdf417;
    case barcode::Symbology::QrCode:
    case barcode::Symbology::Gs1QrCode:
      return kQrCode;
    case barcode::Symbology::DataMatrix:
    case barcode::Symbology::Gs1DataMatrix:
      return kDataMatrix;
    case barcode::Symbology::MaxiCode:
      return kMaxiCode;
    case barcode::Symbology::MicroPdf417:
      return kMicroPdf417;
    case barcode::Symbology::Aztec:
      return kAztecCode;
    default:
      return {};
  }
}

}  // namespace qb::editor
