#include "data/batch_list.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::data {
namespace {

using platform::gbk;
using List = std::vector<std::string>;

// EAN-13 completion standing in for the linear encoders' data preparation.
std::string eanCheck(int, const std::string& data) {
  int sum = 0;
  for (size_t i = 0; i < data.size(); ++i) sum += (data[data.size() - 1 - i] - '0') * (i % 2 == 0 ? 3 : 1);
  return data + std::to_string((10 - sum % 10) % 10);
}

TEST(DataBatchList, Generation) {
  struct Row {
    int line;
    const char* start;
    BatchOptions options;
    List expected;
    bool ranOut;
  };
  auto opts = [](int type, int step, int copies, int count, BatchRule rule = BatchRule::CountUp) {
    BatchOptions o;
    o.dataType = type;
    o.step = step;
    o.copies = copies;
    o.count = count;
    o.rule = rule;
    return o;
  };
  BatchOptions ean = opts(24, 1, 0, 3);
  ean.prepare = eanCheck;
  BatchOptions wrap3 = opts(1000, 1, 0, 7);
  wrap3.thresholdOn = true;
  wrap3.threshold = 3;
  BatchOptions wrap4 = opts(1000, 2, 0, 5);
  wrap4.thresholdOn = true;
  wrap4.threshold = 4;
  BatchOptions wrap1 = opts(1000, 1, 0, 3);
  wrap1.thresholdOn = true;
  wrap1.threshold = 1;
  BatchOptions affixed = opts(1002, 1, 0, 3);
  affixed.head = "H-";
  affixed.tail = "-T";
  const Row rows[] = {
      {__LINE__, "690200000098", ean, {"6902000000988", "6902000000995", "6902000001008"}, false},
      {__LINE__, "001", wrap3, {"001", "002", "003", "001", "002", "003", "001"}, false},
      {__LINE__, "0", wrap4, {"0", "2", "0", "2", "0"}, false},
      {__LINE__, "1", wrap1, {"1", "2", "3"}, false},
      {__LINE__, "7", opts(1000, 1, 2, 3), {"7", "7", "7", "8", "8", "8", "9", "9", "9"}, false},
      {__LINE__, "5", opts(1000, 1, 2, 3, BatchRule::Copy), {"5", "5", "5", "5", "5"}, false},
      {__LINE__, "5", opts(1000, 1, 1, 0), {"5", "5"}, false},
      {__LINE__, "5", opts(1000, 1, 0, 1), {"5"}, false},
      {__LINE__, "5", opts(1000, 0, 0, 3), {"5", "5", "5"}, false},
      {__LINE__, "3", opts(1000, 2, 0, 4, BatchRule::CountDown), {"3", "1"}, true},
      {__LINE__, "100", opts(1000, 1, 0, 2, BatchRule::CountDown), {"100", "099"}, false},
      {__LINE__, "Y", affixed, {"H-Y-T", "H-Z-T", "H-AA-T"}, false},
      {__LINE__, "1F", opts(1001, 1, 0, 2), {"1F", "20"}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    BatchList list = buildBatchList(row.start, row.options);
    EXPECT_EQ(list.values, row.expected);
    EXPECT_EQ(list.ranOut, row.ranOut);
    EXPECT_FALSE(list.counterUnusable);
  }
}

TEST(DataBatchList, AStartOutsideTheAlphabetRepeatsAndIsFlagged) {
  BatchOptions options;
  options.count = 3;
  BatchList list = buildBatchList("1f", options);
  EXPECT_EQ(list.values, (List{"1f", "1f", "1f"}));
  EXPECT_TRUE(list.counterUnusable);
}

TEST(DataBatchList, Code39CountsInBase36WithMod43) {
  EXPECT_EQ(batchRadixCode(13, 0), 36);
  EXPECT_EQ(batchRadixCode(48, 1), 10);
  EXPECT_EQ(batchRadixCode(1005, 0), 320);
  BatchOptions options;
  options.dataType = 13;
  options.count = 2;
  EXPECT_EQ(buildBatchList("AZ", options).values, (List{"AZ", "B0"}));
}

TEST(DataBatchList, UniformLength) {
  List counted{"98", "99", "100"};
  padBatchListToUniformLength(counted);
  EXPECT_EQ(counted, (List{"098", "099", "100"}));
  List down{"100", "099", "98"};
  padBatchListToUniformLength(down);
  EXPECT_EQ(down, (List{"100", "099", "098"}));
  List sameEnds{"1", "22", "3"};
  padBatchListToUniformLength(sameEnds);
  EXPECT_EQ(sameEnds, (List{"1", "22", "3"})) << "only the first and the last entry are compared";
  List longer{"12", "12345", "123"};
  padBatchListToUniformLength(longer);
  EXPECT_EQ(longer, (List{"012", "345", "123"})) << "longer entries lose characters at the front";
  List empty;
  padBatchListToUniformLength(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(DataBatchList, ShuffleMovesEntriesByTheRandomSource) {
  platform::ScriptedRandom none({});
  List two{"a", "b"};
  shuffleBatchList(two, none);
  EXPECT_EQ(two, (List{"a", "b"}));
  EXPECT_EQ(none.draws(), 0u) << "no draw for two entries";

  // Draws cycling through 3, 1, 4, 2, 2 over four entries: four passes of
  // the positions 1, 2, 4, 3.
  platform::ScriptedRandom cycle({3, 1, 4, 2, 2});
  List four{"a", "b", "c", "d"};
  shuffleBatchList(four, cycle);
  EXPECT_EQ(cycle.draws(), 16u);
  EXPECT_EQ(four, (List{"a", "b", "d", "c"}));

  platform::ScriptedRandom first({1});
  List one{"a", "b", "c", "d"};
  shuffleBatchList(one, first);
  EXPECT_EQ(one, (List{"a", "d", "b", "c"}));

  platform::RandomOverride scripted(first);
  List viaActive{"a", "b", "c", "d"};
  shuffleBatchList(viaActive);
  EXPECT_EQ(viaActive, (List{"a", "d", "b", "c"}));
}

// Draws of a fixed linear congruential generator.
class CountingRandom : public platform::RandomSource {
 public:
  int32_t between(int32_t low, int32_t high) override {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return low + static_cast<int32_t>((state_ >> 33) % static_cast<uint64_t>(high - low + 1));
  }

 private:
  uint64_t state_ = 7;
};

TEST(DataBatchList, ShuffleOfALongListMakesTheSameMovesAsOnTheListItself) {
  List values;
  for (int i = 0; i < 301; ++i) values.push_back(std::to_string(i));
  // The moves done one by one on a copy of the list.
  List expected = values;
  CountingRandom reference;
  const int n = static_cast<int>(expected.size());
  for (int pass = 0; pass < n; ++pass)
    for (int p : {1, 2, n, n - 1}) {
      std::string entry = expected[p - 1];
      expected.erase(expected.begin() + (p - 1));
      expected.insert(expected.begin() + (reference.between(1, n) - 1), entry);
    }
  CountingRandom same;
  shuffleBatchList(values, same);
  EXPECT_EQ(values, expected);
}

TEST(DataBatchList, StartValidation) {
  struct Row {
    int line;
    int type;
    const char* head;
    const char* start;
    const char* tail;
    const char* message;  // null: accepted
  };
  const Row rows[] = {
      {__LINE__, 24, "", "69020000009", "", "长度不对！应为12个数字。"},
      {__LINE__, 24, "", " 690200000098 ", "", nullptr},
      {__LINE__, 23, "", "1234567", "", nullptr},
      {__LINE__, 25, "", "123", "", "长度不对！应为11个数字。"},
      {__LINE__, 27, "", "1234567", "", "长度不对！应为6个数字。"},
      {__LINE__, 22, "a", "123", "A", "起始符号无效，应是A、B、C、D组合"},
      {__LINE__, 22, "", "123", "A", "起始符号无效，应是A、B、C、D组合"},
      {__LINE__, 22, "A", "123", "E", "终止符号无效，应是A、B、C、D组合"},
      {__LINE__, 22, "D", "123", "B", nullptr},
      {__LINE__, 45, "SA", "12345678", "1", "请在附加字符中输入正确的“邮件种类代码”或“省级行政区划分码”"},
      {__LINE__, 45, "SA", "1234567", "11", "长度不对！应为8个数字。"},
      {__LINE__, 45, "SA", "12345678", "11", nullptr},
      {__LINE__, 38, "", "12345678901234", "", "长度不对！应为13或15个数字。"},
      {__LINE__, 40, "", "123456789012345", "", nullptr},
      {__LINE__, 36, "", "123456789012", "", "长度不对！应为13数字。"},
      {__LINE__, 37, "", "12345678901234567", "", nullptr},
      {__LINE__, 37, "", "123456789012345678", "", "长度不对！应为17或19个数字。"},
      {__LINE__, 1000, "", "x", "", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    auto problem = batchStartProblem(row.type, row.head, row.start, row.tail);
    if (row.message)
      EXPECT_EQ(problem, gbk(row.message));
    else
      EXPECT_FALSE(problem);
  }
}

}  // namespace
}  // namespace qb::data
