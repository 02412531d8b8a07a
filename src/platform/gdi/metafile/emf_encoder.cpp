// Enhanced metafile records.

#include <QString>
#include <algorithm>

#include "platform/gdi/metafile/metafile_dc.h"
#include "platform/gdi/metafile/metafile_encoder.h"
#include "platform/gdi/metafile/record_bytes.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {

// Record numbers fixed by the EMF format; begin() writes one as the first word of a record.
enum EmrType : uint32_t {
  kHeader = 1,
  kPolygon = 3,
  kPolyline = 4,
  kSetWindowExtEx = 9,
  kSetWindowOrgEx = 10,
  kSetViewportExtEx = 11,
  kSetViewportOrgEx = 12,
  kSetBrushOrgEx = 13,
  kEof = 14,
  kSetPixelV = 15,
  kSetMapMode = 17,
  kSetBkMode = 18,
  kSetRop2 = 20,
  kSetTextColor = 24,
  kSetBkColor = 25,
  kMoveToEx = 27,
  kIntersectClipRect = 30,
  kSaveDc = 33,
  kRestoreDc = 34,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrushIndirect = 39,
  kDeleteObject = 40,
  kEllipse = 42,
  kRectangle = 43,
  kRoundRect = 44,
  kArc = 45,
  kChord = 46,
  kPie = 47,
  kLineTo = 54,
  kExtSelectClipRgn = 75,
  kStretchDiBits = 81,
  kExtCreateFontIndirectW = 82,
  kExtTextOutW = 84,
  kCreateDibPatternBrushPt = 94,
  kTransparentBlt = 116,
  kGradientFill = 118,
};

// The copy mode replaces the current clip instead of combining with it.
constexpr uint32_t kRgnCopy = 5;
// ExtTextOut options.
constexpr uint32_t kEtoClipped = 0x4;
constexpr uint32_t kEtoRtlReading = 0x80;
// Stock objects have the top bit set, so they cannot clash with the small numbers from newHandle()
// and need no create record.
constexpr uint32_t kStockNullPen = 0x80000008;
constexpr uint32_t kStockNullBrush = 0x80000005;

// Writes code units without length or terminator; the caller supplies whichever its record needs.
void appendUtf16(RecordBytes& out, const QString& text) {
  for (QChar c : text) out.u16(c.unicode());
}

// Collects EMF records in out_. Each method opens a record with begin() and writes only its
// payload; the next begin(), or finish(), closes it and fills in its size. The header is built
// last, because it holds the record count, the handle count and the file size, and is then placed
// in front of the records.
class EmfEncoder : public MetafileEncoder {
 public:
  EmfEncoder(const MetafileOptions& options, const DeviceCaps& caps) : options_(options), caps_(caps) {}

  // Coordinates are stored in 32 bits, so no point has to be refused.
  bool fits(Point) const override { return true; }

  void setMapMode(MapMode mode) override { simple(kSetMapMode, static_cast<uint32_t>(mode)); }
  void setWindowExt(Size e) override { pair(kSetWindowExtEx, e.cx, e.cy); }
  void setWindowOrg(Point p) override { pair(kSetWindowOrgEx, p.x, p.y); }
  void setViewportExt(Size e) override { pair(kSetViewportExtEx, e.cx, e.cy); }
  void setViewportOrg(Point p) override { pair(kSetViewportOrgEx, p.x, p.y); }
  void setRop2(Rop2 rop) override { simple(kSetRop2, static_cast<uint32_t>(rop)); }
  void setBkMode(BkMode mode) override { simple(kSetBkMode, static_cast<uint32_t>(mode)); }
  void setBkColor(Rgb c) override { simple(kSetBkColor, c); }
  void setTextColor(Rgb c) override { simple(kSetTextColor, c); }
  // The character extra goes into the advances of every text record.
  void setTextCharacterExtra(int32_t) override {}
  void setBrushOrg(Point p) override { pair(kSetBrushOrgEx, p.x, p.y); }
  void saveDc() override { begin(kSaveDc); }
  // A negative level keeps its two's complement bits: -1 is written as 0xFFFFFFFF.
  void restoreDc(int relative) override { simple(kRestoreDc, static_cast<uint32_t>(relative)); }
  void intersectClip(Rect r) override {
    begin(kIntersectClipRect);
    out_.rect(r);
  }
  void resetClip() override {
    begin(kExtSelectClipRgn);
    // Size of the region data, of which none follows.
    out_.u32(0);
    out_.u32(kRgnCopy);  // without a region: no clipping
  }
  // The region as its rectangles (RGNDATA), in the recording device's
  // pixels as the platform keeps regions; an empty region clips
  // everything.
  void selectClipRegion(const ClipRegion& region, Rect) override {
    const std::vector<Rect> rects = region.rectangles();
    const uint32_t count = static_cast<uint32_t>(rects.size());
    begin(kExtSelectClipRgn);
    // A 32-byte header and 16 bytes per rectangle: two rectangles make 64. An empty region still
    // writes its header, with a count of 0.
    out_.u32(32 + 16 * count);
    out_.u32(kRgnCopy);
    out_.u32(32);  // the header's size
    out_.u32(1);   // RDH_RECTANGLES
    out_.u32(count);
    out_.u32(16 * count);
    out_.rect(region.bounds());
    for (const Rect& r : rects) out_.rect(r);
  }

  void usePen(const Pen& pen) override {
    uint32_t h = newHandle();
    begin(kCreatePen);
    out_.u32(h);
    out_.u32(static_cast<uint32_t>(pen.style));
    // The format stores the width as a point whose x alone counts, hence the zero written after
    // it.
    out_.i32(isStyled(pen.style) ? 1 : pen.width);
    out_.i32(0);
    out_.u32(pen.color);
    replace(pen_, h);
  }
  void useBrush(const Brush& brush, Rgb bkColor) override {
    uint32_t h = newHandle();
    // The format's own hatch styles run from 0 to 5; higher numbers can only be stored as a
    // bitmap.
    if (brush.style == BrushStyle::Hatched && brush.hatch >= 6) {
      // The 8 × 8 patterns as a monochrome pattern bitmap.
      size_t infoSize = 0;
      // The background colour is baked into the bitmap, so a later change of it needs a new brush
      // object.
      std::vector<uint8_t> dib = hatchPatternDib(brush.hatch, brush.color, bkColor, &infoSize);
      begin(kCreateDibPatternBrushPt);
      out_.u32(h);
      out_.u32(0);  // DIB_RGB_COLORS
      // The fixed part is 32 bytes: type, size and the six words up to the length of the bits. The
      // info block follows it, and the bits follow the info, which is why one write of the whole
      // buffer serves both offsets.
      out_.u32(32);
      out_.u32(static_cast<uint32_t>(infoSize));
      out_.u32(static_cast<uint32_t>(32 + infoSize));
      out_.u32(static_cast<uint32_t>(dib.size() - infoSize));
      out_.bytes(dib);
    } else {
      begin(kCreateBrushIndirect);
      out_.u32(h);
      // The format's brush styles: 0 solid, 1 null, 2 hatched.
      uint32_t style = brush.style == BrushStyle::Null ? 1 : (brush.style == BrushStyle::Hatched ? 2 : 0);
      out_.u32(style);
      out_.u32(brush.color);
      out_.u32(brush.style == BrushStyle::Hatched ? static_cast<uint32_t>(brush.hatch) : 0);
    }
    replace(brush_, h);
  }
  void useFont(const FontRequest& f) override {
    uint32_t h = newHandle();
    begin(kExtCreateFontIndirectW);
    out_.u32(h);
    // From here the fields follow the order of LOGFONTW, which has a fixed size.
    out_.i32(f.height);
    out_.i32(f.width);
    out_.i32(f.escapement);
    out_.i32(f.orientation);
    out_.i32(f.weight);
    for (uint8_t b : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision,
                      f.quality, f.pitchAndFamily})
      out_.u8(b);
    // The name field is exactly 32 units. Cutting at 31 leaves room for a terminator; a name of 5
    // units is followed by 27 zeros.
    QString face = toQString(f.faceName).left(31);
    appendUtf16(out_, face);
    for (qsizetype i = face.size(); i < 32; ++i) out_.u16(0);
    replace(font_, h);
  }
  // Leaves pen_ alone, so that restorePen() can select the recorded pen again without creating it
  // anew.
  void useNullPen() override { select(kStockNullPen); }
  // While no pen has been created pen_ is 0, and the null pen stays selected.
  void restorePen() override { select(pen_ ? pen_ : kStockNullPen); }
  void restoreBrush() override { select(brush_ ? brush_ : kStockNullBrush); }

  void moveTo(Point p) override { pair(kMoveToEx, p.x, p.y); }
  void lineTo(Point p) override { pair(kLineTo, p.x, p.y); }
  void poly(std::span<const Point> points, bool closed) override {
    // Both records share one layout: bounds, count, then the points.
    begin(closed ? kPolygon : kPolyline);
    out_.rect(boundsOf(points));
    out_.u32(static_cast<uint32_t>(points.size()));
    for (const Point& p : points) out_.point(p);
  }
  void rectangle(Rect r) override {
    begin(kRectangle);
    out_.rect(r);
  }
  void ellipse(Rect r) override {
    begin(kEllipse);
    out_.rect(r);
  }
  void roundRect(Rect r, Size c) override {
    begin(kRoundRect);
    out_.rect(r);
    out_.i32(c.cx);
    out_.i32(c.cy);
  }
  void arc(ArcKind kind, Rect r, Point s, Point e) override {
    // The three arc records differ only in their number.
    begin(kind == ArcKind::Arc ? kArc : (kind == ArcKind::Chord ? kChord : kPie));
    out_.rect(r);
    out_.point(s);
    out_.point(e);
  }
  void setPixel(Point p, Rgb c) override {
    begin(kSetPixelV);
    out_.point(p);
    out_.u32(c);
  }
  // Tells MetafileDc that shaped runs can be written, as each text record carries its own
  // advances.
  bool holdsAdvances() const override { return true; }
  void text(Point p, const MetafileText& t) override {
    const QString& s = t.units;
    begin(kExtTextOutW);
    out_.rect(Rect{0, 0, -1, -1});  // bounds not computed
    out_.u32(1);                    // GM_COMPATIBLE
    out_.f32(0);
    out_.f32(0);
    out_.point(p);
    // Counts UTF-16 units, not characters; the advance array below has one entry for each of them.
    out_.u32(static_cast<uint32_t>(s.size()));
    // Length of the fixed part, from the record's type through the offset of the advances; it must
    // change with the fields written here.
    const size_t offString = 76;
    // The advances start at a multiple of four: 3 units take 6 bytes, rounded up to 8, so they
    // begin at 84. The padding after the text has to agree with this.
    const size_t offDx = offString + ((s.size() * 2 + 3) / 4) * 4;
    out_.u32(static_cast<uint32_t>(offString));
    out_.u32((t.clip ? kEtoClipped : 0u) | (t.rightToLeft ? kEtoRtlReading : 0u));
    out_.rect(t.clip.value_or(Rect{}));
    out_.u32(static_cast<uint32_t>(offDx));
    appendUtf16(out_, s);
    out_.padTo(4);
    // Missing advances are written as 0, so that the array never ends before the text does.
    for (qsizetype i = 0; i < s.size(); ++i)
      out_.i32(i < static_cast<qsizetype>(t.dx.size()) ? t.dx[size_t(i)] : 0);
  }
  void gradient(std::span<const GradientVertex> v, std::span<const GradientMesh> mesh,
                GradientMode mode) override {
    begin(kGradientFill);
    // The bounds come from the vertices alone; the mesh only refers to them by index.
    std::vector<Point> pts;
    for (const auto& g : v) pts.push_back(g.point);
    out_.rect(boundsOf(pts));
    out_.u32(static_cast<uint32_t>(v.size()));
    out_.u32(static_cast<uint32_t>(mesh.size()));
    out_.u32(static_cast<uint32_t>(mode));
    for (const auto& g : v) {
      out_.point(g.point);
      out_.u16(g.red);
      out_.u16(g.green);
      out_.u16(g.blue);
      out_.u16(g.alpha);
    }
    for (const auto& m : mesh) {
      out_.u32(m[0]);
      out_.u32(m[1]);
      // A rectangle is given by two vertices, so its third index is not written.
      if (mode == GradientMode::Triangle) out_.u32(m[2]);
    }
  }
  void stretchDib(const BlitRect& d, const Dib& bitmap, const BlitRect& s, uint32_t rop) override {
    const std::vector<uint8_t> info = bitmap.infoHeader();
    begin(kStretchDiBits);
    // The bounds include their last pixel: x 10 with width 5 ends at 14. The sum is made in 64
    // bits and saturated so that extreme values cannot wrap.
    out_.rect(Rect{d.x, d.y, saturate(int64_t{d.x} + d.width - 1), saturate(int64_t{d.y} + d.height - 1)});
    out_.i32(d.x);
    out_.i32(d.y);
    out_.i32(s.x);
    // In a bitmap 100 rows high, a source at y 10 with height 30 starts at row 60 counted from
    // below.
    out_.i32(saturate(int64_t{bitmap.height()} - s.y - s.height));  // from the bottom row
    out_.i32(s.width);
    out_.i32(s.height);
    // The fixed part is 80 bytes; the info block follows it and then the pixel data, in the order
    // of the two writes at the end.
    out_.u32(80);
    out_.u32(static_cast<uint32_t>(info.size()));
    out_.u32(static_cast<uint32_t>(80 + info.size()));
    out_.u32(static_cast<uint32_t>(bitmap.imageByteSize()));
    out_.u32(0);
    out_.u32(rop);
    out_.i32(d.width);
    out_.i32(d.height);
    out_.bytes(info);
    out_.bytes(bitmap.bytes());
  }
  bool transparentDib(const BlitRect& d, const Dib& bitmap, const BlitRect& s, Rgb key) override {
    const std::vector<uint8_t> info = bitmap.infoHeader();
    begin(kTransparentBlt);
    out_.rect(Rect{d.x, d.y, saturate(int64_t{d.x} + d.width - 1), saturate(int64_t{d.y} + d.height - 1)});
    out_.i32(d.x);
    out_.i32(d.y);
    out_.i32(d.width);
    out_.i32(d.height);
    out_.u32(key);  // the transparent colour takes the raster operation's place
    out_.i32(s.x);
    out_.i32(s.y);
    // The identity transform, as the source is not rotated or scaled by it.
    for (float f : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) out_.f32(f);
    out_.u32(0);
    out_.u32(0);
    // This record's fixed part is 108 bytes, counted up to and including the source height.
    out_.u32(108);
    out_.u32(static_cast<uint32_t>(info.size()));
    out_.u32(static_cast<uint32_t>(108 + info.size()));
    out_.u32(static_cast<uint32_t>(bitmap.imageByteSize()));
    out_.i32(s.width);
    out_.i32(s.height);
    out_.bytes(info);
    out_.bytes(bitmap.bytes());
    // Reports that the format can hold the call; MetafileDc turns a false into a failed drawing.
    return true;
  }

  std::vector<uint8_t> finish(const Rect& bounds, bool hasBounds) override {
    begin(kEof);
    // No palette entries. The last word repeats the record's size, 5 words or 20 bytes, as the
    // format requires of this record.
    out_.u32(0);
    out_.u32(16);
    out_.u32(20);
    end();
    // Needs the end record closed first: the header reads the record count and the final length of
    // out_.
    RecordBytes header = makeHeader(hasBounds ? bounds : Rect{0, 0, -1, -1}, out_.size());
    std::vector<uint8_t> file = header.take();
    file.insert(file.end(), out_.data().begin(), out_.data().end());
    return file;
  }

 private:
  void begin(uint32_t type) {
    // Closing the previous record here is what lets the drawing methods return without ending
    // theirs.
    end();
    recordStart_ = out_.size();
    out_.u32(type);
    // Placeholder for the size, which end() patches.
    out_.u32(0);
    open_ = true;
  }
  void end() {
    if (!open_) return;
    // Padding comes before measuring, because the stored size includes it and must be a multiple
    // of four.
    out_.padTo(4);
    out_.patch32(recordStart_ + 4, static_cast<uint32_t>(out_.size() - recordStart_));
    ++records_;
    open_ = false;
  }
  void simple(uint32_t type, uint32_t v) {
    begin(type);
    out_.u32(v);
  }
  void pair(uint32_t type, int32_t a, int32_t b) {
    begin(type);
    out_.i32(a);
    out_.i32(b);
  }
  void select(uint32_t h) { simple(kSelectObject, h); }
  // Returns the lowest number that no current object holds. The old object still occupies its
  // slot, so its successor gets another number: pen 1 is followed by 2 if that is free, and 1 can
  // be used again later. With three slots the search ends at 4 at the latest.
  uint32_t newHandle() {
    for (uint32_t h = 1;; ++h) {
      if (h != pen_ && h != brush_ && h != font_) {
        maxHandle_ = std::max(maxHandle_, h);
        return h;
      }
    }
  }
  // Selects the new object and deletes the one it replaces.
  void replace(uint32_t& slot, uint32_t h) {
    // Selecting first means the old object is no longer in use when its delete record is played.
    select(h);
    if (slot) simple(kDeleteObject, slot);
    slot = h;
  }
  static Rect boundsOf(std::span<const Point> pts) {
    // Without points there is no first one to start from.
    if (pts.empty()) return Rect{};
    Rect r{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const Point& p : pts) {
      r.left = std::min(r.left, p.x);
      r.top = std::min(r.top, p.y);
      r.right = std::max(r.right, p.x);
      r.bottom = std::max(r.bottom, p.y);
    }
    return r;
  }

  RecordBytes makeHeader(const Rect& bounds, size_t recordBytes) const {
    QString description;
    if (!options_.application.empty() || !options_.title.empty()) {
      // Application and title each end in a zero and one more closes the pair: "A" and "B" make 5
      // units, all counted in the header.
      description = QString::fromUtf8(options_.application) + QChar(0) + QString::fromUtf8(options_.title) +
                    QChar(0) + QChar(0);
    }
    // Size of the fixed header, and so the offset of the description behind it.
    const uint32_t headerSize = 108;
    RecordBytes h;
    h.u32(kHeader);
    h.u32(0);
    h.rect(bounds);
    // Frame in 0.01 mm: given, or the bounds at the reference device's size.
    auto himetricX = [&](int32_t v) { return saturate(int64_t{v} * caps_.horzSizeMm * 100 / caps_.horzRes); };
    // With 300 mm over 1000 pixels, 50 pixels give 50 * 300 * 100 / 1000 = 1500, which is 15 mm.
    // The multiplication runs in 64 bits; the resolution must not be 0.
    auto himetricY = [&](int32_t v) { return saturate(int64_t{v} * caps_.vertSizeMm * 100 / caps_.vertRes); };
    Rect frame = options_.frame.value_or(Rect{himetricX(bounds.left), himetricY(bounds.top),
                                              himetricX(bounds.right), himetricY(bounds.bottom)});
    h.rect(frame);
    h.u32(0x464D4520);  // " EMF"
    h.u32(0x10000);
    h.u32(0);  // file size, patched below
    // records_ counts the closed records, including the end record; the header adds itself.
    h.u32(records_ + 1);
    // Handle 0 is reserved for the metafile, so the table has one entry more than the highest
    // handle.
    h.u16(maxHandle_ + 1);
    h.u16(0);
    h.u32(static_cast<uint32_t>(description.size()));
    h.u32(description.isEmpty() ? 0 : headerSize);
    h.u32(0);
    h.i32(caps_.horzRes);
    h.i32(caps_.vertRes);
    h.i32(caps_.horzSizeMm);
    h.i32(caps_.vertSizeMm);
    h.u32(0);
    h.u32(0);
    h.u32(0);
    // The same size again, in micrometres.
    h.i32(caps_.horzSizeMm * 1000);
    h.i32(caps_.vertSizeMm * 1000);
    appendUtf16(h, description);
    h.padTo(4);
    h.patch32(4, static_cast<uint32_t>(h.size()));
    // Byte 48 is the file size field: the header with its description plus all records after it.
    h.patch32(48, static_cast<uint32_t>(h.size() + recordBytes));
    return h;
  }

  MetafileOptions options_;
  DeviceCaps caps_;
  RecordBytes out_;
  // Offset of the open record's type word; meaningful only while open_ is set.
  size_t recordStart_ = 0;
  bool open_ = false;
  uint32_t records_ = 0;
  // Handles of the objects now selected, 0 for none yet, and the highest handle given out so far.
  uint32_t pen_ = 0, brush_ = 0, font_ = 0, maxHandle_ = 0;
};

}  // namespace

std::unique_ptr<MetafileEncoder> makeEmfEncoder(const MetafileOptions& options, const DeviceCaps& caps) {
  return std::make_unique<EmfEncoder>(options, caps);
}

}  // namespace qb::platform::gdi
