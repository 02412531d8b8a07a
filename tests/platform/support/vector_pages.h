#pragma once
// Pages of the vector device read back: a PDF print job on a small page,
// the page rasterised with pdftoppm, and how much two page images differ.

#include <QImage>
#include <QString>
#include <functional>

#include "platform/gdi/raster/raster_dc.h"
#include "platform/print/print_job.h"

namespace qb::platform::gdi::test {

// The PDF job of a page of `widthTenthMm` x `heightTenthMm` at `dpi` into
// `file`.
PrintJobOptions pdfJob(const QString& file, int widthTenthMm, int heightTenthMm, int dpi,
                       PageDrawing drawing = PageDrawing::Vector);

// What `draw` makes on a white raster page of `width` x `height` pixels at
// `dpi`, the page a print job of that size has.
QImage rasterPage(const std::function<void(DeviceContext&)>& draw, int32_t width, int32_t height, int dpi);

// The first page of `pdf` at `dpi`; a null image when pdftoppm fails.
QImage readBack(const QString& pdf, int dpi);

// The share of pixels of the common area whose colours differ by more than
// a third of the range (the reader smooths edges a little, most where two
// edges meet).
double differingShare(const QImage& a, const QImage& b);

}  // namespace qb::platform::gdi::test
