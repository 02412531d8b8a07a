// The header object's data source must be its own.
#include "print/run/header_source_check.h"

#include <gtest/gtest.h>

#include "support/sample_labels.h"

namespace qb::print {

TEST(HeaderSourceCheck, SharedOnlyWhenAnotherObjectReadsTheSameSource) {
  enum Other { Unbound, SameSource, OtherSource, SameSourceBarcode };
  const struct {
    int line;
    bool headerBound;
    Other other;
    bool notShared;
  } rows[] = {
      {__LINE__, true, Unbound, true},     {__LINE__, true, SameSource, false},
      {__LINE__, true, OtherSource, true}, {__LINE__, true, SameSourceBarcode, false},
      {__LINE__, false, Unbound, true},    {__LINE__, false, SameSource, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    document::LabelDocument doc;
    doc.objectList.push_back(test::csvSourceObject("A", "", 2));
    doc.objectList.push_back(test::csvSourceObject("B", "", 2));
    document::LayerEntry header = test::qrObject("x", 0, 0, 1000, 1000);
    header.name = "Head";
    if (row.headerBound) test::bindToField(header, "A", 1);
    doc.objectList.push_back(header);
    document::LayerEntry other = row.other == SameSourceBarcode ? test::eanSerialObject("1", 0, 0, 10, 10)
                                                                : test::textObject("t", 0, 0, 10, 10);
    if (row.other == SameSource || row.other == SameSourceBarcode) test::bindToField(other, "A", 2);
    if (row.other == OtherSource) test::bindToField(other, "B", 1);
    doc.objectList.push_back(other);
    EXPECT_EQ(checkHeaderSourceNotShared(doc, "Head"), row.notShared);
  }
  document::LabelDocument empty;
  EXPECT_TRUE(checkHeaderSourceNotShared(empty, "Head"));
}

}  // namespace qb::print
