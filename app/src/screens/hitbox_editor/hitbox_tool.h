#pragma once
// The tools of the hit-box editor, in the order of its rail, each with its label, its hint and the colour
// of the mark it makes; and the colours of the marks themselves, alike wherever animation data is drawn.

#include <array>

#include <QColor>
#include <QString>

#include "core/src/model/animation.h"

namespace quorvel {

enum class HitboxTool { hit, hurt, pivot, anchor, erase };

class HitboxTools {
 public:
  HitboxTools() = delete;

  static constexpr std::array<HitboxTool, 5> kAll{HitboxTool::hit, HitboxTool::hurt, HitboxTool::pivot,
                                                  HitboxTool::anchor, HitboxTool::erase};

  static QString label(HitboxTool tool);
  static QString hint(HitboxTool tool);
  static QColor colour(HitboxTool tool);
  // The kind of box a drag with the tool draws: hit for the hit tool, hurt for every other.
  static BoxKind kindOf(HitboxTool tool) { return tool == HitboxTool::hit ? BoxKind::hit : BoxKind::hurt; }
  static bool drawsBoxes(HitboxTool tool) { return tool == HitboxTool::hit || tool == HitboxTool::hurt; }

  // The colour of a box of that kind: hit red, hurt green.
  static QColor boxColour(BoxKind kind) { return colour(kind == BoxKind::hit ? HitboxTool::hit : HitboxTool::hurt); }
  static QString boxLabel(BoxKind kind);
};

}  // namespace quorvel
