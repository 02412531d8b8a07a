// Labels whose files hold hostile numbers (coordinates, sizes and rotations
// that are huge, negative or not numbers, a huge label or corner) open and
// draw, as printed and as page images, without overflowing the drawing
// arithmetic; built with the sanitizers, this test is where such a fault
// shows. With QB_WRITE_FUZZ_SEEDS set, the labels are written as seeds of the
// drawing fuzz target.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/files.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/raster/raster_dc.h"
#include "render/bitmap_label_renderer.h"
#include "render/label_renderer.h"
#include "support/source_tree.h"

namespace qb::render {
namespace {

using document::LabelDocument;
using document::LayerEntry;
using document::ObjectType;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kHuge = 3e38f;
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr int kDpi = 72;

LayerEntry objectOf(ObjectType type, float x1, float y1, float x2, float y2) {
  LayerEntry entry;
  entry.name = "o";
  entry.object.setKind(type);
  entry.object.points = {document::DocPoint{x1, y1}, document::DocPoint{x2, y2}};
  if (auto* text = entry.object.recordIf<ObjectType::Text>()) text->text = "QB 42";
  if (auto* code = entry.object.recordIf<ObjectType::Barcode>()) {
    code->symbology = barcode::Symbology::Ean13;
    code->data = "690123456789";
  }
  if (auto* code = entry.object.recordIf<ObjectType::Code2D>()) code->data = "QB";
  return entry;
}

LabelDocument labelOf(std::vector<LayerEntry> objects) {
  LabelDocument document;
  document.labelPage.width = 60;
  document.labelPage.height = 40;
  document.objectList = std::move(objects);
  return document;
}

struct Hostile {
  const char* name;
  std::function<LabelDocument()> make;
};

const Hostile kHostile[] = {
    {"a huge label with a huge corner",
     [] {
       LabelDocument d = labelOf({objectOf(ObjectType::Rectangle, 100, 100, 900, 900)});
       d.labelPage.width = kHuge;
       d.labelPage.height = -kHuge;
       d.labelPage.shape = 2;
       d.labelPage.cornerSize = kHuge;
       return d;
     }},
    {"objects at the far ends of the float range",
     [] {
       std::vector<LayerEntry> objects;
       for (ObjectType type :
            {ObjectType::Line, ObjectType::Circle, ObjectType::Rectangle, ObjectType::Diamond,
             ObjectType::Text, ObjectType::Barcode, ObjectType::Code2D, ObjectType::Paragraph})
         objects.push_back(objectOf(type, -kHuge, kNaN, kHuge, kHuge));
       return labelOf(objects);
     }},
    {"rotations at the ends of the integer range",
     [] {
       LayerEntry text = objectOf(ObjectType::Text, 100, 100, 2000, 600);
       text.object.text().rotation = kMaxInt;
       text.object.text().font.escapement = kMinInt;
       LayerEntry picture = objectOf(ObjectType::Text, 100, 800, 2000, 1600);
       picture.object.text().rotation = kMinInt;
       picture.object.text().printAsPicture = 1;
       LayerEntry barcode = objectOf(ObjectType::Barcode, 100, 1800, 3000, 3000);
       barcode.object.barcode().rotation = kMaxInt;
       LayerEntry code = objectOf(ObjectType::Code2D, 3000, 100, 4000, 1100);
       code.object.code2d().rotation = kMinInt;
       return labelOf({text, picture, barcode, code});
     }},
    {"sizes and widths that are no numbers",
     [] {
       LayerEntry line = objectOf(ObjectType::Line, 100, 100, 2000, 600);
       line.object.line().width = kNaN;
       line.object.line().startArrow = line.object.line().endArrow = 1;
       line.object.line().arrowSize = kMaxInt;
       LayerEntry text = objectOf(ObjectType::Text, 100, 800, 2000, 1600);
       text.object.text().letterSpacing = kHuge;
       text.object.text().areaWidth = kNaN;
       text.object.text().fontSize = kHuge;
       text.object.text().font.size = kMaxInt;
       LayerEntry barcode = objectOf(ObjectType::Barcode, 100, 1800, 3000, 3000);
       barcode.object.barcode().barHeight = kNaN;
       barcode.object.barcode().textGap = kHuge;
       barcode.object.barcode().options.moduleWidth = kHuge;
       return labelOf({line, text, barcode});
     }},
    {"fills at the ends of the integer range",
     [] {
       std::vector<LayerEntry> objects;
       float y = 100;
       for (std::int32_t hatch : {kMinInt, kMinInt + 1, -1, 8, 57, kMaxInt}) {
         for (ObjectType type : {ObjectType::Circle, ObjectType::Rectangle, ObjectType::Diamond}) {
           LayerEntry shape = objectOf(type, 100, y, 900, y + 300);
           if (auto* s = shape.object.recordIf<ObjectType::Circle>()) s->hatchStyle = hatch;
           if (auto* s = shape.object.recordIf<ObjectType::Rectangle>()) s->hatchStyle = hatch;
           if (auto* s = shape.object.recordIf<ObjectType::Diamond>()) s->hatchStyle = hatch;
           objects.push_back(shape);
         }
         y += 400;
       }
       return labelOf(objects);
     }},
};

void drawAsPrinted(const LabelDocument& document) {
  platform::gdi::DeviceCaps caps;
  caps.horzRes = 240;
  caps.vertRes = 160;
  caps.horzSizeMm = 85;
  caps.vertSizeMm = 56;
  caps.logPixelsX = caps.logPixelsY = kDpi;
  platform::gdi::RasterDc page(*platform::gdi::Dib::create(240, 160, {24, kDpi, kDpi}), caps);
  page.fillRect({0, 0, 240, 160}, platform::gdi::Brush::solid(0xFFFFFF));
  page.setMapMode(platform::gdi::MapMode::Anisotropic);
  page.setWindowExt({2540, 2540});
  page.setViewportExt({kDpi, kDpi});
  data::LabelContext context;
  context.device = data::OutputDevice::Printer;
  LabelSlot slot;
  slot.cutLineStyle = 1;
  const data::LabelTexts texts(document.objectList.size(), data::ContentValue::of("QB 42"));
  EXPECT_EQ(renderLabelToPrinter(page, document, texts, context, slot), LabelOutcome::Drawn);
}

void drawAsPageImage(const LabelDocument& document) {
  RasterSurface surface;
  ASSERT_TRUE(surface.create(240, 160, {.background = 0xFFFFFF, .depth = 24, .dpiX = kDpi, .dpiY = kDpi}));
  surface.setOutputResolution({.dpi = kDpi});
  data::LabelContext context;
  context.device = data::OutputDevice::Bitmap;
  BitmapLabelSlot slot;
  slot.cutLineStyle = 2;
  slot.pageWidth = 850;
  slot.pageHeight = 560;
  const data::LabelTexts texts(document.objectList.size(), data::ContentValue::of("QB 42"));
  EXPECT_EQ(renderLabelToBitmap(surface, document, texts, context, slot), LabelOutcome::Drawn);
}

TEST(HostileNumbers, LabelsOpenAndDrawBothWays) {
  const char* seeds = std::getenv("QB_WRITE_FUZZ_SEEDS");
  for (const Hostile& hostile : kHostile) {
    SCOPED_TRACE(hostile.name);
    const std::optional<std::string> image = file::writeLabelImage(hostile.make(), {});
    ASSERT_TRUE(image);
    if (seeds != nullptr) {
      std::string name = hostile.name;
      for (char& c : name)
        if (c == ' ') c = '-';
      const std::filesystem::path folder =
          std::filesystem::path(QB_SOURCE_DIR) / "fuzz" / "corpus" / "render_label_draw";
      std::filesystem::create_directories(folder);
      ASSERT_TRUE(platform::writeWholeFile(folder / (name + ".qbx"), *image));
    }
    LabelDocument read;
    ASSERT_TRUE(file::readLabelImage(*image, read, {}).opened);
    drawAsPrinted(read);
    drawAsPageImage(read);
  }
}

}  // namespace
}  // namespace qb::render
