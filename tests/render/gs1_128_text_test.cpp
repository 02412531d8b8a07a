// The text under a GS1-128 is what a reader reads from its bars: each
// element a reader gets, its AI in parentheses, and nothing a reader does not
// get (a layout's AI that the bars do not carry as one, a separator).

#include <gtest/gtest.h>

#include <algorithm>

#include "barcode/linear/pipeline.h"
#include "barcode/symbology_table.h"
#include "render/barcode/human_readable.h"
#include "support/decode.h"
#include "support/raster_barcode_image.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

std::string without(std::string text, std::string_view characters) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [characters](char c) { return characters.find(c) != std::string_view::npos; }),
             text.end());
  return text;
}

TEST(Gs1128Text, TheTextIsWhatAReaderReads) {
  barcode::buildLinearSymbolTables();
  using S = barcode::Symbology;
  const std::string name = "ZHANGJIANGHITECHPARKBUILDING1012345";
  const struct {
    int line;
    S symbology;
    std::string data, layout;
    std::string read;  // the bars as zxing-cpp reads them
    std::string shown;
  } rows[] = {
      // A layout AI that GS1 does not define (the data check refuses it):
      // the text shows what the bars carry, not the layout's AI.
      {__LINE__, S::Gs1128Multi, "99991234", "4-4", "99991234", "(99)991234"},
      {__LINE__, S::Gs1128Multi, "2345", "2-2", "2345", "2345"},
      {__LINE__, S::Gs1128Multi, "4300" + name, "4-35", "4300" + name, "(4300)" + name},
      {__LINE__, S::Gs1128Multi, "7240QB-ORDER-2026-00004210LOT7", "4-20,2-4",
       "7240QB-ORDER-2026-000042\x1d"
       "10LOT7",
       "(7240)QB-ORDER-2026-000042(10)LOT7"},
      {__LINE__, S::Gs1128Multi, "10AB7Q9172512310109501101530003", "2-5,2-6,2-14",
       "10AB7Q9\x1d"
       "172512310109501101530003",
       "(10)AB7Q9(17)251231(01)09501101530003"},
      {__LINE__, S::Gs1128Auto, "10ABC<FNC1>17261231", "",
       "10ABC\x1d"
       "17261231",
       "(10)ABC(17)261231"},
      {__LINE__, S::Gs1128Auto, "4300" + name, "", "4300" + name, "(4300)" + name},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    document::BarcodeSettings b = test::sampleBarcode(barcode::storedCode(r.symbology), r.data);
    b.gs1Layout = r.layout;
    b.options.moduleWidth = 10;
    test::DecodeOptions options;
    options.format = "Code128";
    const test::Decoded decoded = test::decodeImage(test::rasterBarcodeImage(b), options);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.bytes, r.read);
    HumanReadableOptions shown;
    shown.symbology = r.symbology;
    shown.gs1Layout = b.gs1Layout;
    const std::string text = humanReadableText(b.data, shown);
    EXPECT_EQ(text, r.shown);
    EXPECT_EQ(without(text, "()"), without(decoded.bytes, "\x1d"));
  }
}

}  // namespace
}  // namespace qb::render
