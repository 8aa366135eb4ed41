#pragma once
// Which body-motion preset, at which amplitude, made the tracks a document already carries, so that
// reopening the motion editor marks the preset and amplitude the user chose last time.

#include <optional>

#include "core/src/edit/motion_presets.h"

namespace quorvel {

class PixelDocument;

struct DetectedPreset {
  MotionPreset preset = MotionPreset::walk;
  int amplitude = 1;
  friend bool operator==(const DetectedPreset&, const DetectedPreset&) = default;
};

class PresetDetection {
 public:
  PresetDetection() = delete;

  // The first preset (idle, walk, run, jump, attack, hurt) with the document's frame count and the
  // first amplitude 1..3 for which at least one leaf names a body part and every such leaf carries
  // exactly the track the preset gives it; nothing when none fits. Leaves naming no part are ignored.
  static std::optional<DetectedPreset> detect(const PixelDocument& document);
};

}  // namespace quorvel
