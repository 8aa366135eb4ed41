#pragma once
// The controller's on/off settings, flipped by its toggle operation.

#include <array>

#include <QString>

namespace quorvel {

enum class EditorFlag { symmetryX, symmetryY, grid, onion, pixelPerfect, dither, tiled, uiHidden, shapeFilled };

inline constexpr std::array<EditorFlag, 9> kEditorFlags = {
    EditorFlag::symmetryX, EditorFlag::symmetryY, EditorFlag::grid,     EditorFlag::onion,      EditorFlag::pixelPerfect,
    EditorFlag::dither,    EditorFlag::tiled,     EditorFlag::uiHidden, EditorFlag::shapeFilled};

class EditorFlags {
 public:
  EditorFlags() = delete;
  static int index(EditorFlag flag) { return static_cast<int>(flag); }
  static QString name(EditorFlag flag);
  // "EditorFlag.grid".
  static QString text(EditorFlag flag);
  static QString label(EditorFlag flag);
  // On for grid and pixelPerfect, off for the others.
  static bool defaultOn(EditorFlag flag);
};

}  // namespace quorvel
