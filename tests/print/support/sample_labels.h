#pragma once
// Labels the printing tests print, built with the document records.

#include <string>

#include "barcode/symbology.h"
#include "document/label_document.h"

namespace qb::print::test {

// 60 x 40 mm labels on A4 (3 across, 7 down with the default gaps and
// margins): a frame, a fixed text, an EAN-13 serial from 6901234567892, and
// a QR Code of `qrText`; page numbers at the bottom and cut line style 1.
document::LabelDocument sampleSheetLabel(int labels,
                                         const std::string& qrText = "https://quilbar.example/label");

// The sample shipped in examples/: 24 such labels, with the bottom of each
// sheet left free for its page number and the EAN-13 at 80 % so that its
// quiet zone stays clear of the QR Code.
document::LabelDocument shippedSampleLabel();

// Object boxes of the sample, 0.01 mm inside the label.
inline constexpr float kEanX1 = 300, kEanY1 = 1000, kEanX2 = 3500, kEanY2 = 2700;
inline constexpr float kQrX1 = 3900, kQrY1 = 900, kQrX2 = 5700, kQrY2 = 2700;

// A plain rectangular label of w x h mm.
document::LabelPage labelOf(float w, float h);

document::LayerEntry textObject(const std::string& gbkText, float x1, float y1, float x2, float y2);
document::LayerEntry eanSerialObject(const std::string& start, float x1, float y1, float x2, float y2);
document::LayerEntry qrObject(const std::string& text, float x1, float y1, float x2, float y2);
// A two-dimensional code of `symbology` in the box, modules of `moduleMils`,
// with options every symbology prints with: PDF417 at level 2 in rows of
// three modules, Data Matrix of the smallest square, Aztec at level 2, a
// MaxiCode of mode 2 to a postal code in China.
document::LayerEntry codeObject(barcode::Symbology symbology, const std::string& text, float x1, float y1,
                                float x2, float y2, float moduleMils);
document::LayerEntry rectangleObject(float x1, float y1, float x2, float y2);

// Labels of 50 x 30 mm that are black boxes, `across` x `down` on a sheet
// without gaps, margins, page numbers or cut lines; the first
// `startSlot - 1` slots left empty.
document::LabelDocument blackBoxSheet(int across, int down, int labels, int startSlot = 1);

}  // namespace qb::print::test

namespace qb::print::test {

// A data-source object over a CSV file (no header line, fields 1-based)
// and over an SQLite table.
document::LayerEntry csvSourceObject(const std::string& name, const std::string& path, int records);
document::LayerEntry sqliteSourceObject(const std::string& name, const std::string& path,
                                        const std::string& table, int records);
// Binds a text, barcode, code or paragraph object to field `field` of `source`.
void bindToField(document::LayerEntry& entry, const std::string& source, int field);

// The sample label of one label cut down to its frame and its text (named
// 文本2), without page numbers; with `def`, the text shows field 1 of the
// label's one data source 数据源1.
document::LabelDocument plainTextLabel(const document::DataSourceDef* def = nullptr);

}  // namespace qb::print::test
