#include "render/canvas/selection_marks.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/pen.h"
#include "platform/numbers.h"
#include "render/canvas/canvas_units.h"

namespace qb::render {

namespace gdi = platform::gdi;
using document::ObjectType;
using platform::truncToInt;

namespace {

constexpr double kEpsilon = 1e-7;
// The right and bottom assistance lines run one screen pixel inside the box.
constexpr float kAssistanceInset = 31.0f;

int px(int pixels) { return convertCanvasUnits(pixels, CanvasConversion::PixelsToLogicalX); }

gdi::Point pt(float x, float y) { return {truncToInt(x), truncToInt(y)}; }

CanvasBox objectBox(const SelectionMarkInput& in, const document::LabelObject& o) {
  const double ox = double(in.viewOffset.x) * 100.0, oy = double(in.viewOffset.y) * 100.0;
  return {
      static_cast<float>((o.points[0].x + ox) * in.zoom), static_cast<float>((o.points[0].y + oy) * in.zoom),
      static_cast<float>((o.points[1].x + ox) * in.zoom), static_cast<float>((o.points[1].y + oy) * in.zoom)};
}

std::vector<MarkLine> assistanceLines(const SelectionMarkInput& in, ObjectType type, CanvasBox b) {
  b.x2 -= kAssistanceInset;
  b.y2 -= kAssistanceInset;
  const int W = in.canvasWidth, H = in.canvasHeight;
  switch (in.settings.assistanceLineStyle) {
    case 1:
      return {{pt(0, b.y1), {W, truncToInt(b.y1)}}, {pt(b.x1, 0), {truncToInt(b.x1), H}}};
    case 2:
      return {{pt(0, b.y1), {W, truncToInt(b.y1)}},
              {pt(b.x1, 0), {truncToInt(b.x1), H}},
              {pt(0, b.y2), {W, truncToInt(b.y2)}},
              {pt(b.x2, 0), {truncToInt(b.x2), H}}};
    case 3:
      if (type == ObjectType::Line)
        return {{pt(0, b.y1), pt(b.x1, b.y1)},
                {pt(b.x1, 0), pt(b.x1, b.y1)},
                {pt(0, b.y2), pt(b.x2, b.y2)},
                {pt(b.x2, 0), pt(b.x2, b.y2)}};
      if (type == ObjectType::Circle)
        return {{pt(0, b.y1), pt(b.x2, b.y1)},
                {pt(b.x1, 0), pt(b.x1, b.y2)},
                {pt(0, b.y2), pt(b.x2, b.y2)},
                {pt(b.x2, 0), pt(b.x2, b.y2)}};
      return {{pt(0, b.y1), pt(b.x1, b.y1)},
              {pt(b.x1, 0), pt(b.x1, b.y1)},
              {pt(0, b.y2), pt(b.x1, b.y2)},
              {pt(b.x2, 0), pt(b.x2, b.y1)}};
    default:
      return {};
  }
}

// The eight handles in drawing order: top-left, top-right, top-centre,
// bottom-centre, left-middle, right-middle, bottom-right, bottom-left.
std::array<gdi::Rect, 8> handleSquares(const CanvasBox& b) {
  const int p2 = px(2), p4 = px(4), p10 = px(10);
  const float xc = b.x1 + (b.x2 - b.x1) / 2, yc = b.y1 + (b.y2 - b.y1) / 2;
  const auto r = [](float l, float t, float rr, float bb) {
    return gdi::Rect{truncToInt(l), truncToInt(t), truncToInt(rr), truncToInt(bb)};
  };
  return {r(b.x1 - p10, b.y1 - p10, b.x1 - p2, b.y1 - p2), r(b.x2 + p2, b.y1 - p10, b.x2 + p10, b.y1 - p2),
          r(xc - p4, b.y1 - p10, xc + p4, b.y1 - p2),      r(xc - p4, b.y2 + p2, xc + p4, b.y2 + p10),
          r(b.x1 - p10, yc - p4, b.x1 - p2, yc + p4),      r(b.x2 + p2, yc - p4, b.x2 + p10, yc + p4),
          r(b.x2 + p2, b.y2 + p2, b.x2 + p10, b.y2 + p10), r(b.x1 - p10, b.y2 + p2, b.x1 - p2, b.y2 + p10)};
}

bool paragraphOverflows(const SelectionMarkInput& in, const document::LabelObject& o) {
  if (in.editor.visible) {
    const double lineHeight = truncToInt(in.paragraphLineHeight * canvasPixelsPerUnit() * in.zoom);
    return lineHeight * in.editor.lineCount - in.editor.heightPixels >= -kEpsilon;
  }
  const double box = (o.points[1].y - o.points[0].y) * in.zoom;
  return double(o.paragraph().lines.size()) * in.paragraphLineHeight - box > kEpsilon;
}

void addCross(SelectionMarkLayout& l, const document::LabelObject& o) {
  const CanvasBox& b = l.handleBox;
  const ObjectType type = o.objectType();
  if (!(std::abs(b.x2 - b.x1) - 7 > kEpsilon && std::abs(b.y2 - b.y1) - 7 > kEpsilon)) return;
  if (type == ObjectType::Paragraph || type == ObjectType::DataSource || type == ObjectType::Text) return;
  const bool code = type == ObjectType::Barcode || type == ObjectType::Code2D;
  if (code && o.runtimeFlag == 0) return;
  const float xc = b.x1 + (b.x2 - b.x1) / 2, yc = b.y1 + (b.y2 - b.y1) / 2;
  const int p3 = px(3);
  l.cross = true;
  l.crossPenWidth = px(2);
  l.crossLines = {{pt(xc - p3, yc - p3), pt(xc + p3, yc + p3)}, {pt(xc - p3, yc + p3), pt(xc + p3, yc - p3)}};
}

}  // namespace

gdi::Rgb markColourOf(const document::LayerEntry& entry) {
  if (entry.nonPrinting == 1) return 0x0000FF;
  if (entry.hidden == 1) return 0xC0C0C0;
  const ObjectType type = entry.object.objectType();
  if (type == ObjectType::Barcode || type == ObjectType::Code2D) return 0x008000;
  return 0x800000;
}

std::optional<SelectionMarkLayout> layoutSelectionMarks(const SelectionMarkInput& in, int index) {
  if (index < 1 || index > static_cast<int>(in.document.objectList.size())) return std::nullopt;
  const document::LayerEntry entry = in.document.objectList[static_cast<size_t>(index - 1)];
  const document::LabelObject& o = entry.object;
  SelectionMarkLayout l;
  l.colour = markColourOf(entry);
  l.locked = entry.locked != 0;
  l.assistanceColour = in.settings.assistanceLineColour;
  CanvasBox b = objectBox(in, o);
  const bool dataSource = o.objectType() == ObjectType::DataSource;
  if (!dataSource && !in.editor.visible && in.settings.assistanceLineStyle > 0)
    l.assistanceLines = assistanceLines(in, o.objectType(), b);
  if (dataSource) {
    b.x2 = b.x1 + px(kCanvasIconPixels);
    b.y2 = b.y1 + convertCanvasUnits(kCanvasIconPixels, CanvasConversion::PixelsToLogicalY);
  }
  if (o.objectType() == ObjectType::Line) {
    const int p4 = px(4);
    l.handles = {
        {truncToInt(b.x1 - p4), truncToInt(b.y1 - p4), truncToInt(b.x1 + p4), truncToInt(b.y1 + p4)},
        {truncToInt(b.x2 - p4), truncToInt(b.y2 - p4), truncToInt(b.x2 + p4), truncToInt(b.y2 + p4)}};
    l.handleBox = b;
    return l;
  }
  if (o.objectType() == ObjectType::Code2D && o.code2d().textSettings.show != 0 &&
      o.code2d().outerBox.size() >= 2) {
    const auto& box = o.code2d().outerBox;
    b = {static_cast<float>(box[0].x * in.zoom), static_cast<float>(box[0].y * in.zoom),
         static_cast<float>(box[1].x * in.zoom), static_cast<float>(box[1].y * in.zoom)};
  }
  l.handleBox = b;
  const auto squares = handleSquares(b);
  l.handles.assign(squares.begin(), squares.end());
  if (l.locked) return l;
  if (o.objectType() == ObjectType::Paragraph && entry.hidden != 1) {
    const float xc = b.x1 + (b.x2 - b.x1) / 2;
    l.topMarker = ParagraphMarker::Top;
    l.topMarkerAt = pt(xc - px(4), b.y1 - px(10));
    l.bottomMarker = paragraphOverflows(in, o) ? ParagraphMarker::Overflow : ParagraphMarker::Bottom;
    l.bottomMarkerAt = pt(xc - px(4), b.y2 + px(2));
  }
  addCross(l, o);
  return l;
}

namespace {

// The 8 x 8 pictures, one character per pixel: '.' transparent.
constexpr std::array<const char*, 8> kLockMark = {"..kk....", ".k..k...", ".k..k...", "k....k..",
                                                  "kkkkkkkk", "kcywkkkk", "kkkkkkkk", "........"};
constexpr std::array<const char*, 8> kParagraphTop = {"pppppppp", "p......p", "p......p", "p......p",
                                                      "p......p", "pppppppp", "........", "pppppppp"};
constexpr std::array<const char*, 8> kParagraphBottom = {"pppppppp", "........", "pppppppp", "p......p",
                                                         "p......p", "p......p", "p......p", "pppppppp"};
constexpr std::array<const char*, 8> kParagraphOverflow = {"pppppppp", "........", "pppppppp", "pggggggp",
                                                           "pggggggp", "pggggggp", "pggggggp", "pppppppp"};

gdi::Rgb pixelColour(char c) {
  switch (c) {
    case 'k':
      return 0x404040;
    case 'c':
      return 0xFFFF00;
    case 'y':
      return 0x00FFFF;
    case 'w':
      return 0xFFFFFF;
    case 'p':
      return 0x7C5400;
    case 'g':
      return 0x24FF24;
    default:
      return gdi::kNoColor;
  }
}

void drawPicture(CanvasSurface& canvas, const std::array<const char*, 8>& picture, gdi::Point at) {
  const gdi::Point p = canvas.dc().mapping().lpToDp(at);
  gdi::Dib& dib = canvas.dc().dib();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const gdi::Rgb c = pixelColour(picture[static_cast<size_t>(y)][x]);
      if (c != gdi::kNoColor && dib.contains(p.x + x, p.y + y))
        dib.setValue(p.x + x, p.y + y, dib.valueOf(c));
    }
}

template <typename Keep>
void drawLines(gdi::DeviceContext& dc, const std::vector<MarkLine>& lines, Keep keep) {
  for (const MarkLine& l : lines) {
    if (!keep(l)) continue;
    dc.moveTo(l.from);
    dc.lineTo(l.to);
  }
}

void drawLines(gdi::DeviceContext& dc, const std::vector<MarkLine>& lines) {
  drawLines(dc, lines, [](const MarkLine&) { return true; });
}

// An assistance line by its ends and colour: two such lines put their dots
// on the same pixels.
struct AssistanceLine {
  gdi::Point from, to;
  gdi::Rgb colour;
  bool operator==(const AssistanceLine& o) const {
    return from.x == o.from.x && from.y == o.from.y && to.x == o.to.x && to.y == o.to.y && colour == o.colour;
  }
};

struct AssistanceLineHash {
  size_t operator()(const AssistanceLine& l) const {
    uint64_t h = 1469598103934665603ull;
    for (int32_t v : {l.from.x, l.from.y, l.to.x, l.to.y, static_cast<int32_t>(l.colour)})
      h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

template <typename Keep>
void drawLayout(CanvasSurface& visible, const SelectionMarkLayout& l, Keep keepAssistanceLine) {
  visible.useCanvasUnits();
  gdi::DeviceContext& dc = visible.dc();
  dc.setBkMode(gdi::BkMode::Transparent);
  dc.selectPen(gdi::Pen{gdi::PenStyle::Dot, 0, l.assistanceColour});
  drawLines(dc, l.assistanceLines, keepAssistanceLine);
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, 0xFFFFFF});
  dc.selectBrush(gdi::Brush::solid(l.colour));
  for (size_t k = 0; k < l.handles.size(); ++k) {
    const gdi::Rect& r = l.handles[k];
    if (l.locked) {
      drawPicture(visible, kLockMark, {r.left, r.top});
    } else if (k == 2 && l.topMarker != ParagraphMarker::None) {
      drawPicture(visible, kParagraphTop, l.topMarkerAt);
    } else if (k == 3 && l.bottomMarker != ParagraphMarker::None) {
      drawPicture(visible,
                  l.bottomMarker == ParagraphMarker::Overflow ? kParagraphOverflow : kParagraphBottom,
                  l.bottomMarkerAt);
    } else {
      dc.rectangle(r);
    }
  }
  if (l.cross) {
    dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, l.crossPenWidth, l.colour});
    drawLines(dc, l.crossLines);
  }
}

}  // namespace

void drawSelectionMarkLayout(CanvasSurface& visible, const SelectionMarkLayout& l) {
  drawLayout(visible, l, [](const MarkLine&) { return true; });
}

void drawSelectionMarkLayouts(CanvasSurface& visible, const std::vector<SelectionMarkLayout>& layouts,
                              const std::function<void(size_t)>& drawn) {
  // A copying pen leaves a pixel as the last drawing over it made it: of
  // lines drawn again, the last one's dots stand over everything drawn
  // before, the earlier ones' over less. Another pen draws every line.
  const bool copying = visible.dc().rop2() == gdi::Rop2::CopyPen;
  std::unordered_map<AssistanceLine, size_t, AssistanceLineHash> last;
  if (copying)
    for (size_t k = 0; k < layouts.size(); ++k)
      for (const MarkLine& line : layouts[k].assistanceLines)
        last[{line.from, line.to, layouts[k].assistanceColour}] = k;
  for (size_t k = 0; k < layouts.size(); ++k) {
    const gdi::Rgb colour = layouts[k].assistanceColour;
    drawLayout(visible, layouts[k], [&](const MarkLine& line) {
      return !copying || last.at({line.from, line.to, colour}) == k;
    });
    if (drawn) drawn(k);
  }
}

}  // namespace qb::render
