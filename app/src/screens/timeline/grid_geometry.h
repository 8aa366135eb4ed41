#pragma once
// The measures of the timeline's frame grid: one column per frame at a fixed pitch after the label
// column, and rows of fixed heights stacked from the top.

#include <algorithm>

namespace quorvel::GridGeometry {

inline constexpr int kLabelColumn = 212;
inline constexpr int kLabelInset = 20;
inline constexpr int kPitch = 72;        // a 66-wide cell and a 6 gap
inline constexpr int kCell = 66;
inline constexpr int kGap = 6;
inline constexpr int kTrailing = 120;    // room after the last column
inline constexpr int kTopGap = 14;
inline constexpr int kTagRow = 44;
inline constexpr int kTagGap = 6;
inline constexpr int kFrameRow = 84;
inline constexpr int kFrameGap = 8;
inline constexpr int kLayerRow = 45;
inline constexpr int kMaxVisibleRows = 6;
inline constexpr int kBandTop = 140;
inline constexpr int kBandInset = 3;
inline constexpr int kAddTagOffset = 8;
inline constexpr int kAddFrameWidth = 52;
inline constexpr int kAddFrameHeight = 76;

inline int gridWidth(int frames) { return frames * kPitch + kLabelColumn + kTrailing; }
inline int rowsHeight(int rows) { return std::clamp(rows, 1, kMaxVisibleRows) * kLayerRow; }
inline int tagTop() { return kTopGap; }
inline int frameTop() { return kTopGap + kTagRow + kTagGap; }
inline int rowsTop() { return frameTop() + kFrameRow + kFrameGap; }
inline int bandX(int current) { return current * kPitch + kLabelColumn - kBandInset; }

}  // namespace quorvel::GridGeometry
