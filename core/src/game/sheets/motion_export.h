#pragma once
// The animation's motion for game engines: the system's own JSON, a Unity C# snippet and a Godot
// AnimationPlayer-style listing. Offsets are the ones stored in the cels (the baked tracks).

#include <string>

namespace quorvel {

class PixelDocument;

class MotionExport {
 public:
  MotionExport() = delete;

  // Pretty JSON and a line feed. A rate below 1 counts as 1 in every form.
  static std::string json(const PixelDocument& document, const std::string& name, int fps);
  static std::string unity(const PixelDocument& document, const std::string& name, int fps);
  static std::string godot(const PixelDocument& document, const std::string& name, int fps);
};

}  // namespace quorvel
