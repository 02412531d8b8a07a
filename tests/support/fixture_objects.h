#pragma once
// Small fixture objects of every type, with values that differ from a fresh
// record so that a fill or an apply that loses one shows.
#include "document/label_document.h"

namespace qb::editortest {

document::LayerEntry lineFixture();
document::LayerEntry circleFixture();
document::LayerEntry rectangleFixture();
document::LayerEntry gradientFixture();
document::LayerEntry diamondFixture();
document::LayerEntry paragraphFixture();
document::LayerEntry pictureFixture();
document::LayerEntry barcodeFixture();
document::LayerEntry dataSourceFixture();
document::LayerEntry textFixture();
document::LayerEntry curveFixture();
document::LayerEntry polygonFixture();
document::LayerEntry code2DFixture();

// A document holding one of each, in the order above, with a label page.
document::LabelDocument fixtureDocument();

}  // namespace qb::editortest
