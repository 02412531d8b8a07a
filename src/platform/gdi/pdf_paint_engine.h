#pragma once
// The paint engine of the page writer: what a QPainter draws becomes PDF
// page operators in device pixels (paths filled and stroked in the
// painter's pen, brush, transform and clip; images; glyph runs in Type 3
// fonts with the characters they drew). A finished page goes to the
// document at once.

#include <QBrush>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <QTransform>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/gdi/glyph_run_sink.h"
#include "platform/gdi/pdf_type3_fonts.h"

namespace qb::platform::gdi {

class PdfDocument;
struct ModuleMask;

struct PdfPageGeometry {
  int widthPx = 0, heightPx = 0;
  int dpi = 300;
  // The paper in points; 0: the pixels' extent. The pixels start at its top
  // left corner.
  double paperWidthPt = 0, paperHeightPt = 0;
  double widthPt() const { return paperWidthPt > 0 ? paperWidthPt : widthPx * 72.0 / dpi; }
  double heightPt() const { return paperHeightPt > 0 ? paperHeightPt : heightPx * 72.0 / dpi; }
};

class PdfPaintEngine : public QPaintEngine, public GlyphRunSink {
 public:
  static constexpr QPaintEngine::Type kType = QPaintEngine::Type(QPaintEngine::User + 36);

  PdfPaintEngine(PdfDocument& document, PdfPageGeometry page);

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

  void expectGlyphRun(QPointF origin, const TextGlyphRun& run) override;

  // Ends the page being drawn (it goes to the document) and starts a blank one.
  void finishPage();
  // The fonts the pages used, written at the end of the document.
  void writeFonts();

 private:
  void startPage();
  void fillAndStroke(const QPainterPath& path, bool fill, bool stroke);
  void appendPath(const QPainterPath& path);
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
  int writeImage(const QImage& image);
  // `characters`: what each glyph drew.
  void writeGlyphRun(QPointF origin, const TextGlyphRun& run, const QStringList& characters);
  void drawLaidOutText(QPointF baseline, const QTextItem& item);
  void matrix(const QTransform& m);

  PdfDocument& document_;
  PdfPageGeometry page_;
  PdfType3Fonts fonts_;
  std::string ops_;
  std::set<int> pageFonts_;
  std::string pageImages_;
  int images_ = 0;

  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  bool clipOn_ = false;
  QPainterPath clip_;  // device pixels
  bool clipDirty_ = false;
  bool inClipGroup_ = false;

  // What the page's operators have set, to set only what changes.
  std::string fillColor_, strokeColor_, strokeStyle_;

  std::optional<std::pair<QPointF, TextGlyphRun>> pendingRun_;
};

}  // namespace qb::platform::gdi
