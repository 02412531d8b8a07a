#include "data/header_content.h"

#include "barcode/symbology_table.h"
#include "data/label_content_passes.h"
#include "data/object_content.h"
#include "document/bound_source.h"
#include "document/content_modes.h"

namespace qb::data {

using document::LabelObject;
using document::ObjectType;

namespace {

HeaderContent draw(std::string text) { return {HeaderStep::Draw, std::move(text)}; }
HeaderContent endCopy() { return {HeaderStep::EndCopy, {}}; }

// A text whose field is empty shows an empty text, processed and with its
// affixes, where a barcode or code has nothing to encode.
HeaderContent emptyFieldContent(const document::LabelDocument& header, int i, const LabelObject& object) {
  if (!isObjectType(object, ObjectType::Text)) return endCopy();
  const document::TextSettings& t = object.text();
  std::string text = applyObjectDataProcessing(header, i, "");
  if (t.affixOn != 0) text = t.prefix + text + t.suffix;
  return draw(std::move(text));
}

HeaderContent textualContent(document::LabelDocument& header, int i, LabelRunState& run,
                             const LabelContext& context) {
  const LabelObject& object = header.objectList[static_cast<std::size_t>(i - 1)].object;
  if (document::takesFieldContent(object)) {
    const ContentValue field = context.row ? context.row->objectValue(i) : ContentValue();
    if (field.isStop() || field.isSkip()) return endCopy();
    if (field.text.empty()) return emptyFieldContent(header, i, object);
  }
  ContentValue value = objectContent(header, i, run, context);
  if (value.isStop()) return endCopy();
  // After a field that held a value, only a serial that ran out gives no
  // text; it never prints as the counter's "-1". A GS1-128 barcode of
  // several segments whose serial ran out is left out of the copy alone;
  // every other serial that ran out ends the copy.
  if (value.isSkip()) {
    const bool multiSegment = isObjectType(object, ObjectType::Barcode) &&
                              object.barcode().symbology == barcode::Symbology::Gs1128Multi;
    return multiSegment ? HeaderContent{HeaderStep::Leave, {}} : endCopy();
  }
  if (value.text.empty()) return {HeaderStep::Leave, {}};
  return draw(std::move(value.text));
}

}  // namespace

HeaderContent headerObjectContent(document::LabelDocument& header, int i, LabelObject& copy,
                                  LabelRunState& run, const LabelContext& context) {
  const LabelObject& object = header.objectList[static_cast<std::size_t>(i - 1)].object;
  switch (object.objectType()) {
    case ObjectType::Text:
    case ObjectType::Barcode:
    case ObjectType::Code2D:
      return textualContent(header, i, run, context);
    case ObjectType::Paragraph:
    case ObjectType::Picture: {
      if (document::takesFieldContent(object)) {
        // An empty field is one empty line, or a picture named by no file.
        const ContentValue field = context.row ? context.row->objectValue(i) : ContentValue();
        if (field.isStop() || field.isSkip()) return endCopy();
        return draw(field.text);
      }
      const bool typedParagraph = isObjectType(object, ObjectType::Paragraph) &&
                                  object.paragraph().contentMode ==
                                      static_cast<std::int32_t>(document::ParagraphContentMode::InputAtPrint);
      if (typedParagraph && context.device != OutputDevice::Printer)
        copy.paragraph().contentMode = static_cast<std::int32_t>(document::ParagraphContentMode::Fixed);
      return draw({});
    }
    default:
      return draw({});
  }
}

}  // namespace qb::data
