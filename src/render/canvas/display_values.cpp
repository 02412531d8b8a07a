#include "render/canvas/display_values.h"

#include "data/object_content.h"

namespace qb::render {

using document::ObjectType;

namespace {

data::LabelContext designContext(const DisplayValueContext& context) {
  data::LabelContext label;
  label.design = data::DesignTime{context.dataSourceDisplay};
  label.now = context.now;
  return label;
}

// A value refused past the content bound shows nothing.
std::string shown(const data::ContentValue& value) {
  return value.kind == data::ContentKind::Text ? value.text : std::string();
}

bool showsContent(const document::LabelObject& o) {
  return data::isObjectType(o, ObjectType::Text) || data::isObjectType(o, ObjectType::Barcode) ||
         data::isObjectType(o, ObjectType::Code2D);
}

}  // namespace

std::optional<std::string> textObjectValue(const document::LabelDocument& document, int index,
                                           const DisplayValueContext& context) {
  if (index < 1 || index > int(document.objectList.size())) return std::nullopt;
  if (data::isCombinedObject(document.objectList[size_t(index - 1)].object)) return std::nullopt;
  data::LabelRunState run;
  // At design time the content writes nothing into the document (no serial
  // is counted on), so the document is only read.
  auto& read = const_cast<document::LabelDocument&>(document);
  return shown(data::computeObjectText(read, index, run, designContext(context)));
}

DisplayValues computeDisplayValues(document::LabelDocument& document, const DisplayValueContext& context) {
  data::LabelRunState run;
  const data::LabelTexts texts = data::computeObjectTexts(document, run, designContext(context));
  DisplayValues out;
  out.values.assign(document.objectList.size(), std::string());
  for (size_t i = 0; i < document.objectList.size(); ++i) {
    document::LayerEntry& entry = document.objectList[i];
    if (entry.hidden == 1 || !showsContent(entry.object)) continue;
    if (data::isCombinedObject(entry.object)) out.hasCombinedData = true;
    out.values[i] = shown(texts[i]);
    entry.runtimeText = out.values[i];
  }
  return out;
}

}  // namespace qb::render
