#pragma once
// The design canvas's mouse cursors by their code, as the editing asks for
// them: the standard arrow, cross, move and sizing cursors, and the
// designer's own drawing, zoom and guide cursors (the guide cursor shows
// the picture of the guide's orientation).

namespace qb::render {

inline constexpr int kArrowCursor = 1;
inline constexpr int kCrossCursor = 2;
inline constexpr int kMoveCursor = 8;
inline constexpr int kSizeNeSwCursor = 9;
inline constexpr int kSizeNsCursor = 10;
inline constexpr int kSizeNwSeCursor = 11;
inline constexpr int kSizeWeCursor = 12;
inline constexpr int kDrawingCursor = 15;
inline constexpr int kZoomCursor = 16;
inline constexpr int kGuideCursor = 17;

}  // namespace qb::render
