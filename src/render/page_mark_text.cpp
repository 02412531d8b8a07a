#include "render/page_mark_text.h"

#include "document/content_modes.h"
#include "platform/paths.h"
#include "render/renderer_paragraph.h"
#include "render/text_object_line.h"

namespace qb::render {

namespace {

using document::ObjectType;

// The code a symbology-35 label text carries after its "21" lead.
constexpr size_t kSerialCodeLength = 20;
constexpr barcode::Symbology kSymbologyWithLead = barcode::Symbology::Supervision;

}  // namespace

std::optional<std::string> pageMarkText(const document::LabelObject& object, const std::string& dataText,
                                        const std::string& labelFilePath) {
  switch (object.objectType()) {
    case ObjectType::Text:
      return groupedText(object.text(), dataText);
    case ObjectType::Code2D:
      return dataText;
    case ObjectType::Barcode:
      if (object.barcode().symbology == kSymbologyWithLead && dataText.size() > kSerialCodeLength)
        return dataText.substr(dataText.size() - kSerialCodeLength);
      return dataText;
    case ObjectType::Paragraph: {
      const std::vector<std::string> lines = paragraphSourceLines(object.paragraph(), dataText);
      if (lines.size() != 1) return std::nullopt;
      return lines.front();
    }
    case ObjectType::Picture:
      if (object.picture().sourceKind != static_cast<int>(document::PictureSourceKind::SourceField))
        return std::nullopt;
      return platform::resolveStoredPath(dataText, labelFilePath);
    default:
      return std::nullopt;
  }
}

}  // namespace qb::render
