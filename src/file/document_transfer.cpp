// The label page, the object entries and the guide lines.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "document/object_names.h"
#include "file/legacy_measures.h"
#include "file/record_transfers.h"
#include "platform/text.h"

namespace qb::file {

using namespace qb::document;

namespace {

void transferEntry(Archive& ar, LayerEntry& entry, std::string& storedName);

// Files before paragraphs had their own name called them texts.
void renameEarlyParagraphs(Archive& ar, std::string& text) {
  if (!ar.olderThan(1.15f)) return;
  const ReadContext& context = ar.context();
  auto translated = [&](const char* utf8) {
    const std::string word = platform::gbk(utf8);
    return context.translate ? context.translate(word) : word;
  };
  const std::string from = translated("文字");
  const std::string to = translated("段落");
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Two objects of one type whose stored names differ only before their
// numbers (or carry none) would come back under one name: the later one
// gets a fresh number, so that no two objects answer to the same name.
// The objects read so far are held by name, so that each new one is
// checked in constant time and a label of many objects reads in linear time.
class DistinctNames {
 public:
  explicit DistinctNames(const ReadContext& context) : names_(context.translate) {}

  void keep(LayerEntry& entry, const std::string& storedName) {
    const std::string key = std::to_string(typeCode(entry.object.objectType())) + '\n' + entry.name;
    if (const auto seen = storedOf_.find(key); seen != storedOf_.end() && seen->second != storedName) {
      entry.name = names_.freshName(entry.object.objectType());
      storedOf_.emplace(std::to_string(typeCode(entry.object.objectType())) + '\n' + entry.name, storedName);
    } else if (seen == storedOf_.end()) {
      storedOf_.emplace(key, storedName);
    }
    names_.add(entry);
  }

 private:
  // The stored name of the first object of each type and name; every other
  // object kept under that name has the same stored name.
  std::unordered_map<std::string, std::string> storedOf_;
  ObjectNameIndex names_;
};

}  // namespace

void transferHeaderFields(Archive& ar, DesignHeader& header) {
  for (std::string* text : {&header.workName, &header.workDescription, &header.author, &header.postcode,
                            &header.address, &header.phone, &header.fax, &header.email, &header.homePage}) {
    ar.text(*text);
  }
  ar.int32(header.showTipOnOpen);
  ar.int32(header.buildStamp);
}

void transferBody(Archive& ar, LabelDocument& document) {
  ar.int32(document.currentObject);
  ar.array(document.selection, kMinIntBytes, [&](std::int32_t& index) { ar.int32(index); });
  ar.float32(document.zoomFactor);
  // A zoom of zero would leave the canvas without a scale.
  if (ar.reading() && std::fabs(static_cast<double>(document.zoomFactor)) <= 1e-7) document.zoomFactor = 1.0f;
  ar.text(document.currentFilePath);
  transfer(ar, document.labelPage);
  std::optional<DistinctNames> names;
  if (ar.repairing()) names.emplace(ar.context());
  ar.array(document.objectList, kMinObjectEntryBytes, [&](LayerEntry& entry) {
    std::string storedName;
    transferEntry(ar, entry, storedName);
    if (names) names->keep(entry, storedName);
  });
  transfer(ar, document.labelSettings);
  if (ar.hasVersion(1.92f)) {
    ar.array(document.guideLines, kMinGuideLineBytes, [&](GuideLine& guide) { transfer(ar, guide); });
  } else {
    document.guideLines.clear();
  }
}

void transfer(Archive& ar, LabelPage& page) {
  ar.float32(page.width);
  ar.float32(page.height);
  ar.int32(page.shape);
  ar.int32(page.backgroundColour);
  ar.int32(page.texture);
  ar.int32(page.textureColour);
  ar.bytes(page.reservedBytes);
  if (ar.hasVersion(9.0f)) {
    ar.float32(page.cornerSize);
  } else {
    std::int32_t pixels = 0;
    ar.int32(pixels);
    page.cornerSize = pixelsToMillimetres(pixels);
  }
  ar.int32(page.reservedInt);
  ar.text(page.reservedText);
}

void transfer(Archive& ar, GuideLine& guide) {
  ar.int32(guide.orientation);
  ar.float32(guide.position);
}

void transferTypeBlock(Archive& ar, LabelObject& object) {
  switch (object.objectType()) {
    case ObjectType::Line:
      return transfer(ar, object.line());
    case ObjectType::Curve:
      return transfer(ar, object.curve());
    case ObjectType::Circle:
      return transfer(ar, object.circle());
    case ObjectType::Rectangle:
      return transfer(ar, object.rectangle());
    case ObjectType::FilledRectangle:
      return transfer(ar, object.gradient());
    case ObjectType::Polygon:
      return transfer(ar, object.polygon());
    case ObjectType::Diamond:
      return transfer(ar, object.diamond());
    case ObjectType::Paragraph:
      return transfer(ar, object.paragraph());
    case ObjectType::Text:
      transfer(ar, object.text());
      return completeEarlyTextMeasures(ar, object);
    case ObjectType::Picture:
      return transfer(ar, object.picture());
    case ObjectType::Code2D:
      return transfer(ar, object.code2d());
    case ObjectType::Barcode:
      return transferBarcodeBlock(ar, object);
    case ObjectType::DataSource:
      return transfer(ar, object.dataSource());
    default:
      return;  // tables and unknown types carry no block
  }
}

void transferEntryHead(Archive& ar, LayerEntry& entry) {
  ar.text(entry.name);
  ar.boolean(entry.locked);
  ar.boolean(entry.hidden);
  ar.boolean(entry.nonPrinting);
  ar.int32(entry.reservedInt1);
  ar.int32(entry.reservedInt2);
  if (!(ar.reading() && ar.context().asHeaderFile)) renameEarlyParagraphs(ar, entry.name);
  if (ar.hasVersion(4.5f)) ar.text(entry.lockPassword);
  LabelObject& object = entry.object;
  ar.text(object.alias);
  for (DocPoint& point : object.points) {
    ar.float32(point.x);
    ar.float32(point.y);
  }
  // The stored code is kept whatever it is: an unknown kind is written back as read.
  std::int32_t code = typeCode(object.objectType());
  ar.int32(code);
  if (ar.reading()) object.setKind(objectTypeOf(code));
}

void transfer(Archive& ar, LayerEntry& entry) {
  std::string storedName;
  transferEntry(ar, entry, storedName);
}

namespace {

void transferEntry(Archive& ar, LayerEntry& entry, std::string& storedName) {
  transferEntryHead(ar, entry);
  storedName = entry.name;
  LabelObject& object = entry.object;
  ar.rebuildName(object.objectType(), entry.name);
  renameEarlyParagraphs(ar, object.alias);
  // An alias that says no more than the name is dropped, as the object list
  // shows the name alone then.
  if (ar.reading() && !ar.context().noPrompt && object.alias == entry.name) object.alias.clear();
  transferTypeBlock(ar, object);
  if (ar.hasVersion(1.5f)) ar.boolean(object.interfaceVariable);
}

}  // namespace

}  // namespace qb::file
