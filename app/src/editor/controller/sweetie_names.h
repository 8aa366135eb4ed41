#pragma once
// What the editor knows of the built-in "Sweetie 16" palette: its four shade ramps and a Vietnamese
// name for each of its colours (tooltips).

#include <optional>
#include <vector>

#include <QString>

#include "core/src/model/palette.h"

namespace quorvel {

class SweetieNames {
 public:
  SweetieNames() = delete;

  // Four ramps, each dark to light.
  static const std::vector<ColorRamp>& ramps();
  // The colour's name, or nothing when it is not one of the sixteen (alpha counts).
  static std::optional<QString> nameOf(Color color);
};

}  // namespace quorvel
