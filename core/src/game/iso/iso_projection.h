#pragma once
// Where a cell of the isometric block map lands in the picture: a top face is a diamond 32 pixels wide
// and 16 tall, one block level is 8 pixels high.

namespace quorvel::iso {

inline constexpr int kSize = 9;
inline constexpr int kHalfFaceWidth = 16;
inline constexpr int kHalfFaceHeight = 8;
inline constexpr int kFaceRows = 16;
inline constexpr int kLevelHeight = 8;
// A dry cell of height 0 shows its top face at base line + 70; a flat surface lies 2 pixels lower.
inline constexpr int kGroundTop = 70;
inline constexpr int kFlatTop = 72;

// The top face's centre column of a cell.
constexpr int centerX(int cell) { return 180 + (cell % kSize - cell / kSize) * kHalfFaceWidth; }
// The cell's base line: (row + column) x 8.
constexpr int baseLine(int cell) { return (cell / kSize + cell % kSize) * kHalfFaceHeight; }
// The half width of row i (0..15) of a top face: 2, 4, .. 16, 16, 14, .. 2.
constexpr int faceHalfWidth(int i) { return i < kFaceRows / 2 ? (i + 1) * 2 : (kFaceRows - i) * 2; }

}  // namespace quorvel::iso
