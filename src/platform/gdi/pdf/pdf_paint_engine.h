#pragma once
// The paint engine of the page writer: what a QPainter draws becomes PDF
// page operators in device pixels (paths filled and stroked in the
// painter's pen, brush, transform and clip; images; glyph runs in the
// embedded faces, with the characters they drew). A finished page goes to the
// document at once, or to the caller that draws pages on a thread of its
// own; such engines share the document's fonts.

#include <QBrush>
#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <QTransform>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gdi/fonts/glyph_run_sink.h"
#include "platform/gdi/geometry/module_grid_sink.h"
#include "platform/gdi/pdf/pdf_document.h"
#include "platform/gdi/pdf/pdf_fonts.h"
#include "platform/gdi/pdf/pdf_module_mask.h"

namespace qb::platform::gdi {

struct PdfPageGeometry {
  int widthPx = 0, heightPx = 0;
  int dpi = 300;
  // The paper in points; 0: the pixels' extent. The pixels start at its top
  // left corner.
  double paperWidthPt = 0, paperHeightPt = 0;
  double widthPt() const { return paperWidthPt > 0 ? paperWidthPt : widthPx * 72.0 / dpi; }
  double heightPt() const { return paperHeightPt > 0 ? paperHeightPt : heightPx * 72.0 / dpi; }
};

class PdfPaintEngine : public QPaintEngine, public GlyphRunSink, public ModuleGridSink {
 public:
  static constexpr QPaintEngine::Type kType = QPaintEngine::Type(QPaintEngine::User + 36);

  // Draws the pages of `document` in the glyphs of `fonts` (one set per
  // document, whichever engine draws its pages).
  PdfPaintEngine(PdfDocument& document, PdfFonts& fonts, PdfPageGeometry page);

  bool begin(QPaintDevice* device) override;
  bool end() override;
  Type type() const override { return kType; }
  void updateState(const QPaintEngineState& state) override;

  void drawPath(const QPainterPath& path) override;
  void drawRects(const QRectF* rects, int count) override;
  void drawRects(const QRect* rects, int count) override;
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override;
  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
  void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags = Qt::AutoColor) override;
  void drawTextItem(const QPointF& position, const QTextItem& item) override;

  void drawGlyphRun(QPointF origin, const TextGlyphRun& run, const QColor& ink,
                    const QTransform& toDevice) override;
  void expectGlyphRun(QPointF origin, const TextGlyphRun& run) override;
  bool expectModuleGrid(const ModuleGrid& deviceGrid) override;

  // Ends the page being drawn (it goes to the document) and starts a blank one.
  void finishPage();
  // Ends the page being drawn and starts a blank one; the page, with the
  // objects it made, goes to the caller.
  PdfPageContent takePage();

 private:
  void startPage();
  void fillAndStroke(const QPainterPath& path, bool fill, bool stroke);
  void appendPath(const QPainterPath& path);
  void writePath(const QPainterPath& path);
  void applyClip(const QPainterPath& path, Qt::ClipOperation operation);
  void ensureClip();
  void setFillColor(const QColor& color);
  void setStrokeColor(const QColor& color);
  void setStroke();
  void forgetGraphicsState();
  bool drawsFill() const;
  bool drawsStroke() const;
  void drawModuleMask(const ModuleMask& mask);
  void placeImage(const QRectF& target, const QImage& image);
  void placeImage(const QRectF& target, const QImage& image, const QTransform& toDevice);
  // The image object `object` onto `target`.
  void placeImageObject(const QRectF& target, int object, const QTransform& toDevice);
  // A colour face's glyphs as their pictures, with their characters as
  // invisible text in the run's own face, so that the text reads back.
  void writeColourRun(QPointF origin, const TextGlyphRun& run, const QColor& ink, const QTransform& toDevice);
  int writeImage(const QImage& image);
  // Glyphs of one face at one size, with what each drew.
  struct GlyphsToWrite {
    size_t face;  // of the shared fonts
    double pixelSize;
    double horizontalScale;
    // Asked of a face that has no bold or no italic of its own.
    bool syntheticBold, syntheticItalic;
    // Each glyph is the one the face's character map gives its character.
    bool nominal;
    const QList<quint32>& glyphs;
    const QList<QPointF>& positions;
    const QStringList& characters;
  };
  // In `ink`, `toDevice` taking the run's coordinates to the device's; the
  // glyphs off the page left out.
  void writeRun(QPointF origin, const TextGlyphRun& run, const QColor& ink, const QTransform& toDevice);
  void writeShownRun(QPointF origin, const TextGlyphRun& run, const QColor& ink, const QTransform& toDevice);
  void writeGlyphRun(QPointF origin, const GlyphsToWrite& run, const PdfFonts::AdvanceSource& advance,
                     const QColor& ink, const QTransform& toDevice);
  void writeGlyphs(QPointF origin, const GlyphsToWrite& run, const PdfFonts::AdvanceSource& advance,
                   const QTransform& toDevice);
  void drawLaidOutText(QPointF baseline, const QTextItem& item);
  void matrix(const QTransform& m);
  // The shared fonts' index of a face.
  size_t faceOf(const std::shared_ptr<const FontFace>& face);
  PdfFonts::Slot slotOf(size_t face, quint32 glyph, const QString& characters, bool nominal,
                        const PdfFonts::AdvanceSource& advance);

  PdfDocument& document_;
  PdfPageGeometry page_;
  PdfFonts& fonts_;
  // Faces and codes the shared fonts gave, kept for their life.
  QHash<const FontFace*, std::pair<std::shared_ptr<const FontFace>, size_t>> faceByFont_;
  QHash<std::pair<quint64, QString>, PdfFonts::Slot> slots_;
  std::string ops_;
  // The operators of small paths said before, by their points and the
  // transformation: the marks of each label slot come back on every page.
  std::unordered_map<std::string, std::string> keptPaths_;
  std::vector<PdfHeldObject> pageObjects_;  // the images of the page being drawn
  std::set<int> pageFonts_;
  std::string pageImages_;
  std::set<int> pageImageObjects_;  // the images the page names
  // The image object of each colour glyph's picture at each size, written
  // once for the document: a label of a thousand emoji holds one picture
  // of each. Each keeps its face, so that no other face takes its address.
  struct ColourPicture {
    std::shared_ptr<const FontFace> face;
    QRectF box;
    int object = 0;  // 0: the face has no picture of the glyph
  };
  std::map<std::tuple<const FontFace*, quint32, double, double>, ColourPicture> colourPictures_;

  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  bool clipOn_ = false;
  QPainterPath clip_;  // device pixels
  bool clipDirty_ = false;
  bool inClipGroup_ = false;

  // What the page's operators have set, to set only what changes.
  std::string fillColor_, strokeColor_, strokeStyle_;
  // What those were made from, to make them again only from something else.
  QColor fillQColor_, strokeQColor_;
  QPen strokePen_;
  double strokeScale_ = 0;

  std::optional<std::pair<QPointF, TextGlyphRun>> pendingRun_;
  // The masks of an announced grid and the area whose fill draws them.
  struct PendingMasks {
    QRectF area;
    std::vector<ModuleMask> masks;
  };
  std::optional<PendingMasks> pendingMasks_;
};

}  // namespace qb::platform::gdi
