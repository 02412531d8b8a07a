#include "barcode/gs1/ai_table.h"

namespace qb::barcode {

namespace {

// Runs of consecutive identifiers of the same number of digits sharing one
// length. The four-digit measure families (310x … 369x, x = 0…6) are
// expanded separately.
struct AiRun {
  int first;
  int last;
  int digits;
  const char* length;
};

const AiRun kTwoAndThreeDigitRuns[] = {
    {0, 0, 2, "18"},       {1, 2, 2, "14"},       {10, 10, 2, "1-20"},   {11, 13, 2, "6"},
    {15, 15, 2, "6"},      {17, 17, 2, "6"},      {20, 20, 2, "2"},      {21, 21, 2, "1-20"},
    {22, 22, 2, "1-29"},   {23, 23, 2, "1-19"},   {30, 30, 2, "1-8"},    {37, 37, 2, "1-8"},
    {43, 43, 2, "30"},     {90, 99, 2, "1-30"},   {230, 239, 3, "1-19"}, {240, 241, 3, "1-30"},
    {242, 242, 3, "1-6"},  {243, 243, 3, "1-20"}, {250, 251, 3, "1-30"}, {252, 252, 3, "27"},
    {400, 401, 3, "1-30"}, {402, 402, 3, "17"},   {403, 403, 3, "1-30"}, {410, 415, 3, "13"},
    {420, 420, 3, "1-20"}, {421, 421, 3, "4-12"}, {422, 422, 3, "3"},    {423, 423, 3, "1-15"},
    {424, 426, 3, "3"},
};

// First three digits of the measure families, each with a fourth digit 0 to 6.
const int kMeasureFamilies[][2] = {{310, 316}, {320, 329}, {330, 337}, {340, 349}, {350, 357}, {360, 369}};

const AiRun kFourDigitRuns[] = {
    {3900, 3906, 4, "1-15"}, {3910, 3916, 4, "3-18"}, {3920, 3926, 4, "1-15"}, {3930, 3936, 4, "3-18"},
    {7001, 7001, 4, "13"},   {7002, 7002, 4, "1-30"}, {7003, 7003, 4, "10"},   {7004, 7004, 4, "1-4"},
    {7030, 7039, 4, "3-30"}, {8001, 8001, 4, "14"},   {8002, 8002, 4, "1-20"}, {8003, 8003, 4, "13-30"},
    {8004, 8004, 4, "1-30"}, {8005, 8005, 4, "6"},    {8006, 8006, 4, "18"},   {8007, 8007, 4, "1-30"},
    {8008, 8008, 4, "8-12"}, {8018, 8018, 4, "18"},   {8020, 8020, 4, "1-25"}, {8100, 8100, 4, "6"},
    {8101, 8101, 4, "10"},   {8102, 8102, 4, "2"},    {8200, 8200, 4, "1-70"},
};

std::string withDigits(int value, int digits) {
  std::string text = std::to_string(value);
  return std::string(static_cast<size_t>(digits) - text.size(), '0') + text;
}

void appendRun(std::vector<Gs1AiRow>& rows, const AiRun& run) {
  for (int code = run.first; code <= run.last; ++code)
    rows.push_back({withDigits(code, run.digits), run.length});
}

std::vector<Gs1AiRow> buildTable() {
  std::vector<Gs1AiRow> rows;
  for (const AiRun& run : kTwoAndThreeDigitRuns) appendRun(rows, run);
  for (const auto& family : kMeasureFamilies)
    for (int prefix = family[0]; prefix <= family[1]; ++prefix)
      appendRun(rows, {prefix * 10, prefix * 10 + 6, 4, "6"});
  for (const AiRun& run : kFourDigitRuns) appendRun(rows, run);
  return rows;
}

}  // namespace

const std::vector<Gs1AiRow>& gs1AiTable() {
  static const std::vector<Gs1AiRow> table = buildTable();
  return table;
}

}  // namespace qb::barcode
