#pragma once
// A linear-barcode target that records what is drawn, with fixed text
// extents (every byte `charWidth` wide, a line `size * 2` high) so that the
// geometry of a drawing can be checked by value.

#include <algorithm>
#include <string>
#include <vector>

#include "render/barcode/linear_target.h"

namespace qb::test {

struct RecordedFill {
  int x1, y1, x2, y2;
  render::WinColor color;
  int left() const { return std::min(x1, x2); }
  int right() const { return std::max(x1, x2); }
  int top() const { return std::min(y1, y2); }
  int bottom() const { return std::max(y1, y2); }
};

struct RecordedText {
  int x, y;
  std::string text;
  render::WinColor color;
  int size;
  int escapement;
};

class RecordingLinearTarget : public render::LinearTarget {
 public:
  int charWidth = 10;
  std::vector<RecordedFill> fills;
  std::vector<RecordedText> texts;
  document::FontSpec font;

  void setFillColor(render::WinColor color) override { fill_ = color; }
  void fillRect(int x1, int y1, int x2, int y2) override { fills.push_back({x1, y1, x2, y2, fill_}); }
  void setTextColor(render::WinColor color) override { text_ = color; }
  void setFont(const document::FontSpec& f) override { font = f; }
  int textWidth(std::string_view gbk) override { return charWidth * static_cast<int>(gbk.size()); }
  int textHeight(std::string_view) override { return font.size * 2; }
  void writeText(int x, int y, std::string_view gbk) override {
    texts.push_back({x, y, std::string(gbk), text_, font.size, font.escapement});
  }
  // Fills in the bar colour only (the background is another colour in tests).
  std::vector<RecordedFill> bars(render::WinColor barColor) const {
    std::vector<RecordedFill> out;
    for (const auto& f : fills)
      if (f.color == barColor) out.push_back(f);
    return out;
  }
  std::string joinedText() const {
    std::string s;
    for (const auto& t : texts) s += t.text;
    return s;
  }

 private:
  render::WinColor fill_ = 0;
  render::WinColor text_ = 0;
};

}  // namespace qb::test
