#include "barcode/linear/data_check.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::barcode {
namespace {

TEST(DataCheck, CheckDigitsOfEanUpcAndItf14) {
  struct Row {
    int line;
    int code;
    std::string data;
    int accepted;
    int kind;
    std::string corrected;
  };
  const Row rows[] = {
      {__LINE__, 24, "4006381333931", 1, 0, ""},
      {__LINE__, 24, "4006381333930", 0, 0, "4006381333931"},
      {__LINE__, 24, "400638133393", 0, 1, ""},
      {__LINE__, 24, "40063813339318", 1, 0, ""},  // the 14th character is not looked at
      {__LINE__, 23, "96385075", 0, 0, "96385074"},
      {__LINE__, 25, "036000291453", 0, 0, "036000291452"},
      {__LINE__, 26, "4252614", 1, 0, ""},
      {__LINE__, 27, "4252614", 0, 0, "4252611"},
      {__LINE__, 26, "425261", 0, 1, ""},
      {__LINE__, 36, "15400141288760", 0, 0, "15400141288763"},
      {__LINE__, 39, "15400141288763", 1, 0, ""},
      {__LINE__, 36, "1540014128876", 1, 0, ""},
      {__LINE__, 36, "154001412887", 1, 0, ""},
      // The GS1 keys: digits of the key with or without the check digit,
      // each with or without the AI; a wrong check digit is corrected as
      // EAN-13's, anything else is no key.
      {__LINE__, 37, "009501101530000017", 0, 0, "009501101530000014"},
      {__LINE__, 37, "009501101530000014", 1, 0, ""},
      {__LINE__, 37, "00009501101530000014", 1, 0, ""},
      {__LINE__, 37, "00009501101530000010", 0, 0, "00009501101530000014"},
      {__LINE__, 37, "00950110153000001", 1, 0, ""},
      {__LINE__, 37, "0000950110153000001", 1, 0, ""},
      {__LINE__, 37, "123", 0, 1, ""},
      {__LINE__, 37, "01009501101530000014", 0, 1, ""},
      {__LINE__, 38, "09501101530003", 1, 0, ""},
      {__LINE__, 38, "09501101530008", 0, 0, "09501101530003"},
      {__LINE__, 38, "0109501101530008", 0, 0, "0109501101530003"},
      {__LINE__, 38, "0950110153000", 1, 0, ""},
      {__LINE__, 40, "19501101530003", 0, 0, "19501101530000"},
      {__LINE__, 40, "0195011015300A", 0, 1, ""},
      {__LINE__, 38, "1", 0, 1, ""},
      {__LINE__, 40, "", 1, 0, ""},
      {__LINE__, 45, "RR123", 1, 0, ""},
      {__LINE__, 18, "CODE{93", 0, 1, ""},
      {__LINE__, 18, "CODE 93", 1, 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(checkBarcodeData(symbologyOfCode(r.code), r.data), r.accepted);
    const BarcodeCheckResult result = barcodeDataCheck(symbologyOfCode(r.code), r.data);
    EXPECT_EQ(result.accepted, r.accepted != 0);
    if (r.accepted) {
      EXPECT_TRUE(result.question.empty());
      continue;
    }
    EXPECT_EQ(result.kind, r.kind);
    EXPECT_EQ(result.correctedData, r.corrected);
  }
}

TEST(DataCheck, Questions) {
  EXPECT_EQ(barcodeDataCheck(Symbology::Ean13, "4006381333930").question,
            platform::gbk("条码“4006381333930”校验码不正确，应该等于1，请问是否修正？"));
  EXPECT_EQ(barcodeDataCheck(Symbology::Ean8, "123").question,
            platform::gbk("条码“123”长度或格式不正确，请问是否继续？"));
  // Each fixed piece passes through the translator on its own; the data does not.
  setBarcodeCheckTranslator([](std::string_view piece) { return "[" + std::string(piece) + "]"; });
  EXPECT_EQ(barcodeDataCheck(Symbology::Ean8, "123").question,
            "[" + platform::gbk("条码") + "][" + platform::gbk("“") + "]123[" + platform::gbk("”") + "][" +
                platform::gbk("长度或格式不正确，请问是否继续？") + "]");
  setBarcodeCheckTranslator(nullptr);
}

// Data a symbology cannot represent is reported (kind 1) instead of being
// dropped, replaced or padded without notice.
TEST(DataCheck, DataTheEncoderCannotRepresent) {
  struct Row {
    int line;
    int code;
    std::string data;
    bool encodable;
  };
  const std::string chinese = platform::gbk("条码");
  const Row rows[] = {
      {__LINE__, 13, "CODE 39-$", true},
      {__LINE__, 13, "code39", false},
      // "*" is Code 39's start and stop character (LOGMARS is Code 39 too).
      {__LINE__, 48, "A*B", false},
      {__LINE__, 13, "A*B", false},
      {__LINE__, 14, "A*B", true},
      {__LINE__, 14, "any ascii<CR>", true},
      {__LINE__, 14, chinese, false},
      {__LINE__, 18, "A#", false},
      {__LINE__, 19, "a#", true},
      {__LINE__, 15, "ABC<CR>", true},
      {__LINE__, 15, "abc", false},
      {__LINE__, 16, "abc", true},
      {__LINE__, 16, "<CR>", false},
      {__LINE__, 17, "12345", true},
      {__LINE__, 17, "12A4", false},
      {__LINE__, 32, "1234", true},
      {__LINE__, 44, "1234X", false},
      {__LINE__, 33, "a<GS>b", true},
      {__LINE__, 33, chinese, false},
      {__LINE__, 43, "10" + chinese, false},
      {__LINE__, 10, "12345", true},
      {__LINE__, 10, "12A45", false},
      {__LINE__, 36, "1234567890123", true},
      {__LINE__, 36, "12345678901", false},
      {__LINE__, 39, "123456789012", true},
      {__LINE__, 11, "1-2", false},
      {__LINE__, 20, "12", true},
      {__LINE__, 21, "1234A", false},
      {__LINE__, 22, "A12B", true},
      {__LINE__, 22, "A1#B", false},
      {__LINE__, 22, "", false},
      // Start and stop characters at the ends only: the default affixes
      // around data that has its own make a symbol no reader reads.
      {__LINE__, 22, "AA1234BA", false},
      {__LINE__, 22, "1234", false},
      {__LINE__, 22, "D1C", true},
      {__LINE__, 22, "A1B2C", false},
      {__LINE__, 46, "12-3", true},
      {__LINE__, 46, "12 3", false},
      {__LINE__, 47, "Any text", true},
      {__LINE__, 47, chinese, false},
      {__LINE__, 24, "40063813339A1", false},
      {__LINE__, 24, "4006381333931AB", true},
      {__LINE__, 28, "2", false},
      {__LINE__, 28, "12", true},
      {__LINE__, 28, "123", false},
      {__LINE__, 29, "12345", true},
      {__LINE__, 29, "1234x", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(linearDataEncodable(symbologyOfCode(r.code), r.data), r.encodable);
    if (!r.encodable) {
      EXPECT_EQ(checkBarcodeData(symbologyOfCode(r.code), r.data), 0);
      EXPECT_EQ(barcodeDataCheck(symbologyOfCode(r.code), r.data).kind, 1);
    }
  }
}

// The GS1-128 symbols check their element strings as a GS1 reader does:
// the data of every symbol of the family, from the fixed sets to the one cut
// by its layout, refused with the AI named, and accepted when it is whole.
TEST(DataCheck, Gs1ElementStringsOfEveryGs1128Symbol) {
  const struct {
    int line;
    Symbology code;
    std::string data, layout;
    const char* reason;  // empty: accepted
  } rows[] = {
      {__LINE__, Symbology::Gs1128Auto,
       "0109501101530003"
       "10ABC",
       "", ""},
      {__LINE__, Symbology::Gs1128Auto, "10ABC<FNC1>17261231", "", ""},
      {__LINE__, Symbology::Gs1128Auto, "0109501101530008", "", "应用标识符 (01) 校验码不正确，应该等于3"},
      {__LINE__, Symbology::Gs1128Auto, "10ABC<FNC1>17261331", "", "应用标识符 (17) 的日期“261331”不正确"},
      {__LINE__, Symbology::Gs1128Auto, "10ABCDEFGHIJKLMNOPQRSTU", "",
       "应用标识符 (10) 的数据“ABCDEFGHIJKLMNOPQRSTU”长度不正确，应为 1 到 20 位"},
      {__LINE__, Symbology::Gs1128Auto, "10AB#", "", "应用标识符 (10) 的数据“AB#”含有 GS1 不允许的字符"},
      {__LINE__, Symbology::Gs1128Auto, "05123", "", "应用标识符 (05) 不是 GS1 定义的应用标识符"},
      {__LINE__, Symbology::Gs1128A, "10ABC<FNC1>21XY", "", ""},
      {__LINE__, Symbology::Gs1128B, "10abc<FNC1>21xy", "", ""},
      {__LINE__, Symbology::Gs1128B, "17261331", "", "应用标识符 (17) 的日期“261331”不正确"},
      {__LINE__, Symbology::Gs1128C, "0109501101530003", "", ""},
      {__LINE__, Symbology::Gs1128C, "00009501101530000017", "", "应用标识符 (00) 校验码不正确，应该等于4"},
      {__LINE__, Symbology::Gs1128Multi, "10ABC17261231", "2-3,2-6", ""},
      {__LINE__, Symbology::Gs1128Multi, "10ABC17261331", "2-3,2-6", "应用标识符 (17) 的日期“261331”不正确"},
      {__LINE__, Symbology::Gs1128Multi, "0109501101530", "2-11",
       "应用标识符 (01) 的数据“09501101530”长度不正确，应为 14 位"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const BarcodeCheckResult result = barcodeDataCheck(r.code, r.data, r.layout);
    ASSERT_EQ(result.accepted, std::string_view(r.reason).empty()) << platform::gbkToUtf8(result.question);
    if (result.accepted) continue;
    EXPECT_EQ(result.kind, 1);
    EXPECT_EQ(result.question, platform::gbk("条码“" + r.data + "”的" + r.reason + "，请问是否继续？"));
  }
}

// Data a symbol's rule cuts is named: EAN/UPC digits past the main symbol
// and its add-on.
TEST(DataCheck, DroppedDataIsNamed) {
  const struct {
    int line;
    int code;
    std::string data;
    int addOnDigits;
    std::string dropped;
  } rows[] = {
      {__LINE__, 24, "6901234567892", 0, ""},    {__LINE__, 24, "69012345678921", 0, "1"},
      {__LINE__, 24, "69012345678921", 2, ""},   {__LINE__, 24, "6901234567892123", 2, "3"},
      {__LINE__, 24, "6901234567892123", 5, ""}, {__LINE__, 23, "123456789", 0, "9"},
      {__LINE__, 23, "12345670", 0, ""},         {__LINE__, 20, "1234567", 0, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(droppedLinearData(symbologyOfCode(r.code), r.data, r.addOnDigits), r.dropped);
  }
  EXPECT_NE(droppedDataMessage("DEF").find("DEF"), std::string::npos);
}

}  // namespace
}  // namespace qb::barcode
