// Catalogue of documents for the round-trip tests. Every stored member gets
// a value of its own, so that two fields exchanged by mistake show up.
#include "label_fixtures.h"

#include <string>

#include "document/object_names.h"
#include "platform/text.h"

namespace qb::file::testing {

using namespace qb::document;
using platform::gbk;

namespace {

// Distinct values, one after another.
struct Seq {
  // One counter serves i(), f() and t(), so no number is handed out twice: calling them in that
  // order from the start gives 1, 2.25 and "t3".
  int next = 1;
  std::int32_t i() { return next++; }
  // The quarter keeps floats apart from the integers. It is exact in binary, so the value needs no
  // rounding in a 32-bit float while the counter stays below about four million.
  float f() { return static_cast<float>(next++) + 0.25f; }
  std::string t(const char* stem = "t") { return std::string(stem) + std::to_string(next++); }
};

// The counter runs on for the whole program and is never reset, so a second call of
// fixtureCatalogue() gives other numbers than the first. Compare a reread document with the very
// one that was written, not with a freshly built one. Adding or moving a draw shifts the values of
// everything built after it.
Seq seq;

// Builds the name the way objectOf() does for a data source, prefix first and then the number. It
// is only text here: no lookup happens while a document is built, and the object need not be in
// the same document.
std::string dataSourceName(int number) {
  return objectTypePrefix(ObjectType::DataSource) + std::to_string(number);
}

// Neighbouring flags alternate between 0 and 1, so exchanging two adjacent ones changes the
// record. The braces evaluate left to right, which keeps the order of the draws fixed.
FontSpec font() {
  return {.escapement = 0,
          .bold = 1,
          .italic = 0,
          .strikeOut = 1,
          .underline = 0,
          .size = seq.i(),
          .face = gbk("黑体")};
}

// Differs from font() only in its non-zero escapement. Paragraphs, texts and barcodes use this
// one, while code captions, page numbers and page headers take font() with the angle at 0.
FontSpec fontWithAngle() {
  FontSpec f = font();
  f.escapement = 900;
  return f;
}

// With withReserved false the three reserved members keep their defaults and no numbers are drawn
// for them. Texts and paragraphs pass false; codes and barcodes let the parity of the object
// number decide.
SourceBinding binding(bool withReserved) {
  SourceBinding b;
  b.sourceName = dataSourceName(2);
  b.fieldName = seq.t("field");
  b.fieldNumber = seq.i();
  if (withReserved) {
    b.reservedOn = 1;
    b.reservedText1 = seq.t();
    b.reservedText2 = seq.t();
  }
  return b;
}

// Follows the same pattern as binding(): the reserved switch and its two texts are set together or
// not at all. The fixed style 7 and alphabet "ABC" differ from the style and alphabet that
// combinedElement() gives its own serial, so the two records cannot be mistaken for each other.
SerialSettings serial(bool withReserved) {
  SerialSettings s;
  s.style = 7;
  s.decrement = 1;
  s.step = seq.i();
  if (withReserved) {
    s.reservedOn = 1;
    s.reservedText1 = seq.t();
    s.reservedText2 = seq.t();
  }
  s.thresholdOn = 1;
  s.threshold = seq.i();
  s.updateAfterPrint = 1;
  s.alphabet = "ABC";
  return s;
}

DataProcessingRule rule() {
  return {.mode = 16,
          .decimals = seq.i(),
          .thousandsSeparator = 1,
          .roundHalfUp = 0,
          .lengthOrStyle = seq.i(),
          .middleLength = seq.i(),
          .findText = seq.t("find"),
          .replaceText = gbk("替换")};
}

InputPromptSettings prompt() { return {.prompt = gbk("请输入"), .maxLength = seq.i(), .typedValue = {}}; }

CombinedElementList combinedList() {
  CombinedElementList list;
  // Gives eight elements, one for each kind from 0 to 7. The odd kinds 1, 3, 5 and 7 also serve as
  // a serial start and so carry a filled conversion record; the even ones leave it at its
  // defaults.
  for (int kind = 0; kind <= 7; ++kind) list.push_back(combinedElement(kind, kind % 2 == 1));
  return list;
}

}  // namespace

// The unnamed namespace is closed before this point because the header declares this function and
// the next ones for use by other test sources. The third colour is drawn anew on each call, so two
// objects with colours on still differ.
MultiColourSettings coloursOn() {
  return {.enabled = 1, .colours = {0x0000FF, 0x00FF00, seq.i()}, .order = 2, .range = "2-5"};
}

// Fills the serial, source, date and time parts whatever the kind is, so a part that the kind does
// not use must survive as well. Only asSerialStart changes which members are set.
CombinedElement combinedElement(int kind, bool asSerialStart) {
  CombinedElement e;
  e.kind = kind;
  e.objectIndex = seq.i();
  e.objectName = gbk("Ｔ文字1(价格)");
  e.fixedText = seq.t("fixed");
  e.serial.startText = "A001";
  e.serial.style = 3;
  e.serial.decrement = 1;
  e.serial.step = seq.i();
  e.serial.thresholdOn = 1;
  e.serial.threshold = seq.i();
  e.serial.updateAfterPrint = 1;
  e.serial.alphabet = "0123";
  e.serial.internalSerial = 1;
  e.source.sourceName = dataSourceName(4);
  e.source.fieldName = seq.t("f");
  e.source.fieldNumber = seq.i();
  e.source.asSerialStart = asSerialStart ? 1 : 0;
  e.source.allowEmpty = 1;
  // Without this switch the conversion record stays at its defaults, and one number fewer is
  // drawn.
  if (asSerialStart) {
    e.source.conversion.style = 2;
    e.source.conversion.decrement = 1;
    e.source.conversion.step = seq.i();
    e.source.conversion.alphabet = "XYZ";
  }
  e.source.processing = rule();
  // The minus sign puts a negative number into the second member. If the counter stands at 10, the
  // date becomes {10, -11} and the time {12, 13}.
  e.date = {seq.i(), -seq.i()};
  e.time = {seq.i(), seq.i()};
  e.checkMethod = seq.i();
  e.controlSymbol = seq.i();
  e.alias = seq.t("caption");
  return e;
}

// Makes the part of an entry that is common to all object types; the callers then fill the
// settings of the type. The number gives the name and also picks the flags, so it has to be unique
// among objects of one type within a document, and not negative, since a remainder such as -1 % 2
// would put -1 into a flag.
LayerEntry objectOf(ObjectType type, int number) {
  LayerEntry entry;
  entry.name = objectTypePrefix(type) + std::to_string(number);
  // The three flags are the low three bits of the number, so consecutive numbers run through all
  // their combinations. Number 5 gives locked 1, hidden 0, nonPrinting 1; number 6 gives 0, 1, 1.
  entry.locked = number % 2;
  entry.hidden = (number / 2) % 2;
  entry.nonPrinting = (number / 4) % 2;
  entry.reservedInt1 = seq.i();
  entry.reservedInt2 = -seq.i();
  // Multiples of three get a password whether locked or not: 3 is locked with one, 6 is unlocked
  // with one, and 1 is locked without.
  entry.lockPassword = number % 3 == 0 ? gbk("锁") : "";
  LabelObject& object = entry.object;
  object.alias = number % 2 ? gbk("别名") + std::to_string(number) : "";
  object.points = {DocPoint{seq.f(), seq.f()}, DocPoint{seq.f(), -seq.f()}};
  // The type is set before the entry is returned, because the callers go straight on to line(),
  // text() and the other accessors of that type.
  object.setKind(type);
  object.interfaceVariable = number % 2;
  return entry;
}

// Wraps the objects in a document whose header, page and settings are filled too. Most of those
// values are the same in each document; only the description, author, phone and fax are drawn
// anew.
LabelDocument documentWith(std::vector<LayerEntry> objects) {
  LabelDocument d;
  DesignHeader& h = d.designHeader;
  // As saving stamps it.
  h.fileTag = kFileTag;
  h.formatVersion = kFormatVersion;
  h.trailerMark = kTrailerMark;
  h.buildStamp = kBuildStamp;
  h.workName = gbk("标签");
  h.workDescription = seq.t("description");
  h.author = seq.t("author");
  h.postcode = "100000";
  h.address = gbk("北京");
  h.phone = seq.t();
  h.fax = seq.t();
  h.email = "a@b.c";
  h.homePage = "http://example.invalid";
  h.showTipOnOpen = 1;
  h.createdTime = gbk("2019年1月2日3时4分5秒");
  // Must stay in step with fixedClock(), which stands at 5 March 2019, 14:07:00. The clock's zero
  // seconds do not appear in the text, unlike the seconds in createdTime.
  h.modifiedTime = gbk("2019年3月5日14时7分");  // the fixed clock's saving time
  d.zoomFactor = 1.5f;
  d.currentFilePath = gbk("/标签/a.qbx");
  d.labelPage = {.width = 50.5f,
                 .height = 30.25f,
                 .shape = 2,
                 .backgroundColour = 0x00FFFFFF,
                 .texture = 6,
                 .textureColour = 0x0000FF,
                 .reservedBytes = std::string("\0\1\2", 3),
                 .cornerSize = 4.5f,
                 .reservedInt = 7,
                 .reservedText = "spare"};
  d.objectList = std::move(objects);
  // Counted from the document's own list, because the parameter has just been moved from and its
  // size no longer tells anything.
  const auto count = static_cast<std::int32_t>(d.objectList.size());
  d.currentObject = count;
  // Object numbers start at 1 here. The ten shapes give currentObject 10 and the selection {1,
  // 10}; a single object is current but leaves the selection at its default, and an empty document
  // has 0 as its current object.
  if (count >= 2) d.selection = {1, count};
  LabelSettings& s = d.labelSettings;
  s.printerKind = 1;
  s.paperIndex = 4;
  s.paperWidth = 210.0f;
  s.paperHeight = 297.0f;
  s.horizontalGap = 2.0f;
  s.verticalGap = 3.0f;
  s.topMargin = 4.0f;
  s.leftMargin = 5.0f;
  s.startPosition = 2;
  s.arrangement = 1;
  s.autoFit = 1;
  s.labelQuantity = 12;
  s.orientation = 1;
  s.mirror = 1;
  // These three get 3, 4 and 5, so a mix-up among the column and row counts shows.
  s.rollColumns = 3;
  s.columns = 4;
  s.rows = 5;
  // Equal size with opposite signs tells the two directions apart and also sends a negative number
  // through the file.
  s.skewCorrectionX = 0.5f;
  s.skewCorrectionY = -0.5f;
  s.designDpi = 203;
  s.pixelDriver = 1;
  s.gapCorrectionX = 0.1f;
  s.gapCorrectionY = 0.2f;
  s.cutLineColour = 0x123456;
  s.bleed = 3.0f;
  s.cutLineStyle = 3;
  s.cutLineLength = 5.0f;
  s.cutLineWidth = 0.1f;
  // The field switch is off while the source and field names are filled, so the names have to come
  // back even when they are not in use.
  s.quantity = {.quantityFromField = 0,
                .copiesPerLabel = 2,
                .sourceName = dataSourceName(1),
                .fieldName = "qty",
                .fieldNumber = 3,
                .internalSerial = 1,
                .serialObjectName = gbk("Ｔ文字1")};
  // Covers both orientations and a position below zero.
  d.guideLines = {{1, 150.5f}, {0, -20.0f}};
  return d;
}

namespace {

std::vector<LayerEntry> shapes() {
  std::vector<LayerEntry> list;
  LayerEntry line = objectOf(ObjectType::Line, 1);
  line.object.line() = {
      .penStyle = 2, .width = 0.3f, .colour = seq.i(), .startArrow = 1, .endArrow = 0, .arrowSize = 3};
  list.push_back(line);
  LayerEntry curve = objectOf(ObjectType::Curve, 2);
  curve.object.curve() = {
      .penStyle = 1, .width = 0.5f, .colour = seq.i(), .points = {{1, 2}, {3, 4}, {5, 6}}, .roughness = 4};
  list.push_back(curve);
  // A curve with an empty point list. The explicit clear makes the case hold whatever points a new
  // curve starts with.
  LayerEntry noPoints = objectOf(ObjectType::Curve, 3);
  noPoints.object.curve().points.clear();
  list.push_back(noPoints);
  LayerEntry circle = objectOf(ObjectType::Circle, 4);
  // The circle, diamond and rectangle are filled by position, so the values must follow the order
  // in which the members are declared. Swapping two members of the same type there would still
  // compile and give them each other's values.
  circle.object.circle() = {1, 0.3f, seq.i(), kNoColour, 6, seq.i()};
  list.push_back(circle);
  LayerEntry diamond = objectOf(ObjectType::Diamond, 5);
  diamond.object.diamond() = {3, 0.7f, seq.i(), seq.i(), 55, seq.i()};
  list.push_back(diamond);
  for (int rounded = 0; rounded <= 1; ++rounded) {
    // The square one becomes number 6 and the rounded one number 7, which keeps the names unique.
    // The last two values are 0 and 0 for the first, 2.5 and 2.5 for the second.
    LayerEntry rectangle = objectOf(ObjectType::Rectangle, 6 + rounded);
    rectangle.object.rectangle() = {1, 0.3f,    seq.i(),        kNoColour,     1,
                                    0, rounded, rounded * 2.5f, rounded * 2.5f};
    list.push_back(rectangle);
  }
  LayerEntry gradient = objectOf(ObjectType::FilledRectangle, 8);
  gradient.object.gradient() = {.colours = {seq.i(), seq.i()}, .direction = 7};
  list.push_back(gradient);
  LayerEntry polygon = objectOf(ObjectType::Polygon, 9);
  polygon.object.polygon() = {.vertices = {{0, 0}, {100, 0}, {50, 80}},
                              .penStyle = 4,
                              .borderWidth = 0.2f,
                              .borderColour = seq.i(),
                              .fillColour = seq.i(),
                              .hatchStyle = 2,
                              .hatchColour = seq.i()};
  list.push_back(polygon);
  // Nothing is set after objectOf(), so this entry carries the default table settings through the
  // round trip.
  LayerEntry table = objectOf(ObjectType::Table, 10);
  list.push_back(table);
  return list;
}

std::vector<LayerEntry> pictures() {
  std::vector<LayerEntry> list;
  for (int kind = 1; kind <= 3; ++kind) {
    LayerEntry e = objectOf(ObjectType::Picture, kind);
    PictureSettings& p = e.object.picture();
    p.sourceKind = kind;
    p.path = gbk("/图片/a.png");
    // The length must be given, since the bytes contain zeros and a plain C string would end after
    // the fourth. The first escape stops at P, which is not a hexadecimal digit, so the literal
    // really has seven bytes.
    if (kind == 2) p.pictureData = std::string("\x89PNG\0\0\x01", 7);
    if (kind == 3) {
      p.sourceName = dataSourceName(5);
      p.fieldName = "photo";
      p.fieldNumber = 2;
    }
    p.transparentColour = 0x01000000;
    p.mirrorHorizontal = 1;
    p.rotation = -90;
    p.lockAspect = 1;
    p.dpi = 300;
    p.colourEffect = 2;
    p.threshold = 128;
    list.push_back(e);
  }
  return list;
}

std::vector<LayerEntry> paragraphs() {
  std::vector<LayerEntry> list;
  for (int mode = 0; mode <= 2; ++mode) {
    LayerEntry e = objectOf(ObjectType::Paragraph, mode + 1);
    ParagraphSettings& p = e.object.paragraph();
    // Mode 0 has the same text but no separate lines; the other modes list the two parts that the
    // text joins with a line break. Change both places together.
    p.lines = mode == 0 ? std::vector<std::string>{} : std::vector<std::string>{gbk("第一行"), "second"};
    p.text = gbk("第一行") + "\r\nsecond";
    p.alignment = mode;
    p.textColour = seq.i();
    p.backgroundColour = kNoColour;
    p.font = fontWithAngle();
    p.contentMode = mode;
    if (mode == 1) p.source = binding(false);
    if (mode == 2) p.inputPrompt = prompt();
    p.processing = rule();
    p.rightToLeft = 1;
    // Mode 0 leaves grouping at its defaults, so the set covers the switch in both positions.
    if (mode != 0) {
      p.groupingOn = 1;
      p.groupSeparator = "-";
      p.groupRule = "3,4";
    }
    list.push_back(e);
  }
  return list;
}

// The offset of 10 gives the switched-on texts the numbers 11 to 17 instead of 1 to 7, so their
// names differ from those of the switched-off set.
LayerEntry textObject(int mode, bool switchesOn) {
  LayerEntry e = objectOf(ObjectType::Text, mode + 1 + (switchesOn ? 10 : 0));
  TextSettings& t = e.object.text();
  t.text = "000001";
  t.letterSpacing = 0.5f;
  t.characterWidth = seq.i();
  t.lineHeight = seq.i();
  t.extraSpacing = 1.25f;
  t.font = fontWithAngle();
  t.fontSize = 18.0f;
  t.textColour = seq.i();
  t.backgroundColour = kNoColour;
  t.rotation = 90;
  t.contentMode = mode;
  // Emptied first so that only mode 6 ends up with elements. Each case below fills just the record
  // its mode uses, and mode 0 keeps the plain text alone.
  t.combinedElements.clear();
  switch (mode) {
    case 1:
      t.source = binding(false);
      break;
    case 2:
      t.serial = serial(false);
      break;
    case 3:
      t.date = {seq.i(), seq.i()};
      break;
    case 4:
      t.time = {seq.i(), -seq.i()};
      break;
    case 5:
      t.inputPrompt = prompt();
      break;
    case 6:
      t.combinedElements = combinedList();
      break;
    default:
      break;
  }
  t.processing = rule();
  t.rightToLeft = switchesOn;
  // The face name takes four bytes in GBK, two for each character, and the zeros pad it to the
  // full buffer size. Another face name needs another number in place of the 4.
  t.faceDetails = {134, 3, 2, 1, 49, gbk("黑体") + std::string(kFaceNameBufferSize - 4, '\0')};
  t.printAsPicture = 1;
  t.printAlignment = 3;
  t.areaWidth = 2500.0f;
  t.widthLock = 2;
  t.areaWidthSet = 1;
  // Switched off, the record still holds the all-characters range rather than an empty text. The
  // block below replaces the whole record when the switches are on.
  t.multiColour = {.enabled = 0, .colours = {}, .order = 0, .range = kAllCharactersRange};
  if (switchesOn) {
    t.affixOn = 1;
    t.prefix = "[";
    t.suffix = gbk("元");
    t.groupingOn = 1;
    t.groupSeparator = " ";
    t.groupRule = "2,2";
    t.multiColour = coloursOn();
  }
  return e;
}

// The number does more than name the object. Even numbers get the reserved members of a binding or
// serial, odd ones get affixes, colours and caption settings.
LayerEntry codeObject(int symbology, int mode, int number) {
  LayerEntry e = objectOf(ObjectType::Code2D, number);
  Code2DSettings& c = e.object.code2d();
  c.symbology = barcode::symbologyOfCode(symbology);
  c.data = gbk("二维码") + "<GS>1";
  c.rotation = 180;
  c.moduleColour = seq.i();
  c.backgroundColour = kNoColour;
  c.moduleSize = 12.5f;
  c.pdf417 = {seq.i(), seq.i(), seq.i(), seq.i(), 1};
  c.qr = {3, 40, 13, 7, 1, 4, 0, {}};
  c.dataMatrix = {-2, 5, 1, 0, 0, {}};
  c.maxiCode = {"12345", "840", "001", "2", "m1", "m2", "m3", 1};
  c.microPdf417 = {{"", 4, 44}, 10};
  c.aztec = {1, 36, 4, 1, 0, {}};
  // A reader keeps only the option record of the code's own symbology.
  const Code2DSettings fresh;
  // Each test puts one record back to its defaults unless the symbology owns it. Code 101 keeps
  // only the qr values and 110 keeps them too; 102 and 111 share dataMatrix; 105 and 112 match
  // none, so all six records end at their defaults.
  if (symbology != 100) c.pdf417 = fresh.pdf417;
  if (symbology != 101 && symbology != 110) c.qr = fresh.qr;
  if (symbology != 102 && symbology != 111) c.dataMatrix = fresh.dataMatrix;
  if (symbology != 103) c.maxiCode = fresh.maxiCode;
  if (symbology != 104) c.microPdf417 = fresh.microPdf417;
  if (symbology != 106) c.aztec = fresh.aztec;
  c.contentMode = mode;
  c.combinedElements.clear();
  switch (mode) {
    case 1:
      // The catalogue passes mode + 1 as the number, so mode 1 comes with number 2 and has the
      // reserved texts, while the serial of mode 2 comes with number 3 and has none.
      c.source = binding(number % 2 == 0);
      break;
    case 2:
      c.serial = serial(number % 2 == 0);
      break;
    case 3:
      c.inputPrompt = prompt();
      break;
    case 4:
      c.combinedElements = combinedList();
      break;
    default:
      break;
  }
  const bool switchesOn = number % 2 == 1;
  c.affixOn = switchesOn;
  c.prefix = switchesOn ? "P" : "";
  c.suffix = switchesOn ? "S" : "";
  c.extraOption = seq.i();
  c.multiColour = {.enabled = 0, .colours = {}, .order = 0, .range = kDefaultCodePatternStyle};
  if (switchesOn) c.multiColour = {.enabled = 1, .colours = {seq.i()}, .order = 1, .range = "8"};
  if (switchesOn) {
    c.textSettings = {.show = 1,
                      .colour = seq.i(),
                      .background = kNoColour,
                      .font = font(),
                      .position = 3,
                      .alignment = 2,
                      .horizontalOffset = 0.5f,
                      .verticalOffset = -0.5f,
                      .lineBreakMode = -1,
                      .customBreak = ";",
                      .lineSpacing = 1.5f};
  }
  c.processing = rule();
  c.gs1Layout = "2-14,4";
  return e;
}

// Built on the same plan as codeObject(): the mode picks the content record, even numbers the
// reserved members, odd numbers the optional switches. All symbologies share one 13-digit data
// text.
LayerEntry barcodeObject(int symbology, int mode, int number) {
  LayerEntry e = objectOf(ObjectType::Barcode, number);
  BarcodeSettings& b = e.object.barcode();
  b.symbology = barcode::symbologyOfCode(symbology);
  b.data = "6901234567892";
  b.rotation = 270;
  b.barColour = seq.i();
  b.backgroundColour = kNoColour;
  b.textColour = seq.i();
  b.showText = 1;
  b.contentMode = mode;
  b.font = fontWithAngle();
  b.combinedElements.clear();
  switch (mode) {
    case 1:
      b.source = binding(number % 2 == 0);
      break;
    case 2:
      b.serial = serial(number % 2 == 0);
      break;
    case 3:
      b.inputPrompt = prompt();
      break;
    case 4:
      b.combinedElements = combinedList();
      break;
    default:
      break;
  }
  const bool switchesOn = number % 2 == 1;
  if (switchesOn) {
    b.groupingOn = 1;
    b.groupSeparator = " ";
    // The three parts add up to the 13 digits of the data.
    b.groupRule = "1,6,6";
    b.affixOn = 1;
    b.prefix = "(";
    b.suffix = ")";
  }
  b.options = {.addCheckDigit = 1,
               .ratio = 2.5f,
               .showStartStop = 1,
               .moduleWidth = 12.992f,
               .reserved = 0.75f,
               .textAbove = 1,
               .eanUpc = {.magnification = 4.0f,
                          .quietZoneMarks = switchesOn ? 0 : 1,
                          .hideGuardExtension = switchesOn ? 1 : 0,
                          .addOnOn = 1,
                          .addOnLength = 1,
                          .addOnStyle = 2,
                          .addOnGap = 7.0f,
                          .guardExtension = 165.5f},
               .code128SetChoice = 2,
               .checkMethod = 3};
  b.textAlignment = 3;
  b.textGap = 0.17f;
  b.letterSpacing = 0.1f;
  b.barHeight = 2285.0f;
  b.bearerBars = {1, 2, 9, 4};
  b.gs1Layout = "2-14";
  b.hideAiParentheses = 1;
  b.barAdjustment = -2;
  b.widthLock = 1;
  b.lockedAlignment = 2;
  b.areaWidth = 4000.0f;
  b.multiColour = {.enabled = 0, .colours = {}, .order = 0, .range = kAllCharactersRange};
  if (switchesOn) b.multiColour = coloursOn();
  b.processing = rule();
  b.hideControlTokens = 1;
  return e;
}

// The entry number is kind + 1, so names start at 1 although kinds start at 0. Only the record
// that belongs to the kind is filled.
LayerEntry dataSourceObject(int kind) {
  LayerEntry e = objectOf(ObjectType::DataSource, kind + 1);
  DataSourceDef& d = e.object.dataSource();
  d.kind = kind;
  const IntList numbers = {0, 2, seq.i()};
  const TextList names = {"a", gbk("名称"), "c"};
  // There are eleven cases for the twelve kinds the catalogue passes, so at least one kind reaches
  // the default and leaves the connection records untouched. The records are filled by position
  // and depend on the declared member order.
  switch (static_cast<DataSourceKind>(kind)) {
    case DataSourceKind::TextFile:
      d.textFile = {"data.csv", ",", "1-10", 3, 1};
      break;
    case DataSourceKind::Excel:
      d.excel = {"book.xlsx", "1", "Sheet1$", {1, 3}, "aquilbar2008b", "sql|select * from [Sheet1$]", 40};
      break;
    case DataSourceKind::Access:
      d.access = {"db.mdb", "pw", names, 2, names, numbers, ""};
      break;
    case DataSourceKind::MySql:
      d.mySql = {"127.0.0.1", "root", "pw", "labels", 3306, "items", numbers, "5-5"};
      break;
    case DataSourceKind::SqlServer:
      d.sqlServer = {"srv", "db", "sa", "pw", "t", numbers, ""};
      break;
    case DataSourceKind::Edb:
      d.edb = {"a.edb", "qbxedb", names, numbers, "2-3"};
      break;
    case DataSourceKind::Dbf:
      d.dbf = {"a.dbf", "", names, numbers, "", 5};
      break;
    case DataSourceKind::Oracle:
      d.oracle = {4, "srv", "orcl", "scott", "tiger", "emp", numbers, "", 8};
      break;
    case DataSourceKind::Sqlite:
      d.sqlite = {"a.db", "", "t", numbers, "sql|select 1"};
      break;
    case DataSourceKind::Db2:
      d.db2 = {"h", "d", "u", "p", "50000", "TCPIP", "t", numbers, ""};
      break;
    case DataSourceKind::Custom:
      d.custom = {"Driver=x;", "t", numbers, ""};
      break;
    default:
      break;
  }
  // Field names and sample values go together, three of each, the last sample being empty. Kind 0
  // has neither.
  d.fieldNames = kind == 0 ? TextList{} : names;
  d.recordCount = seq.i();
  d.sampleValues = kind == 0 ? TextList{} : TextList{"1", gbk("值"), ""};
  return e;
}

}  // namespace

// Builds 25 documents, each with a name of its own that test output can print. The objects are
// made before the document around them, so they also draw their numbers first.
std::vector<CatalogueDocument> fixtureCatalogue() {
  std::vector<CatalogueDocument> catalogue;
  catalogue.push_back({"empty", documentWith({})});
  catalogue.push_back({"shapes", documentWith(shapes())});
  catalogue.push_back({"pictures", documentWith(pictures())});
  catalogue.push_back({"paragraphs", documentWith(paragraphs())});
  for (bool on : {false, true}) {
    std::vector<LayerEntry> texts;
    for (int mode = 0; mode <= 6; ++mode) texts.push_back(textObject(mode, on));
    catalogue.push_back({on ? "texts_switches_on" : "texts_switches_off", documentWith(texts)});
  }
  for (int symbology : {100, 101, 102, 103, 104, 105, 106, 110, 111, 112}) {
    std::vector<LayerEntry> codes;
    // Modes 0, 2 and 4 get the odd numbers 1, 3 and 5 and thus have their switches on; modes 1 and
    // 3 get 2 and 4 and have them off.
    for (int mode = 0; mode <= 4; ++mode) codes.push_back(codeObject(symbology, mode, mode + 1));
    catalogue.push_back({"code_" + std::to_string(symbology), documentWith(codes)});
  }
  for (int symbology : {24, 15, 36, 43}) {
    std::vector<LayerEntry> barcodes;
    for (int mode = 0; mode <= 4; ++mode) barcodes.push_back(barcodeObject(symbology, mode, mode + 1));
    catalogue.push_back({"barcode_" + std::to_string(symbology), documentWith(barcodes)});
  }
  std::vector<LayerEntry> sources;
  for (int kind = 0; kind <= 11; ++kind) sources.push_back(dataSourceObject(kind));
  catalogue.push_back({"data_sources", documentWith(sources)});

  // Label settings with page numbers and each kind of page header.
  for (int kind = 0; kind <= 3; ++kind) {
    // Starts from an empty document, so only the settings block is of interest. documentWith()
    // leaves the page-number and header switches alone; they are turned on here.
    LabelDocument d = documentWith({});
    LabelSettings& s = d.labelSettings;
    s.printPageNumbers = 1;
    s.pageNumbers = {.position = 1,
                     .alignment = 3,
                     .numberStyle = 5,
                     .startNumber = 7,
                     .font = font(),
                     .colour = 0xFF,
                     .headText = gbk("第"),
                     .tailText = gbk("页"),
                     .edgeMargin = 5.0f,
                     .alignOffset = 2.5f,
                     .productionMark = 1,
                     .markObjectIndex = 0,
                     .connector = " - ",
                     .hideNumber = 1,
                     .pageFilter = -2};
    s.printHeader = 1;
    s.header.position = 1;
    s.header.alignment = 2;
    s.header.topMargin = 1.5f;
    s.header.leftMargin = 2.5f;
    s.header.kind = kind;
    // Each kind fills only its own members: text for 0, a graphic for 1, a file for 2. Kind 3
    // keeps just the position, alignment and margins set above.
    if (kind == 0) {
      s.header.text = gbk("页眉");
      s.header.font = font();
      s.header.colour = 0x00FF00;
    } else if (kind == 1) {
      s.header.graphicName = gbk("※图片1");
      s.header.keepInLabels = 1;
    } else if (kind == 2) {
      s.header.filePath = "header.qbx";
    }
    catalogue.push_back({"settings_header_kind_" + std::to_string(kind), d});
  }
  return catalogue;
}

}  // namespace qb::file::testing
