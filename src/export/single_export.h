#pragma once
// 导出选中条码图片: the selected barcode or two-dimensional code written alone
// to one picture file whose name and type the user chooses. The type
// follows the chosen name's extension: "emf" and "wmf" record a metafile at
// the code's true size, "bmp", "jpg" (grey, quality 100) and "tif" (24-bit
// RGB) take the picture of the code's box at the screen's resolution. The
// success message comes only once the file is written whole; a failure
// names the file.

#include "document/label_document.h"
#include "render/design_context.h"

namespace qb::exporting {

void exportSelectedBarcodeImage(const render::DesignContext& design);

}  // namespace qb::exporting
