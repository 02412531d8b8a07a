#include "render/canvas/code2d_boxes.h"

#include "barcode/twod/two_d_symbologies.h"

namespace qb::render {

namespace {

constexpr float kDefaultModuleMils = 10.0f;
constexpr float kHundredthsMmPerMil = 2.54f;

}  // namespace

bool fitCode2DBox(document::LabelObject& stored, const EncodedSymbol& symbol, float moduleMils,
                  int rotation) {
  float w = 0, h = 0;
  const float mils = moduleMils > 0.0f ? moduleMils : kDefaultModuleMils;
  if (!measureSymbolExtent(symbol, mils * kHundredthsMmPerMil, rotation, w, h)) return false;
  stored.points[1].x = stored.points[0].x + w;
  stored.points[1].y = stored.points[0].y + h;
  return true;
}

void fitCode2DBoxes(document::LabelDocument& document, const DisplayValueContext& context) {
  const DisplayValues values = computeDisplayValues(document, context);
  for (size_t i = 0; i < document.objectList.size() && i < values.values.size(); ++i) {
    document::LayerEntry& entry = document.objectList[i];
    if (entry.hidden == 1 || entry.object.objectType() != document::ObjectType::Code2D) continue;
    const document::Code2DSettings& s = entry.object.code2d();
    if (barcode::findTwoDSymbology(s.symbology) == nullptr) continue;
    const std::optional<EncodedSymbol> symbol = encodeCode2D(s, values.values[i]);
    entry.object.runtimeFlag = symbol ? 1 : 0;
    if (symbol) fitCode2DBox(entry.object, *symbol, s.moduleSize, s.rotation);
  }
}

}  // namespace qb::render
