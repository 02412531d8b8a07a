// The rules behind the barcode input windows, as tables: GS1 rows composed
// into data and layout and parsed back for every identifier of the table,
// with the values each refuses and its message; control-symbol tokens put
// in at a caret; the EAN/UPC data re-cut for new affixes.
#include <gtest/gtest.h>

#include <string>

#include "barcode/gs1/ai_table.h"
#include "barcode/gs1/element_strings.h"
#include "barcode/linear/check_digits.h"
#include "barcode_ui/windows/affix_settings.h"
#include "barcode_ui/windows/control_symbol_insert.h"
#include "barcode_ui/windows/gs1_ai_rows.h"
#include "platform/text.h"
#include "support/gs1_samples.h"

namespace bu = qb::barcode_ui;
namespace barcode = qb::barcode;

namespace {

std::string gbk(const char* utf8) { return qb::platform::gbk(utf8); }

struct Lengths {
  int low = 0, high = 0;
  bool fixed = true;
};
Lengths lengthsOf(const std::string& spec) {
  const size_t dash = spec.find('-');
  if (dash == std::string::npos) return {std::stoi(spec), std::stoi(spec), true};
  return {std::stoi(spec.substr(0, dash)), std::stoi(spec.substr(dash + 1)), false};
}

// Every identifier of the table: a valid value of it (its components at
// their longest, GS1's rules for them kept) composes to AI, value and (where
// it has one) the computed check digit, with a layout that parses back to
// the same row; a value of the wrong length is refused with the length it
// needs.
TEST(Gs1Rows, EveryIdentifierComposesAndParsesBack) {
  const auto& table = qb::barcode::gs1AiTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const qb::barcode::Gs1AiRow& ai = table[i];
    SCOPED_TRACE("AI " + ai.code + " (" + ai.length + ")");
    const int aiRow = int(i) + 1;
    const bool withCheck = qb::barcode::aiHasCheckDigit(ai.code) == 1;
    const Lengths n = lengthsOf(ai.length);
    ASSERT_EQ(bu::gs1RowMaxLength(aiRow), n.high - (n.fixed && withCheck ? 1 : 0));
    std::string value = qb::test::validGs1Field(ai.code);
    if (withCheck) value.pop_back();

    const bu::Gs1Composition good = bu::composeGs1Rows({{aiRow, value}});
    ASSERT_TRUE(good.ok) << good.problem.message;
    const std::string check = withCheck ? qb::barcode::computeMod10CheckDigit(value) : "";
    EXPECT_EQ(good.data, ai.code + value + check);
    EXPECT_EQ(good.layout,
              std::to_string(ai.code.size()) + "-" + std::to_string(value.size() + check.size()));
    const std::vector<bu::Gs1Row> parsed = bu::rebuildGs1AiRows(good.data, good.layout, 6);
    EXPECT_EQ(parsed[0], (bu::Gs1Row{aiRow, value}));
    for (size_t r = 1; r < parsed.size(); ++r) EXPECT_EQ(parsed[r], bu::Gs1Row{}) << "row " << r;

    // One character short of a fixed length or of a range's shortest, and
    // one past a range's longest.
    const size_t typedLow = size_t(n.low) - (n.fixed && withCheck ? 1 : 0);
    const bu::Gs1Composition shorter = bu::composeGs1Rows({{aiRow, value.substr(0, typedLow - 1)}});
    ASSERT_FALSE(shorter.ok);
    const std::string expected =
        n.fixed ? std::to_string(n.high - (withCheck ? 1 : 0)) : ai.length + gbk(" 之间。");
    EXPECT_EQ(shorter.problem.message, gbk("条码字符长度输入错误！应为 ") + expected);
    EXPECT_EQ(shorter.problem.selectText, n.fixed && withCheck);
    EXPECT_FALSE(shorter.problem.onCombo);
    if (!n.fixed) {
      const bu::Gs1Composition longer = bu::composeGs1Rows({{aiRow, std::string(size_t(n.high) + 1, '1')}});
      ASSERT_FALSE(longer.ok);
      EXPECT_EQ(longer.problem.message, gbk("条码字符长度输入错误！应为 ") + ai.length + gbk(" 之间。"));
    }
  }
}

// What GS1's rules refuse beyond the length, named by the AI, the data box's
// text selected: a date that is none, a country code ISO 3166 does not hold.
TEST(Gs1Rows, DataGs1RefusesIsNamed) {
  int v = 0, r17 = 0, r422 = 0;
  ASSERT_GE(qb::barcode::lookupGs1AiLength("17", v, r17), 0);
  ASSERT_GE(qb::barcode::lookupGs1AiLength("422", v, r422), 0);
  const bu::Gs1Composition date = bu::composeGs1Rows({{r17, "261331"}});
  ASSERT_FALSE(date.ok);
  EXPECT_EQ(date.problem.message, gbk("应用标识符 (17) 的日期“261331”不正确！"));
  EXPECT_TRUE(date.problem.selectText);
  const bu::Gs1Composition country = bu::composeGs1Rows({{r17, "261231"}, {r422, "999"}});
  ASSERT_FALSE(country.ok);
  EXPECT_EQ(country.problem.row, 1);
  EXPECT_EQ(country.problem.message, gbk("应用标识符 (422) 的数据“999”不是 ISO 3166-1 的国家代码！"));
}

// Several rows: empty rows leave no trace, a row of data without an
// identifier (or a first row without one) is refused on its combo, the
// first fault found is the one reported.
TEST(Gs1Rows, RowsTogetherAndTheirFaults) {
  int v = 0, r01 = 0, r17 = 0, r10 = 0;
  ASSERT_GE(qb::barcode::lookupGs1AiLength("01", v, r01), 0);
  ASSERT_GE(qb::barcode::lookupGs1AiLength("17", v, r17), 0);
  ASSERT_GE(qb::barcode::lookupGs1AiLength("10", v, r10), 0);
  struct Row {
    int line;
    std::vector<bu::Gs1Row> rows;
    std::string data, layout;  // when composed
    int faultRow;              // else: the row refused
    const char* message;
    bool onCombo;
  } rows[] = {
      {__LINE__,
       {{r01, "0950110153000"}, {r17, "261231"}, {r10, "ABC123"}},
       "0109501101530003"
       "17261231"
       "10ABC123",
       "2-14,2-6,2-6",
       -1,
       nullptr,
       false},
      {__LINE__,
       {{r10, "L1"}, {}, {r17, "261231"}, {}},
       "10L1"
       "17261231",
       "2-2,2-6",
       -1,
       nullptr,
       false},
      {__LINE__, {{r01, "0950110153000"}, {0, "261231"}}, "", "", 1, "请选择AI应用标识符！", true},
      {__LINE__, {{0, ""}, {r17, "261231"}}, "", "", 0, "请选择AI应用标识符！", true},
      {__LINE__,
       {{r01, "0950110153000"}, {r17, "2612"}, {0, "X"}},
       "",
       "",
       1,
       "条码字符长度输入错误！应为 6",
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    const bu::Gs1Composition c = bu::composeGs1Rows(r.rows);
    if (r.faultRow < 0) {
      ASSERT_TRUE(c.ok) << c.problem.message;
      EXPECT_EQ(c.data, r.data);
      EXPECT_EQ(c.layout, r.layout);
      continue;
    }
    ASSERT_FALSE(c.ok);
    EXPECT_EQ(c.problem.row, r.faultRow);
    EXPECT_EQ(c.problem.message, gbk(r.message));
    EXPECT_EQ(c.problem.onCombo, r.onCombo);
  }
}

// Stored data parsed back into rows: an identifier the table does not know
// keeps its characters in the row's box, text beyond the layout goes into
// the next row, elements beyond the window's six show at the end of the
// last row (nothing the file stored is left out).
TEST(Gs1Rows, StoredDataBackIntoRows) {
  int v = 0, r01 = 0, r10 = 0;
  ASSERT_GE(qb::barcode::lookupGs1AiLength("01", v, r01), 0);
  ASSERT_GE(qb::barcode::lookupGs1AiLength("10", v, r10), 0);
  struct Row {
    int line;
    std::string data, layout;
    std::vector<bu::Gs1Row> rows;  // the first ones; the rest empty
  } rows[] = {
      {__LINE__,
       "0109501101530003"
       "10AB",
       "2-14,2-2",
       {{r01, "0950110153000"}, {r10, "AB"}}},
      {__LINE__,
       "23"
       "XYZ"
       "10AB",
       "2-3,2-2",
       {{0, "23XYZ"}, {r10, "AB"}}},
      {__LINE__,
       "10AB"
       "TAIL",
       "2-2",
       {{r10, "AB"}, {0, "TAIL"}}},
      {__LINE__, "FREE", "", {{0, "FREE"}}},
      {__LINE__,
       "10A10B10C10D10E10F10G",
       "2-1,2-1,2-1,2-1,2-1,2-1,2-1",
       {{r10, "A"}, {r10, "B"}, {r10, "C"}, {r10, "D"}, {r10, "E"}, {r10, "F10G"}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    const std::vector<bu::Gs1Row> parsed = bu::rebuildGs1AiRows(r.data, r.layout, 6);
    ASSERT_EQ(parsed.size(), 6u);
    for (size_t i = 0; i < parsed.size(); ++i)
      EXPECT_EQ(parsed[i], i < r.rows.size() ? r.rows[i] : bu::Gs1Row{}) << "row " << i;
  }
}

// Rows as a label file stored them, longer, shorter or of other characters
// than GS1's dictionary lets their AI take, of an AI GS1 withdrew or never
// defined, beyond the window's rows: each shows every stored character, its
// fault names the AI, and composing refuses it with that fault while it is
// as stored; the user's change composes as any row does. A wrong check digit
// the window computes is said, and composing puts the right one.
TEST(Gs1Rows, StoredRowsShowWholeAndNameWhatGs1Refuses) {
  auto aiRow = [](const char* ai) {
    int v = 0, row = 0;
    EXPECT_GE(qb::barcode::lookupGs1AiLength(ai, v, row), 0) << ai;
    return row;
  };
  struct Row {
    int line;
    std::string data, layout;
    bu::Gs1Row shown;     // the first row
    const char* fault;    // what its fault says (UTF-8); null: none
    bool keeps, onCombo;  // 完成 refuses it while as stored; on its combo
    bu::Gs1Row edited;    // the user's change, which composes
  } rows[] = {
      {__LINE__,
       "22ABCDEFGHIJKLMNOPQRSTUVWXY",
       "2-25",
       {aiRow("22"), "ABCDEFGHIJKLMNOPQRSTUVWXY"},
       "应用标识符 (22) 的数据“ABCDEFGHIJKLMNOPQRSTUVWXY”长度不正确，应为 1 到 20 位",
       true,
       false,
       {aiRow("22"), "ABCDEFGHIJKLMNOPQRST"}},
      {__LINE__,
       "172612",
       "2-4",
       {aiRow("17"), "2612"},
       "应用标识符 (17) 的数据“2612”长度不正确，应为 6 位",
       true,
       false,
       {aiRow("17"), "261231"}},
      {__LINE__,
       "10" + gbk("批号") + "7",
       "2-5",
       {aiRow("10"), gbk("批号") + "7"},
       "应用标识符 (10) 的数据“批号7”含有 GS1 不允许的字符",
       true,
       false,
       {aiRow("10"), "PH7"}},
      {__LINE__,
       "10AB CD",
       "2-5",
       {aiRow("10"), "AB CD"},
       "应用标识符 (10) 的数据“AB CD”含有 GS1 不允许的字符",
       true,
       false,
       {aiRow("10"), "ABCD"}},
      {__LINE__,
       "8100123456",
       "4-6",
       {0, "8100123456"},
       "应用标识符 (8100) 已被 GS1 撤销，请选择其他应用标识符",
       true,
       true,
       {aiRow("8110"), ""}},
      {__LINE__,
       "3106123456",
       "4-6",
       {0, "3106123456"},
       "应用标识符 (3106) 不是 GS1 定义的应用标识符，请选择其他应用标识符",
       true,
       true,
       {aiRow("3105"), "123456"}},
      {__LINE__,
       "0109501101530009",
       "2-14",
       {aiRow("01"), "0950110153000"},
       "应用标识符 (01) 校验码不正确，应该等于3",
       false,
       false,
       {aiRow("01"), "0950110153000"}},
      {__LINE__, "0109501101530003", "2-14", {aiRow("01"), "0950110153000"}, nullptr, false, false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    const bu::Gs1StoredRows stored = bu::readStoredGs1Rows(r.data, r.layout, 8);
    ASSERT_EQ(stored.rows.size(), 8u);
    ASSERT_EQ(stored.faults.size(), 8u);
    EXPECT_EQ(stored.rows[0], r.shown);
    for (size_t i = 1; i < 8; ++i) EXPECT_EQ(stored.rows[i], bu::Gs1Row{}) << "row " << i;
    const bu::Gs1Composition asStored = bu::composeGs1Rows(stored.rows, stored);
    if (!r.fault) {
      EXPECT_EQ(stored.faults[0].message, "");
      EXPECT_EQ(bu::storedGs1Faults(stored), "");
      ASSERT_TRUE(asStored.ok) << asStored.problem.message;
      EXPECT_EQ(asStored.data + "|" + asStored.layout, r.data + "|" + r.layout);
      continue;
    }
    EXPECT_EQ(stored.faults[0].message, gbk(r.fault));
    EXPECT_EQ(stored.faults[0].onCombo, r.onCombo);
    EXPECT_EQ(bu::storedGs1Faults(stored), gbk("标签中存储的 GS1 数据有误，请修改后再按“完成”：") + "\n" +
                                               gbk("第 1 行：") + gbk(r.fault));
    if (r.keeps) {
      ASSERT_FALSE(asStored.ok);
      EXPECT_EQ(asStored.problem.row, 0);
      EXPECT_EQ(asStored.problem.message, gbk(r.fault) + gbk("！"));
      EXPECT_EQ(asStored.problem.onCombo, r.onCombo);
    } else {
      ASSERT_TRUE(asStored.ok) << asStored.problem.message;
      EXPECT_EQ(asStored.data, "0109501101530003");
    }
    if (r.edited.aiRow == aiRow("8110")) continue;  // a new AI: its own value to type
    const bu::Gs1Composition edited = bu::composeGs1Rows({r.edited}, stored);
    EXPECT_TRUE(edited.ok) << edited.problem.message;
  }
  // More elements than rows: the last row shows the rest after its own field.
  const bu::Gs1StoredRows nine =
      bu::readStoredGs1Rows("10A10B10C10D10E10F10G10H10I", "2-1,2-1,2-1,2-1,2-1,2-1,2-1,2-1,2-1", 8);
  EXPECT_EQ(nine.rows[7], (bu::Gs1Row{aiRow("10"), "H10I"}));
  EXPECT_EQ(nine.faults[7].message, gbk("存储的数据多于 8 行，其余的“10I”已放在本行末尾"));
  const bu::Gs1Composition overflow = bu::composeGs1Rows(nine.rows, nine);
  ASSERT_FALSE(overflow.ok);
  EXPECT_EQ(overflow.problem.row, 7);
}

// The token of a row goes in front of the caret (a selection's start);
// separator rows and rows outside the table change nothing; a caret past
// either end is held to the text.
TEST(ControlSymbols, TokenAtTheCaret) {
  struct Row {
    int line;
    const char* text;
    int caret;
    int row;
    const char* expected;
  } rows[] = {
      {__LINE__, "ABC", 0, 0, "<SOH>ABC"}, {__LINE__, "ABC", 2, 0, "AB<SOH>C"},
      {__LINE__, "ABC", 3, 0, "ABC<SOH>"}, {__LINE__, "", 0, 0, "<SOH>"},
      {__LINE__, "ABC", 9, 0, "ABC<SOH>"}, {__LINE__, "ABC", -4, 0, "<SOH>ABC"},
      {__LINE__, "ABC", 1, -1, "ABC"},     {__LINE__, "ABC", 1, 38, "ABC"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    EXPECT_EQ(bu::insertControlSymbolToken(QString::fromUtf8(r.text), r.caret, r.row),
              QString::fromUtf8(r.expected));
  }
  // Every row of the table either is a token (<…>) put in whole, or a
  // separator that leaves the text alone; both kinds are there.
  int tokens = 0, separators = 0;
  for (int row = 0; row < 38; ++row) {
    const QString out = bu::insertControlSymbolToken(QStringLiteral("xy"), 1, row);
    if (out == QStringLiteral("xy")) {
      ++separators;
      continue;
    }
    ++tokens;
    EXPECT_TRUE(out.startsWith(QLatin1Char('x')) && out.endsWith(QLatin1Char('y'))) << row;
    const QString token = out.mid(1, out.size() - 2);
    EXPECT_TRUE(token.startsWith(QLatin1Char('<')) && token.endsWith(QLatin1Char('>'))) << row;
  }
  EXPECT_GT(tokens, 30);
  EXPECT_GT(separators, 0);
}

// New affixes re-cut EAN/UPC data only while the affixes are on (they take
// room from the symbol only then): the last digits the symbol still has room
// for, padded with zeros; other symbologies keep their data.
TEST(Affixes, EanUpcDataReCutForTheirRoom) {
  struct Row {
    int line;
    barcode::Symbology symbology;
    int affixOn;
    const char* prefix;
    const char* suffix;
    int addOnOn, addOnLength;
    const char* data;
    const char* expected;
  } rows[] = {
      {__LINE__, qb::barcode::Symbology::Ean13, 1, "69", "", 0, 0, "6901234567892", "01234567892"},
      {__LINE__, qb::barcode::Symbology::Ean13, 1, "6", "2", 0, 0, "6901234567892", "01234567892"},
      {__LINE__, qb::barcode::Symbology::Ean13, 1, "", "", 0, 0, "123", "0000000000123"},
      {__LINE__, qb::barcode::Symbology::Ean13, 1, "1234567890123", "", 0, 0, "6901234567892", ""},
      {__LINE__, qb::barcode::Symbology::Ean13, 1, "69", "", 1, 1, "690123456789212345", "0123456789212345"},
      {__LINE__, qb::barcode::Symbology::Ean13, 0, "69", "", 0, 0, "6901234567892", "6901234567892"},
      {__LINE__, qb::barcode::Symbology::Ean8, 1, "9", "", 0, 0, "96385074", "6385074"},
      {__LINE__, qb::barcode::Symbology::Code128Auto, 1, "AB", "", 0, 0, "QB1234", "QB1234"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    qb::document::BarcodeSettings b;
    b.symbology = r.symbology;
    b.affixOn = r.affixOn;
    b.prefix = r.prefix;
    b.suffix = r.suffix;
    b.options.eanUpc.addOnOn = r.addOnOn;
    b.options.eanUpc.addOnLength = r.addOnLength;
    b.data = r.data;
    EXPECT_EQ(bu::dataAfterAffixes(b), r.expected);
  }
}

}  // namespace
