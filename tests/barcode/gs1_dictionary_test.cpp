// The GS1 checks judged against GS1's Barcode Syntax Dictionary itself: a
// valid element string for every AI it defines is accepted as one element,
// and for every linter a string breaking it is refused naming that AI and
// that rule; the code lists the linters look codes up in equal iso-codes'.

#include "barcode/gs1/gs1_dictionary.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "barcode/gs1/element_check.h"
#include "barcode/gs1/element_strings.h"
#include "barcode/gs1/gs1_code_lists.h"
#include "support/gs1_samples.h"
#include "support/source_tree.h"

namespace qb::barcode {
namespace {

using test::brokenGs1Samples;
using test::validGs1Samples;

// The generated table read against the dictionary's own lines, read here
// by a reader of its own: every entry, its predefined-length flag, its
// components' count and lengths.
TEST(Gs1Dictionary, TheTableIsTheDictionarys) {
  std::ifstream file(std::string(QB_SOURCE_DIR) + "/src/barcode/gs1/data/gs1-syntax-dictionary.txt");
  ASSERT_TRUE(file.is_open());
  const std::regex component(R"(^\[?[NXYZ](\d+|\.\.(\d+))\]?(,\w+)*$)");
  size_t entries = 0;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line.substr(0, line.find('#')));
    std::string ais, word;
    words >> ais;
    SCOPED_TRACE(line);
    const std::string first = ais.substr(0, ais.find('-'));
    const Gs1AiEntry* entry = findGs1Ai(first);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::string(entry->first) +
                  (ais.find('-') == std::string::npos ? "" : "-" + std::string(entry->last)),
              ais);
    bool predefined = false;
    size_t count = 0, high = 0;
    while (words >> word) {
      std::smatch m;
      if (std::regex_match(word, m, component)) {
        ++count;
        high += std::stoul(m[2].matched ? m[2].str() : m[1].str());
      } else if (count == 0 && word.find('*') != std::string::npos) {
        predefined = true;
      }
    }
    EXPECT_EQ(entry->predefined, predefined);
    EXPECT_EQ(entry->componentCount, count);
    EXPECT_EQ(gs1FieldLength(*entry).high, high);
    ++entries;
  }
  EXPECT_EQ(entries, gs1AiEntries().size());
}

TEST(Gs1Dictionary, EveryDefinedAiTakesAValidStringAsOneElement) {
  const std::vector<test::Gs1Sample> samples = validGs1Samples();
  ASSERT_GT(samples.size(), 500u);
  for (const test::Gs1Sample& s : samples) {
    SCOPED_TRACE("(" + s.ai + ")" + s.field);
    EXPECT_EQ(checkGs1Field(s.ai, s.field), std::nullopt);
    // Read as a reader reads it, alone and followed by another element.
    const Gs1Parse alone = parseGs1ElementString(s.ai + s.field, kGs1LinearSeparators);
    ASSERT_EQ(alone.fault, std::nullopt);
    EXPECT_EQ(alone.elements, (std::vector<Gs1Element>{{s.ai, s.field}}));
    // The follower's AI is another: one AI twice with other data is refused.
    const Gs1Element follower = s.ai == "10" ? Gs1Element{"21", "ABC"} : Gs1Element{"10", "ABC"};
    const std::vector<Gs1Element> two = {{s.ai, s.field}, follower};
    const Gs1Parse followed = parseGs1ElementString(joinGs1Elements(two, '\x1d'), kGs1LinearSeparators);
    ASSERT_EQ(followed.fault, std::nullopt);
    EXPECT_EQ(followed.elements, two);
    // The same by a layout of its own lengths.
    const std::string layout = std::to_string(s.ai.size()) + "-" + std::to_string(s.field.size()) + ",2-3";
    const Gs1Parse laidOut =
        gs1LayoutElements(s.ai + s.field + follower.ai + follower.field, layout, kGs1EncoderSeparators);
    ASSERT_EQ(laidOut.fault, std::nullopt);
    EXPECT_EQ(laidOut.elements, two);
  }
}

TEST(Gs1Dictionary, EveryLinterBrokenIsRefusedNamingItsAi) {
  std::set<Gs1Linter> broken;
  for (const test::Gs1BrokenSample& s : brokenGs1Samples()) {
    SCOPED_TRACE("(" + s.ai + ")" + s.field);
    const std::optional<Gs1Fault> fault = checkGs1Field(s.ai, s.field);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->ai, s.ai);
    EXPECT_EQ(fault->linter, s.linter);
    const Gs1Parse parse =
        parseGs1ElementString("0109501101530003\x1d" + s.ai + s.field, kGs1LinearSeparators);
    ASSERT_TRUE(parse.fault.has_value());
    EXPECT_EQ(parse.fault->ai, s.ai);
    broken.insert(s.linter);
  }
  // Every linter the dictionary names is broken somewhere, but the company
  // prefix at the second digit: GS1 asks it only of digits-only keys, which
  // no data can break.
  for (const Gs1AiEntry& entry : gs1AiEntries())
    for (size_t i = 0; i < entry.componentCount; ++i)
      for (Gs1Linter linter : entry.components[i].linters)
        if (linter != Gs1Linter::None && linter != Gs1Linter::Gcppos2) {
          EXPECT_TRUE(broken.count(linter)) << "linter " << int(linter) << " of (" << entry.first << ")";
        }
}

// Strings a user meets, read by the dictionary where no layout is given.
TEST(Gs1Dictionary, RunTogetherDataIsReadByGs1sPrefixes) {
  const struct {
    int line;
    std::string text;
    std::vector<Gs1Element> elements;
    std::optional<Gs1FaultKind> fault = {};
    std::string ai = {};
    std::string expected = {};
  } rows[] = {
      {__LINE__, "7006200101", {{"7006", "200101"}}},
      {__LINE__,
       "710ABC\x1d"
       "7240PROTO",
       {{"710", "ABC"}, {"7240", "PROTO"}}},
      {__LINE__,
       "4300ZHANGJIANGHITECHPARKBUILDING1012345",
       {{"4300", "ZHANGJIANGHITECHPARKBUILDING1012345"}}},
      {__LINE__, "99" + std::string(90, 'A'), {{"99", std::string(90, 'A')}}},
      {__LINE__,
       "0109501101530003"
       "16260131"
       "10AB",
       {{"01", "09501101530003"}, {"16", "260131"}, {"10", "AB"}}},
      // Fixed lengths end by their length, variable ones at the separator.
      {__LINE__, "03095011015300031726013110X", {{"03", "09501101530003"}, {"17", "260131"}, {"10", "X"}}},
      {__LINE__,
       "422156\x1d"
       "10X",
       {{"422", "156"}, {"10", "X"}}},
      {__LINE__,
       "422156"
       "10X",
       {{"422", "156"}, {"10", "X"}}},
      {__LINE__,
       "10X"
       "422156",
       {{"10", "X422156"}}},
      // A field of predefined length typed a digit too long.
      {__LINE__,
       "11"
       "9901023",
       {{"11", "990102"}},
       Gs1FaultKind::Length,
       "11",
       "6"},
      {__LINE__,
       "99" + std::string(91, 'A'),
       {{"99", std::string(91, 'A')}},
       Gs1FaultKind::Length,
       "99",
       "1-90"},
      {__LINE__, "7012X", {}, Gs1FaultKind::UnknownAi, "7012"},
      {__LINE__, "2345", {}, Gs1FaultKind::UnknownAi, "234"},
      {__LINE__, "422999", {{"422", "999"}}, Gs1FaultKind::Content, "422"},
      {__LINE__,
       "8007GB83WEST12345698765432",
       {{"8007", "GB83WEST12345698765432"}},
       Gs1FaultKind::Content,
       "8007"},
      {__LINE__,
       "80260950110153000302"
       "01",
       {{"8026",
         "0950110153000302"
         "01"}},
       Gs1FaultKind::Content,
       "8026"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const Gs1Parse parse = parseGs1ElementString(r.text, kGs1LinearSeparators);
    EXPECT_EQ(parse.elements, r.elements);
    ASSERT_EQ(parse.fault.has_value(), r.fault.has_value());
    if (!r.fault) continue;
    EXPECT_EQ(parse.fault->kind, *r.fault);
    EXPECT_EQ(parse.fault->ai, r.ai);
    EXPECT_EQ(parse.fault->expected, r.expected);
  }
}

// Where a layout is given, its boundaries are the elements, whatever a
// reading of the run-together digits would make of them.
TEST(Gs1Dictionary, LayoutBoundariesAreTheElements) {
  const struct {
    int line;
    std::string data, layout;
    std::vector<Gs1Element> elements;
    std::optional<std::string> faultAi = {};
  } rows[] = {
      {__LINE__,
       "4300ZHANGJIANGHITECHPARKBUILDING1012345",
       "4-35",
       {{"4300", "ZHANGJIANGHITECHPARKBUILDING1012345"}}},
      {__LINE__,
       "7240" + std::string(20, 'P') + "10LOT1234567",
       "4-20,2-10",
       {{"7240", std::string(20, 'P')}, {"10", "LOT1234567"}}},
      {__LINE__, "99991234", "4-4", {{"9999", "1234"}}, "9999"},
      {__LINE__, "2345", "2-2", {{"23", "45"}}, "23"},
      {__LINE__, "119901023", "2-7", {{"11", "9901023"}}, "11"},
      // A plain run is read by the dictionary.
      {__LINE__,
       "0109501101530003"
       "10AB",
       "16,2-2",
       {{"01", "09501101530003"}, {"10", "AB"}}},
      // A layout that is not the data's (a new code's "2-14", data edited
      // since, a record of another length) leaves it read by the dictionary.
      {__LINE__,
       "0109501101530003"
       "10ABC",
       "2-14",
       {{"01", "09501101530003"}, {"10", "ABC"}}},
      {__LINE__,
       "422156"
       "0109501101530003",
       "2-14",
       {{"422", "156"}, {"01", "09501101530003"}}},
      {__LINE__, "0158", "2-14", {{"01", "58"}}, "01"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const Gs1Parse parse = gs1LayoutElements(r.data, r.layout, kGs1EncoderSeparators);
    EXPECT_EQ(parse.elements, r.elements);
    ASSERT_EQ(parse.fault.has_value(), r.faultAi.has_value());
    if (r.faultAi) {
      EXPECT_EQ(parse.fault->ai, *r.faultAi);
    }
  }
  EXPECT_EQ(gs1EncoderText("7240" + std::string(20, 'P') + "10LOT1234567", "4-20,2-10").text,
            "7240" + std::string(20, 'P') + "[10LOT1234567");
}

TEST(Gs1Dictionary, SeparatorsFollowTheDictionarysPredefinedLengths) {
  for (const Gs1AiEntry& entry : gs1AiEntries())
    EXPECT_EQ(gs1AiNeedsSeparator(entry.first), !entry.predefined);
  for (const char* ai : {"00", "01", "03", "16", "3105", "417"}) EXPECT_FALSE(gs1AiNeedsSeparator(ai)) << ai;
  for (const char* ai : {"10", "21", "235", "422", "7006", "8005", "3900", "99", "05", "7012"})
    EXPECT_TRUE(gs1AiNeedsSeparator(ai)) << ai;
}

constexpr const char* kIsoCodes = "/usr/share/iso-codes/json/";

std::vector<std::string> isoCodes(const char* file, const char* list, const char* key) {
  QFile json(QString(kIsoCodes) + file);
  if (!json.open(QIODevice::ReadOnly)) return {};
  std::vector<std::string> codes;
  for (const QJsonValue& entry : QJsonDocument::fromJson(json.readAll()).object().value(list).toArray())
    if (entry.toObject().contains(key)) codes.push_back(entry.toObject().value(key).toString().toStdString());
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

std::vector<std::string> listed(std::span<const std::string_view> codes) {
  return {codes.begin(), codes.end()};
}

TEST(Gs1Dictionary, CountryAndCurrencyCodesAreIsoCodes) {
  const std::vector<std::string> numeric = isoCodes("iso_3166-1.json", "3166-1", "numeric");
  if (numeric.empty()) GTEST_SKIP() << "iso-codes is not installed (" << kIsoCodes << ")";
  EXPECT_EQ(listed(iso3166NumericCodes()), numeric);
  EXPECT_EQ(listed(iso3166Alpha2Codes()), isoCodes("iso_3166-1.json", "3166-1", "alpha_2"));
  EXPECT_EQ(listed(iso4217NumericCodes()), isoCodes("iso_4217.json", "4217", "numeric"));
  EXPECT_TRUE(isListedCode(iso3166NumericCodes(), "156"));
  EXPECT_TRUE(isListedCode(iso4217NumericCodes(), "978"));
}

}  // namespace
}  // namespace qb::barcode
