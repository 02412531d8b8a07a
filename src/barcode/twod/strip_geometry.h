#pragma once
// Where the modules of a two-dimensional symbol lie on the canvas at each
// of the four rotations: rows are strips laid from the edge where the
// symbol's top lies after rotation; pieces run along a strip from the edge
// where its left lies. `strip` points across the rows, `advance` along them.

#include "barcode/twod/symbol_canvas.h"
#include "platform/numbers.h"

namespace qb::barcode {

class StripGeometry {
 public:
  StripGeometry(const SymbolPlacement& p, float thickness) : thickness_(thickness) {
    switch (p.rotation) {
      case 90:
        origin_ = {p.x2, p.y1}, strip_ = {-1, 0}, advance_ = {0, 1};
        break;
      case 180:
        origin_ = {p.x2, p.y2}, strip_ = {0, -1}, advance_ = {-1, 0};
        break;
      case 270:
        origin_ = {p.x1, p.y2}, strip_ = {1, 0}, advance_ = {0, -1};
        break;
      default:
        origin_ = {p.x1, p.y1}, strip_ = {0, 1}, advance_ = {1, 0};
        break;
    }
  }

  void startRow(int index) {
    offset_ = thickness_ * static_cast<float>(index);
    position_ = 0.0f;
  }
  // The corner of the current piece moved by `across` along the strip
  // direction and `along` along the advance direction.
  CanvasPoint corner(float across, float along) const {
    float x = origin_.x + strip_.x * (offset_ + across) + advance_.x * (position_ + along);
    float y = origin_.y + strip_.y * (offset_ + across) + advance_.y * (position_ + along);
    return {platform::truncToInt(x), platform::truncToInt(y)};
  }
  void fillPiece(SymbolCanvas& canvas, float length) const {
    CanvasPoint a = corner(0, 0);
    CanvasPoint b = corner(thickness_, length);
    canvas.fillRectangle(a.x, a.y, b.x, b.y);
  }
  void advance(float length) { position_ += length; }

  float thickness() const { return thickness_; }
  // Whether rows run down the canvas (the symbol turned a quarter).
  bool rowsAlongX() const { return strip_.x != 0; }
  // A corner's coordinate across the rows and along them.
  int acrossOf(CanvasPoint p) const { return rowsAlongX() ? p.x : p.y; }
  int alongOf(CanvasPoint p) const { return rowsAlongX() ? p.y : p.x; }

 private:
  struct Vec {
    float x = 0, y = 0;
  };
  float thickness_;
  Vec origin_, strip_, advance_;
  float offset_ = 0;
  float position_ = 0;
};

}  // namespace qb::barcode
