/*
 * Paints a two-colour gradient by placing four coloured vertices on the rectangle's corners. The
 * code first decides which corner each vertex takes, then whether two of them suffice for a
 * straight gradient or all four are needed for a diagonal one.
 */
#include "render/directional_gradient.h"

#include "platform/numbers.h"

namespace qb::render {

using namespace platform::gdi;

void fillDirectionalGradient(DeviceContext& dc, int32_t x, int32_t y, int32_t width, int32_t height, int code,
                             Rgb color1, Rgb color2) {
  if (code < 1 || code > 8) return;
  // Adding as double keeps the sum from overflowing int32 before it is converted.
  const int32_t right = platform::truncToInt(double(x) + width),
                bottom = platform::truncToInt(double(y) + height);
  const Rgb middle = rgb((redOf(color1) + redOf(color2)) / 2, (greenOf(color1) + greenOf(color2)) / 2,
                         (blueOf(color1) + blueOf(color2)) / 2);
  // v1 carries color1 and v2, opposite it, color2; v3 and v4 take the other two corners. For code
  // 4 the swaps give v1 top right, v2 bottom left, v3 bottom right and v4 top left.
  Point v1{x, y}, v2{right, bottom}, v3{x, bottom}, v4{right, y};
  if (code == 4 || code == 6 || code == 7) {
    v1.x = right;
    v2.x = x;
  }
  if (code == 5 || code == 7 || code == 8) {
    v1.y = bottom;
    v2.y = y;
  }
  if (code == 4 || code == 7) {
    v3.x = v1.x;
    v4.x = v2.x;
  }
  if (code == 7 || code == 8) {
    v3.y = v2.y;
    v4.y = v1.y;
  }
  const GradientVertex vertices[] = {gradientVertex(v1, color1), gradientVertex(v2, color2),
                                     gradientVertex(v3, middle), gradientVertex(v4, middle)};
  if (code == 1 || code == 5) {
    const GradientMesh rect[] = {{0, 1, 0}};
    dc.gradientFill(std::span(vertices, 2), rect, GradientMode::RectV);
  } else if (code == 2 || code == 6) {
    const GradientMesh rect[] = {{0, 1, 0}};
    dc.gradientFill(std::span(vertices, 2), rect, GradientMode::RectH);
  } else {
    // Both triangles share the v1-v2 diagonal.
    const GradientMesh triangles[] = {{0, 1, 2}, {0, 1, 3}};
    dc.gradientFill(vertices, triangles, GradientMode::Triangle);
  }
}

}  // namespace qb::render
