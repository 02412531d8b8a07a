// GS1 data under the bars: the AIs found in the data put in parentheses,
// a field separator ending the field before it.

#include "barcode/gs1/gs1_human_readable.h"

#include <gtest/gtest.h>

#include "barcode/linear/encoder_state.h"
#include "barcode/linear/pipeline.h"

namespace qb::barcode {
namespace {

TEST(Gs1HumanReadable, ElementsFoundByTheAiTable) {
  buildLinearSymbolTables();
  struct Row {
    int line;
    const char* data;
    bool hide;
    const char* shown;
  } rows[] = {
      {__LINE__, "0104912608300219", false, "(01)04912608300219"},
      {__LINE__, "010491260830021910ABC", false, "(01)04912608300219(10)ABC"},
      {__LINE__, "10ABC17240101", false, "(10)ABC17240101"},
      {__LINE__,
       "0104912608300219"
       "10",
       false, "(01)0491260830021910"},
      {__LINE__, "ZZ9", false, "ZZ9"},
      {__LINE__, "010491260830021910ABC", true, "010491260830021910ABC"},
      {__LINE__, "", false, ""},
      // A separator ends the field before it and is not shown.
      {__LINE__, "10ABC<FNC1>17261231", false, "(10)ABC(17)261231"},
      {__LINE__, "10ABC<GS>21X", false, "(10)ABC(21)X"},
      {__LINE__,
       "10ABC\x1d"
       "17261231",
       true, "10ABC17261231"},
      {__LINE__, "0104912608300219<FNC1>10A", false, "(01)04912608300219(10)A"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(formatGs1HumanReadable(r.data, r.hide), r.shown) << r.line;
  }
}

}  // namespace
}  // namespace qb::barcode
