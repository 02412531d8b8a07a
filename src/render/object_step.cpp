#include "render/object_step.h"

#include "render/object_text_source.h"
#include "render/renderer_curves.h"
#include "render/renderer_paragraph.h"
#include "render/renderer_picture.h"

namespace qb::render {

namespace gdi = platform::gdi;
using document::ObjectType;

void drawObjectStep(gdi::DeviceContext& dc, const document::LabelDocument& document,
                    const document::LabelObject& object, const DeviceBox& box, LabelOrigin origin,
                    const std::string& text, int index, CaptionBox captionBox, const DrawingRun& run,
                    const EncodedSymbol* symbol) {
  switch (object.objectType()) {
    case ObjectType::Paragraph:
      drawParagraphStep(dc, document, index, box, paragraphSourceLines(object.paragraph(), text));
      break;
    case ObjectType::Picture:
      drawPictureStep(dc, object, box, document.currentFilePath, text, run);
      break;
    case ObjectType::Line:
      drawLineStep(dc, object, box);
      break;
    case ObjectType::Curve:
      drawCurveStep(dc, object, origin);
      break;
    case ObjectType::Polygon:
      drawPolygonStep(dc, object, origin);
      break;
    case ObjectType::Circle:
    case ObjectType::Rectangle:
    case ObjectType::FilledRectangle:
    case ObjectType::Diamond:
      drawShapeStep(dc, object, box);
      break;
    case ObjectType::Text:
      drawTextStep(dc, object, origin, text, run);
      break;
    case ObjectType::Barcode:
      drawBarcodeStep(dc, object, box, text);
      break;
    case ObjectType::Code2D:
      drawCode2DStep(dc, object, box, text, captionBox, symbol);
      break;
    default:
      break;
  }
}

}  // namespace qb::render
