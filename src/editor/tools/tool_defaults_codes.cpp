// captureToolDefaults for the records shared with the text and code
// subsystems: paragraph, text, linear barcode, two-dimensional code and the
// data source drawn with its tool.
#include <algorithm>
#include <string>

#include "barcode/linear/magnification.h"
#include "barcode/symbology_table.h"
#include "barcode/twod/two_d_symbologies.h"
#include "document/maxicode_message.h"
#include "document/multi_colour_settings.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/panel/barcode_bindings.h"
#include "editor/panel/code_2d_bindings.h"
#include "editor/panel/code_2d_option_members.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/paragraph_bindings.h"
#include "editor/tools/tool_defaults.h"
#include "file/magnification_widths.h"
#include "platform/ui/control_events.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"

namespace qb::editor {
namespace {

constexpr int kMagnification100 = 4;  // the scale list's "1.00"
constexpr const char* kGs1Layout = "2-14";

bool pressed(const PanelControls& c, platform::ControlName toolbar, int button) {
  return c.buttonChecked(toolbar, button);
}

int flag(bool on) { return on ? 1 : 0; }

void captureParagraph(CanvasEditor& editor, document::ParagraphSettings& p) {
  const PanelControls& c = editor.controls();
  p = {};
  p.lines.clear();
  p.text.clear();
  p.alignment = pressed(c, panel::字对齐工具条, 0) ? 0 : pressed(c, panel::字对齐工具条, 1) ? 1 : 2;
  storeBindings(c, paragraphPageBindings(), p);
  p.font.face = toGbk(chosenItemText(c, panel::段落字体组合框));
  // A new paragraph always starts at 11 points, whatever the size combo shows.
  p.font.size = 11;
  p.font.escapement = 0;
  p.font.bold = flag(pressed(c, panel::字型工具条, 0));
  p.font.italic = flag(pressed(c, panel::字型工具条, 1));
  p.font.underline = flag(pressed(c, panel::字型工具条, 2));
  p.font.strikeOut = flag(pressed(c, panel::字型工具条, 3));
  p.contentMode = 0;
  if (InPlaceEditor* box = editor.textEditor()) {
    EditorFont font;
    font.face = p.font.face;
    font.size = p.font.size;
    font.bold = p.font.bold;
    font.italic = p.font.italic;
    font.underline = p.font.underline;
    font.strikeOut = p.font.strikeOut;
    box->setFont(font);
  }
}

void captureText(const PanelControls& c, document::TextSettings& t) {
  t = {};
  t.text = "000001";
  t.letterSpacing = float(numberOf(c.text(panel::高级字间距框)));
  t.font = {};
  t.font.face = "Arial";
  t.font.size = 18;
  t.fontSize = 18.0f;
  t.textColour = 0;
  t.backgroundColour = document::kNoColour;
  t.contentMode = 0;
  t.combinedElements.clear();
  t.rightToLeft = flag(c.checked(panel::高级文字_右排列选择框));
  t.printAsPicture = flag(c.checked(panel::高级文字_图片方式选择框));
  t.multiColour.colours.clear();
  t.multiColour.range = document::kAllCharactersRange;
}

// The symbologies drawn with wide and narrow elements, whose ratio starts at 3.
bool widensToThree(barcode::Symbology code) {
  const barcode::SymbologyInfo* info = barcode::findSymbology(code);
  return info && info->usesRatio;
}

// The module a drawn code takes: what the row's box shows, snapped to the
// printer's dots and shown so.
template <class Record, class Change>
float snappedModule(PanelControls& c, const Binding<Record, Change>& row,
                    const render::OutputResolution& units) {
  platform::SuppressControlEvents suppressed;
  showBound(c, row, render::snapModuleWidthToPrinterDots(units, float(boundValue(c, row))));
  return float(boundValue(c, row));
}

void captureEanUpc(PanelControls& c, document::BarcodeSettings& b) {
  document::EanUpcOptions& e = b.options.eanUpc;
  e = {};
  e.magnification = float(kMagnification100);
  {
    platform::SuppressControlEvents suppressed;
    showBound(c, barcodeModuleWidthBinding(), file::magnificationWidths()[kMagnification100 - 1]);
  }
  b.options.ratio = 2.0f;
  b.font.size = 11;
  b.barHeight = float(barcode::eanBarHeightForMagnification(kMagnification100, b.symbology));
  b.textGap = barcode::eanTextSpacingForMagnification(kMagnification100, b.symbology);
  e.guardExtension = render::barcodePainter().halfTextHeight(b.data, b.font);
  // EAN and UPC always carry their check digit.
  b.options.addCheckDigit = 1;
}

// The data the box shows (as the record holds it for the symbology) and
// what the symbology's data takes with it.
void captureBarcodeData(const PanelControls& c, const std::string& data, document::BarcodeSettings& b) {
  b.data = data;
  switch (b.symbology) {
    case barcode::Symbology::Supervision:
    case barcode::Symbology::DrugSupervision:
      b.groupingOn = 1;
      b.groupRule = "5,5,5,5";
      break;
    case barcode::Symbology::Sscc18:
      b.groupingOn = 1;
      b.groupRule = c.enabled(panel::条码显示起终符选择框) && c.checked(panel::条码显示起终符选择框)
                        ? "1,7,9,1"
                        : "4,1,7,9,1";
      b.options.addCheckDigit = 1;
      break;
    case barcode::Symbology::Postal:
      b.groupingOn = 1;
      b.groupRule = "2,4,4,1";
      b.affixOn = 1;
      b.prefix = "SA";
      b.suffix = "11";
      break;
    case barcode::Symbology::Codabar:
      b.affixOn = 1;
      b.prefix = "A";
      b.suffix = "A";
      break;
    default:
      break;
  }
}

// The values the page's table shows that a drawn barcode takes besides its
// rotation and check digit: the colours, the text's switches, the start and
// stop characters and the Code 128 set (where the page offers one); the
// text's gap and spacing start anew.
void takeShownBarcode(const PanelControls& c, const BarcodeChange& shown, document::BarcodeSettings& b) {
  b.barColour = shown.barColour.value_or(b.barColour);
  b.backgroundColour = shown.backgroundColour.value_or(b.backgroundColour);
  b.textColour = shown.textColour.value_or(b.textColour);
  b.showText = shown.showText.value_or(b.showText);
  b.options.showStartStop = shown.showStartStop.value_or(b.options.showStartStop);
  b.options.textAbove = shown.textAbove.value_or(b.options.textAbove);
  if (c.visible(panel::AutoAB外形框))
    b.options.code128SetChoice = std::max(0, shown.code128SetChoice.value_or(0));
}

void captureBarcode(PanelControls& c, document::BarcodeSettings& b, const render::OutputResolution& units) {
  b = {};
  BarcodeChange shown;
  storeBindings(c, barcodePageBindings(), shown);
  // The data is taken last, after what the symbology sets of its own.
  document::BarcodeSettings typed;
  storeBindings(c, barcodeSymbolBindings(), typed);
  b.symbology = typed.symbology;
  b.rotation = shown.rotation.value_or(b.rotation);
  b.font.face = shown.fontFace.value_or(b.font.face);
  b.font.size = 9;
  b.textGap = 0.2f;
  b.letterSpacing = 0.0f;
  b.options.addCheckDigit = shown.addCheckDigit.value_or(b.options.addCheckDigit);
  const barcode::Symbology code = b.symbology;
  if (c.enabled(panel::条码_支承条设置按钮) && barcode::isItf14Symbol(code)) {
    b.bearerBars.show = 1;
    // Positions in the bearer-bar dialog's lists: a frame, "10 X" quiet zone, "5 X" bars.
    b.bearerBars.kind = 0;
    b.bearerBars.quietZone = 9;
    b.bearerBars.thickness = 4;
  } else if (barcode::isEanUpc(code)) {
    captureEanUpc(c, b);
  } else if (code == barcode::Symbology::Gs1128Multi) {
    b.gs1Layout = kGs1Layout;
  }
  const float moduleWidth = snappedModule(c, barcodeModuleWidthBinding(), units);
  const bool wide = widensToThree(code);
  b.options.ratio = wide ? 3.0f : 2.0f;
  if (int items = c.count(panel::条码比率组合框); items > 0) {
    platform::SuppressControlEvents suppressed;
    c.setCurrentIndex(panel::条码比率组合框, wide ? items - 1 : 0);
  }
  b.options.moduleWidth = moduleWidth;
  takeShownBarcode(c, shown, b);
  b.contentMode = 0;
  b.textAlignment = barcode::isEanUpc(code) ? 3 : 0;
  captureBarcodeData(c, typed.data, b);
  b.multiColour.colours.clear();
  b.multiColour.range = document::kAllCharactersRange;
  b.combinedElements.clear();
}

// The values a table of the page shows, as a change of the code.
Code2DChange shownBy(const PanelControls& c, std::span<const Code2DBinding> rows) {
  Code2DChange shown;
  storeBindings(c, rows, shown);
  return shown;
}

// The symbology's options a drawn code takes from the page: those its
// table shows, then what the tool sets of its own.
void captureSymbolOptions(const PanelControls& c, document::Code2DSettings& s) {
  takeCode2DOptions(shownBy(c, code2DOptionBindings(s.symbology)), s);
  switch (s.symbology) {
    case barcode::Symbology::Gs1QrCode:
      s.gs1Layout = kGs1Layout;
      break;
    case barcode::Symbology::Gs1DataMatrix:
      s.gs1Layout = kGs1Layout;
      [[fallthrough]];
    case barcode::Symbology::DataMatrix:
      // A list with nothing chosen is its first character set.
      s.dataMatrix.charset = std::max(0, s.dataMatrix.charset);
      break;
    case barcode::Symbology::MaxiCode:
      document::parseMaxiCodeMessage(s.data, s.maxiCode);
      break;
    case barcode::Symbology::MicroPdf417:
      // A list with nothing chosen is "Auto".
      s.microPdf417.request.columns = std::max(0, s.microPdf417.request.columns);
      break;
    case barcode::Symbology::Aztec:
      s.aztec.gs1 = 0;
      break;
    default:
      break;
  }
}

void captureCode2D(PanelControls& c, document::Code2DSettings& s, const render::OutputResolution& units) {
  s = {};
  storeBindings(c, code2DSymbolBindings(), s);
  const Code2DChange shown = shownBy(c, code2DPageBindings());
  s.rotation = shown.rotation.value_or(s.rotation);
  s.moduleColour = shown.moduleColour.value_or(s.moduleColour);
  s.backgroundColour = shown.backgroundColour.value_or(s.backgroundColour);
  s.moduleSize = snappedModule(c, code2DModuleSizeBinding(), units);
  captureSymbolOptions(c, s);
  s.contentMode = 0;
  s.affixOn = 0;
  s.multiColour.colours.clear();
  s.multiColour.range = document::kDefaultCodePatternStyle;
  s.combinedElements.clear();
  storeBindings(c, code2DTextSwitchAndFaceBindings(), s);
  s.textSettings.font.size = 12;
  s.textSettings.background = document::kNoColour;
}

}  // namespace

// A data source drawn with its tool starts without a connection: every list
// of the definition is emptied; the data-source windows fill it later.
document::DataSourceDef emptiedDataSourceDef() {
  document::DataSourceDef d;
  d.fieldNames.clear();
  d.sampleValues.clear();
  d.excel.fieldNumbers.clear();
  d.access.tableNames.clear();
  d.access.allFieldNames.clear();
  d.access.fieldNumbers.clear();
  d.mySql.fieldNumbers.clear();
  d.sqlServer.fieldNumbers.clear();
  d.edb.allFieldNames.clear();
  d.edb.fieldNumbers.clear();
  d.dbf.allFieldNames.clear();
  d.dbf.fieldNumbers.clear();
  d.oracle.fieldNumbers.clear();
  d.sqlite.fieldNumbers.clear();
  d.db2.fieldNumbers.clear();
  d.custom.fieldNumbers.clear();
  return d;
}

int captureCodeDefaults(CanvasEditor& editor, ToolDefaults& d, int type) {
  switch (type) {
    case document::typeCode(document::ObjectType::Paragraph):
      captureParagraph(editor, d.paragraph);
      return 1;
    case document::typeCode(document::ObjectType::Barcode):
      captureBarcode(editor.controls(), d.barcode, editor.design().resolution());
      return 1;
    case document::typeCode(document::ObjectType::DataSource):
      d.dataSource = emptiedDataSourceDef();
      return 1;
    case document::typeCode(document::ObjectType::Text):
      captureText(editor.controls(), d.text);
      return 1;
    case document::typeCode(document::ObjectType::Code2D):
      captureCode2D(editor.controls(), d.code2d, editor.design().resolution());
      return 1;
    default:
      return 0;
  }
}

}  // namespace qb::editor
