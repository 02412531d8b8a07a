#pragma once
// Writing a label document to page images for the tests.

#include <QTemporaryDir>

#include "document/label_document.h"
#include "print/images/image_job.h"
#include "print/run/print_run.h"

namespace qb::print::test {

// Every page of the document as image files "page<n>" of the format code
// (1, 4, 8, 24, 32 BMP depths; JPEG, TIFF) at `dpi` in the folder, through
// `run`, which keeps the layout the pages were drawn with.
ImageJobResult writeLabelImages(PrintRun& run, document::LabelDocument& doc, const QTemporaryDir& dir,
                                int format, int dpi);

}  // namespace qb::print::test
