/*
 * Finds a preset by regenerating its tracks at each amplitude and comparing them with the
 * document's layers, stopping at the first full match.
 */
#include "app/src/screens/motion_editor/preset_detection.h"

#include "core/src/model/document.h"

namespace quorvel {

std::optional<DetectedPreset> PresetDetection::detect(const PixelDocument& document) {
  for (const MotionPreset preset : kMotionPresets) {
    if (MotionPresets::frameCount(preset) != document.frameCount()) continue;
    for (int amplitude = 1; amplitude <= 3; ++amplitude) {
      bool anyPart = false;
      bool allPass = true;
      for (const LayerPtr& layer : document.layers()) {
        const std::optional<MotionTrack> expected = MotionPresets::trackFor(preset, layer->name, amplitude);
        if (!expected) continue;
        anyPart = true;
        if (!expected->sameAs(layer->motion)) {
          allPass = false;
          break;
        }
      }
      // With no body-part layer allPass stays true, so anyPart is what keeps such a document from
      // matching.
      if (anyPart && allPass) return DetectedPreset{preset, amplitude};
    }
  }
  return std::nullopt;
}

}  // namespace quorvel
