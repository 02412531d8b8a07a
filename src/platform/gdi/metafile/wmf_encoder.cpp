// Windows metafile records, behind a placeable header. Coordinates are
// 16 bits; gradients, which the format lacks, become bands of solid colour.

#include <algorithm>

#include "platform/gdi/metafile/metafile_dc.h"
#include "platform/gdi/metafile/metafile_encoder.h"
#include "platform/gdi/metafile/record_bytes.h"
#include "platform/gdi/pictures/dib.h"

namespace qb::platform::gdi {
namespace {

// The numbers go into the file as they stand, in the 16-bit function field that begin() writes
// after the record size.
enum WmfFunction : uint32_t {
  kEof = 0x0000,
  kSaveDc = 0x001E,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetRop2 = 0x0104,
  kSetTextCharExtra = 0x0108,
  kRestoreDc = 0x0127,
  kSelectObject = 0x012D,
  kDibCreatePatternBrush = 0x0142,
  kDeleteObject = 0x01F0,
  kSetBkColor = 0x0201,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSetViewportOrg = 0x020D,
  kSetViewportExt = 0x020E,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kIntersectClipRect = 0x0416,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kSetPixel = 0x041F,
  kRoundRect = 0x061C,
  kArc = 0x0817,
  kPie = 0x081A,
  kChord = 0x0830,
  kExtTextOut = 0x0A32,
  kStretchDib = 0x0F43,
};

// Turns each call into one record appended to out_. A method calls begin(), writes its parameters
// and leaves the record open; the next begin(), or replace(), closes it and fills in its size.
// Parameters mostly stand in the reverse of the matching GDI call's order, which is why y comes
// before x and bottom before left. Pens, brushes and fonts are known in the file only by slot
// number, so used_ has to mirror the table a player builds while reading.
class WmfEncoder : public MetafileEncoder {
 public:
  explicit WmfEncoder(const MetafileOptions& options) : options_(options) {}

  // Writers below cut coordinates to 16 bits without a check, so a point that fails this would
  // land somewhere else: x = 40000 would be read as -25536.
  bool fits(Point p) const override { return p.x >= -32768 && p.x <= 32767 && p.y >= -32768 && p.y <= 32767; }

  // The enum's own value is written, here and for the raster operation and background mode, so
  // renumbering those enums would change the files.
  void setMapMode(MapMode m) override { one(kSetMapMode, static_cast<int32_t>(m)); }
  void setWindowExt(Size e) override { two(kSetWindowExt, e.cy, e.cx); }
  void setWindowOrg(Point p) override { two(kSetWindowOrg, p.y, p.x); }
  void setViewportExt(Size e) override { two(kSetViewportExt, e.cy, e.cx); }
  void setViewportOrg(Point p) override { two(kSetViewportOrg, p.y, p.x); }
  void setRop2(Rop2 r) override { one(kSetRop2, static_cast<int32_t>(r)); }
  void setBkMode(BkMode m) override { one(kSetBkMode, static_cast<int32_t>(m)); }
  void setBkColor(Rgb c) override { color(kSetBkColor, c); }
  void setTextColor(Rgb c) override { color(kSetTextColor, c); }
  void setTextCharacterExtra(int32_t e) override { one(kSetTextCharExtra, e); }
  void setBrushOrg(Point) override {}  // the format has no brush origin record
  void saveDc() override { begin(kSaveDc); }
  // The level stays relative to the current one; -1 is stored as 0xFFFF and read back as -1.
  void restoreDc(int relative) override { one(kRestoreDc, relative); }
  void intersectClip(Rect r) override { rect(kIntersectClipRect, r); }
  void resetClip() override {}  // a restore of the saved state undoes a clip
  // Region objects of this format are not written: the region's bounding
  // box clips instead, and a restore of the saved state undoes it.
  void selectClipRegion(const ClipRegion&, Rect logicalBounds) override {
    rect(kIntersectClipRect, logicalBounds);
  }

  void usePen(const Pen& pen) override {
    begin(kCreatePenIndirect);
    out_.u16(static_cast<uint32_t>(pen.style));
    // The width is a point in this record, of which only x counts; the zero after it fills y.
    // Styled pens go out with width 1, since GDI draws dashes and dots only for thin pens.
    out_.i16(isStyled(pen.style) ? 1 : pen.width);
    out_.i16(0);
    out_.u32(pen.color);
    replace(pen_);
  }
  void useBrush(const Brush& brush, Rgb bkColor) override {
    // The format's own hatch brushes are numbered 0 to 5, so hatches from 6 on travel as a small
    // bitmap. Its gap colour is fixed here from bkColor, so a later change of background needs a
    // new brush; the other brush kinds ignore bkColor.
    if (brush.style == BrushStyle::Hatched && brush.hatch >= 6) {
      begin(kDibCreatePatternBrush);
      out_.u16(5);  // BS_DIBPATTERN
      out_.u16(0);  // DIB_RGB_COLORS
      out_.bytes(hatchPatternDib(brush.hatch, brush.color, bkColor, nullptr));
    } else {
      begin(kCreateBrushIndirect);
      out_.u16(brush.style == BrushStyle::Null ? 1 : (brush.style == BrushStyle::Hatched ? 2 : 0));
      out_.u32(brush.color);
      out_.u16(brush.style == BrushStyle::Hatched ? static_cast<uint32_t>(brush.hatch) : 0);
    }
    replace(brush_);
  }
  void useFont(const FontRequest& f) override {
    begin(kCreateFontIndirect);
    for (int32_t v : {f.height, f.width, f.escapement, f.orientation, f.weight}) out_.i16(v);
    for (uint8_t b : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision,
                      f.quality, f.pitchAndFamily})
      out_.u8(b);
    // The face field is always 32 bytes, and cutting at 31 leaves room for at least one
    // terminating zero.
    std::string face = f.faceName.substr(0, 31);  // GBK bytes, as the format stores them
    face.resize(32, '\0');
    out_.bytes(face);
    replace(font_);
  }
  void useNullPen() override {
    // Created on first need and then kept in its slot, so repeated gradients share one object.
    // pen_ is left alone, which lets restorePen() select the drawing pen again without creating it
    // anew.
    if (nullPen_ < 0) {
      begin(kCreatePenIndirect);
      out_.u16(5);  // PS_NULL
      out_.i16(0);
      out_.i16(0);
      out_.u32(0);
      end();
      nullPen_ = take();
    }
    one(kSelectObject, nullPen_);
  }
  void restorePen() override {
    if (pen_ >= 0) one(kSelectObject, pen_);
  }
  void restoreBrush() override {
    if (brush_ >= 0) one(kSelectObject, brush_);
  }

  void moveTo(Point p) override { two(kMoveTo, p.y, p.x); }
  void lineTo(Point p) override { two(kLineTo, p.y, p.x); }
  void poly(std::span<const Point> points, bool closed) override {
    begin(closed ? kPolygon : kPolyline);
    out_.i16(static_cast<int32_t>(points.size()));
    // Points are an array, not call parameters, so x comes before y here.
    for (const Point& p : points) {
      out_.i16(p.x);
      out_.i16(p.y);
    }
  }
  void rectangle(Rect r) override { rect(kRectangle, r); }
  void ellipse(Rect r) override { rect(kEllipse, r); }
  void roundRect(Rect r, Size c) override {
    begin(kRoundRect);
    out_.i16(c.cy);
    out_.i16(c.cx);
    rectParams(r);
  }
  void arc(ArcKind kind, Rect r, Point s, Point e) override {
    // The end point is written before the start point, again the reverse of the call's order.
    begin(kind == ArcKind::Arc ? kArc : (kind == ArcKind::Chord ? kChord : kPie));
    out_.i16(e.y);
    out_.i16(e.x);
    out_.i16(s.y);
    out_.i16(s.x);
    rectParams(r);
  }
  void setPixel(Point p, Rgb c) override {
    begin(kSetPixel);
    out_.u32(c);
    out_.i16(p.y);
    out_.i16(p.x);
  }
  bool holdsAdvances() const override { return false; }
  void text(Point p, const MetafileText& t) override {
    // The bytes as they are; the player applies the character extra.
    const std::string_view gbk = t.gbk;
    const std::optional<Rect>& clip = t.clip;
    begin(kExtTextOut);
    out_.i16(p.y);
    out_.i16(p.x);
    // The count and the bytes are cut at the same 32767, so they always agree. An odd text gets a
    // padding byte that the count leaves out: 5 bytes are counted as 5 and stored as 6.
    out_.i16(static_cast<int32_t>(std::min<size_t>(gbk.size(), 32767)));
    out_.u16(clip ? 4 : 0);
    if (clip) {
      // The clip rectangle is stored as a structure, left first, unlike the reversed order of
      // rectParams().
      out_.i16(clip->left);
      out_.i16(clip->top);
      out_.i16(clip->right);
      out_.i16(clip->bottom);
    }
    out_.bytes(gbk.substr(0, 32767));
    out_.padTo(2);
  }
  void gradient(std::span<const GradientVertex> v, std::span<const GradientMesh> mesh,
                GradientMode mode) override;
  void stretchDib(const BlitRect& d, const Dib& bitmap, const BlitRect& s, uint32_t rop) override {
    begin(kStretchDib);
    out_.u32(rop);
    out_.u16(0);
    out_.i16(s.height);
    out_.i16(s.width);
    // The record counts source rows from the bottom of the bitmap while s.y counts from the top.
    // For a bitmap 100 high, 30 rows from y = 10 start at 100 - 10 - 30 = 60.
    out_.i16(saturate(int64_t{bitmap.height()} - s.y - s.height));
    out_.i16(s.x);
    out_.i16(d.height);
    out_.i16(d.width);
    out_.i16(d.y);
    out_.i16(d.x);
    out_.bytes(bitmap.infoHeader());
    out_.bytes(bitmap.bytes());
  }
  // Writes nothing and reports so with false, whatever the input.
  bool transparentDib(const BlitRect&, const Dib&, const BlitRect&, Rgb) override { return false; }

  std::vector<uint8_t> finish(const Rect& bounds, bool hasBounds) override {
    // The end record is appended to out_ itself, so it counts in the sizes below, and a second
    // call would append another.
    begin(kEof);
    end();
    RecordBytes file;
    // Placeable header.
    Rect frame = options_.frame.value_or(hasBounds ? bounds : Rect{});
    file.u32(0x9AC6CDD7);
    file.u16(0);
    file.i16(frame.left);
    file.i16(frame.top);
    file.i16(frame.right);
    file.i16(frame.bottom);
    file.u16(static_cast<uint32_t>(options_.unitsPerInch));
    file.u32(0);
    uint32_t checksum = 0;
    // The checksum is the exclusive or of the ten 16-bit words before it, so it must be taken once
    // those 20 bytes are complete and before anything follows them.
    for (size_t i = 0; i < 20; i += 2) checksum ^= file.data()[i] | (file.data()[i + 1] << 8);
    file.u16(checksum);
    // Standard header.
    file.u16(1);
    file.u16(9);
    file.u16(0x0300);
    // The size is in 16-bit words and covers this 18-byte header and the records, but not the
    // placeable header. With nothing but the 6-byte end record it is (18 + 6) / 2 = 12.
    file.u32(static_cast<uint32_t>((18 + out_.size()) / 2));
    file.u16(static_cast<uint32_t>(maxObjects_));
    file.u32(maxRecordWords_);
    file.u16(0);
    file.bytes(out_.data());
    return file.take();
  }

 private:
  // Closing the previous record first lets the writers skip end(). The zero holds the place of the
  // size until end() knows it.
  void begin(uint32_t function) {
    end();
    start_ = out_.size();
    out_.u32(0);
    out_.u16(function);
    open_ = true;
  }
  void end() {
    if (!open_) return;
    out_.padTo(2);
    // The size counts the whole record in words, its own field included: a record with one
    // parameter has 4 + 2 + 2 = 8 bytes, so 4 words.
    uint32_t words = static_cast<uint32_t>((out_.size() - start_) / 2);
    out_.patch32(start_, words);
    maxRecordWords_ = std::max(maxRecordWords_, words);
    open_ = false;
  }
  void one(uint32_t f, int32_t a) {
    begin(f);
    out_.i16(a);
  }
  void two(uint32_t f, int32_t a, int32_t b) {
    begin(f);
    out_.i16(a);
    out_.i16(b);
  }
  void color(uint32_t f, Rgb c) {
    begin(f);
    out_.u32(c);
  }
  void rectParams(Rect r) {
    out_.i16(r.bottom);
    out_.i16(r.right);
    out_.i16(r.top);
    out_.i16(r.left);
  }
  void rect(uint32_t f, Rect r) {
    begin(f);
    rectParams(r);
  }
  // Object slots: the lowest free index, as players fill their tables.
  int take() {
    for (size_t i = 0; i < used_.size(); ++i) {
      if (!used_[i]) {
        used_[i] = true;
        return static_cast<int>(i);
      }
    }
    used_.push_back(true);
    // used_ never shrinks, so its length is the largest number of slots in use at once, which the
    // header announces to players.
    maxObjects_ = std::max(maxObjects_, used_.size());
    return static_cast<int>(used_.size() - 1);
  }
  // Finishes the open create record and selects the new object before deleting the old one, so the
  // object being deleted is no longer selected. The new slot is therefore taken while the old is
  // still in use: if only pens are made, they get slots 0, 1, 0, 1 and so on.
  void replace(int& slot) {
    end();
    int index = take();
    one(kSelectObject, index);
    if (slot >= 0) {
      one(kDeleteObject, slot);
      used_[slot] = false;
    }
    slot = index;
  }

  MetafileOptions options_;
  RecordBytes out_;
  // Offset of the open record's size field; meaningful only while open_ is true.
  size_t start_ = 0;
  bool open_ = false;
  uint32_t maxRecordWords_ = 0;
  std::vector<bool> used_;
  size_t maxObjects_ = 0;
  // Slots of the current objects, -1 until the first of each kind is created.
  int pen_ = -1, brush_ = -1, font_ = -1, nullPen_ = -1;
};

Rgb colorOf(const GradientVertex& v) { return rgb(v.red >> 8, v.green >> 8, v.blue >> 8); }

void WmfEncoder::gradient(std::span<const GradientVertex> v, std::span<const GradientMesh> mesh,
                          GradientMode mode) {
  // Without this the pen would outline each band or triangle and the steps would show as lines.
  useNullPen();
  for (const GradientMesh& m : mesh) {
    // A mesh entry that names a missing vertex is skipped and the rest are still drawn; the third
    // index is looked at for triangles only.
    if (m[0] >= v.size() || m[1] >= v.size()) continue;
    const GradientVertex &a = v[m[0]], &b = v[m[1]];
    if (mode == GradientMode::Triangle) {
      // One solid triangle in the mean colour of its corners.
      if (m[2] >= v.size()) continue;
      const GradientVertex& c = v[m[2]];
      GradientVertex mean{{},
                          static_cast<uint16_t>((a.red + b.red + c.red) / 3),
                          static_cast<uint16_t>((a.green + b.green + c.green) / 3),
                          static_cast<uint16_t>((a.blue + b.blue + c.blue) / 3),
                          0};
      useBrush(Brush::solid(colorOf(mean)), 0);
      const Point tri[] = {a.point, b.point, c.point};
      poly(tri, true);
      continue;
    }
    const bool horizontal = mode == GradientMode::RectH;
    // The span is signed, so a rectangle whose second vertex lies left of or above the first still
    // runs from a's colour to b's.
    const int32_t span =
        saturate(horizontal ? int64_t{b.point.x} - a.point.x : int64_t{b.point.y} - a.point.y);
    // One band per logical unit up to 64, which bounds the records written for a large area; a
    // zero span still gives one band, so the division below is by at least 1.
    const int bands = std::clamp(magnitude(span), 1, 64);
    for (int i = 0; i < bands; ++i) {
      // Each band takes the colour at its middle: with 10 bands the first is mixed at t = 0.05 and
      // the last at 0.95.
      double t = (i + 0.5) / bands;
      auto mix = [t](uint16_t p, uint16_t q) { return static_cast<int>(p + (q - p) * t) >> 8; };
      useBrush(Brush::solid(rgb(mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue))), 0);
      // Both edges come from the whole span, so each band starts exactly where the one before
      // ended and rounding does not add up. A span of 100 in 64 bands gives edges 0, 1, 3, 4 and
      // ends at 100.
      int32_t from = static_cast<int32_t>(int64_t{span} * i / bands),
              to = static_cast<int32_t>(int64_t{span} * (i + 1) / bands);
      Rect band = horizontal ? Rect{a.point.x + from, a.point.y, a.point.x + to, b.point.y}
                             : Rect{a.point.x, a.point.y + from, b.point.x, a.point.y + to};
      rectangle(band);
    }
  }
  restorePen();
}

}  // namespace

std::unique_ptr<MetafileEncoder> makeWmfEncoder(const MetafileOptions& options, const DeviceCaps&) {
  return std::make_unique<WmfEncoder>(options);
}

}  // namespace qb::platform::gdi
