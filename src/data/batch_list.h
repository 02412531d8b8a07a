#pragma once
// The lists of barcode data that the batch compilation window generates: a
// run of serial numbers in one of seven alphabets or the data of one linear
// symbology, counted up or down, wrapped at a threshold, repeated, completed,
// padded and shuffled.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/batch/batch_progress.h"
#include "platform/random_source.h"

namespace qb::data {

// BatchDataType values 1000..1006 are serial alphabets; every other value
// is the SymbologyCode of a linear symbology.
inline constexpr int kBatchDecimalSerial = 1000;
inline constexpr int kBatchLastSerial = 1006;

enum class BatchRule { CountUp, CountDown, Copy };

struct BatchOptions {
  std::string head;  // joined in front of every value, as typed
  std::string tail;  // joined after every value, as typed
  int dataType = kBatchDecimalSerial;
  int step = 1;
  int copies = 0;  // extra copies of each value
  int count = 10;
  BatchRule rule = BatchRule::CountUp;
  bool thresholdOn = false;
  int threshold = 2;
  int checkMethodIndex = 0;  // the selected check method; decides the radix of Code 39
  // The data completed with its check characters for the type (the linear
  // encoders' data preparation with the window's self-check choice); an
  // empty function leaves the data as it is.
  std::function<std::string(int dataType, const std::string& data)> prepare;
  // Told how many of the values are made; a false answer stops the run.
  BatchProgress progress;
};

struct BatchList {
  std::vector<std::string> values;
  bool ranOut = false;           // counting down went below zero: "不能生成指定数目！"
  bool counterUnusable = false;  // the start value is not a number of the alphabet
  bool stopped = false;          // the progress callback stopped the run
};

// The radix code a batch type counts in.
int batchRadixCode(int dataType, int checkMethodIndex);

// The start value, the counted values and their copies.
BatchList buildBatchList(std::string_view start, const BatchOptions& options);

// When the first and the last entry differ in length, every entry is padded
// with "0" in front to the longer length (and cut to it from the front).
void padBatchListToUniformLength(std::vector<std::string>& list);

// n passes over a list of n > 2 entries, each moving the entries at the
// positions 1, 2, n and n - 1 to random positions.
void shuffleBatchList(std::vector<std::string>& list,
                      platform::RandomSource& random = platform::activeRandom());

// The warning that refuses a generation for the type, GBK and untranslated;
// nothing when the input is acceptable.
std::optional<std::string> batchStartProblem(int dataType, std::string_view head, std::string_view start,
                                             std::string_view tail);

}  // namespace qb::data
