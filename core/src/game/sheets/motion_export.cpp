/*
 * Writes a document's layer offsets and frame events in three text forms. Each form walks the
 * layers and their cels frame by frame, and the events in frame order; the JSON also carries the
 * sparse keys behind the offsets. The two engine forms place frame f at f / fps seconds, so they
 * assume an even rate and do not read the frames' own durations. The helpers above the writers
 * keep the rate above zero, quote labels and supply a track for layers without motion.
 */
#include "core/src/game/sheets/motion_export.h"

#include <algorithm>

#include "core/src/model/document.h"
#include "core/src/game/sheets/hitbox_export.h"
#include "core/src/model/motion.h"
#include "core/src/util/decimal.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// A rate of 0 (frame 0 longer than two seconds, rounded) would divide every time by zero.
int safeFps(int fps) { return std::max(1, fps); }

// Seconds to three decimals: frame 5 at 12 fps is "0.417". The cast prevents integer division, and
// fps must already have passed through safeFps.
std::string timeOf(int frame, int fps) { return fixedDecimal(static_cast<double>(frame) / fps, 3); }

// JSON escaping supplies the surrounding quotes as well, so callers add none; a quote or line
// break in a label cannot end the literal early.
std::string literal(const std::string& label) { return writeJson(Json(label)); }

// Lets the writers ask for easing and keys without testing whether the layer has motion.
const MotionTrack& trackOf(const Layer& layer) { return layer.motion ? *layer.motion : MotionTrack::empty(); }

}  // namespace

// Labels and names go in unaltered here, because writeJson escapes them; the text forms below have
// to do that themselves.
std::string MotionExport::json(const PixelDocument& document, const std::string& name, int fps) {
  Json layers = Json::array();
  for (int leaf = 0; leaf < document.layerCount(); ++leaf) {
    const Layer& layer = *document.layers()[static_cast<std::size_t>(leaf)];
    const MotionTrack& track = trackOf(layer);
    Json keys = Json::array();
    // Keys list only the frames that have one, as [frame, dx, dy], while offsets below holds one
    // [dx, dy] for each frame of the document, so its index is the frame number.
    for (const auto& [frame, offset] : track.keys()) keys.push_back(Json::array({frame, offset.dx, offset.dy}));
    Json offsets = Json::array();
    for (int f = 0; f < document.frameCount(); ++f) {
      const auto& cel = document.cel(f, leaf);
      offsets.push_back(Json::array({cel->dx(), cel->dy()}));
    }
    Json object = Json::object();
    object["name"] = layer.name;
    object["easing"] = std::string(easingName(track.easing()));
    object["linked"] = track.linked();
    object["keys"] = std::move(keys);
    object["offsets"] = std::move(offsets);
    layers.push_back(std::move(object));
  }
  Json events = Json::array();
  for (int f = 0; f < document.frameCount(); ++f) {
    for (const FrameEvent& event : document.frames[static_cast<std::size_t>(f)]->events) {
      events.push_back(Json{{"frame", f}, {"type", std::string(eventKindName(event.kind))}, {"label", event.label}});
    }
  }
  Json top = Json::object();
  top["format"] = "quorvel-motion";
  top["version"] = 1;
  top["name"] = name;
  // The rate written is the raised one, so a reader can divide by it.
  top["fps"] = safeFps(fps);
  top["frames"] = document.frameCount();
  top["layers"] = std::move(layers);
  top["events"] = std::move(events);
  return writeJson(top) + "\n";
}

std::string MotionExport::unity(const PixelDocument& document, const std::string& name, int fps) {
  // Must come before the first timeOf, which divides by the rate.
  fps = safeFps(fps);
  std::string out = "// Unity AnimationEvent \u00b7 " + detail::singleLine(name) + "\n";
  for (int f = 0; f < document.frameCount(); ++f) {
    for (const FrameEvent& event : document.frames[static_cast<std::size_t>(f)]->events) {
      // The f after the time makes it a C# float literal. The label brings its own quotes from
      // literal, whereas the function name gets them here.
      out += "clip.AddEvent(new AnimationEvent { time = " + timeOf(f, fps) + "f, functionName = \"" +
             std::string(eventKindName(event.kind)) + "\", stringParameter = " + literal(event.label) + " });\n";
    }
  }
  out += "\n// V\u1ecb tr\u00ed b\u1ed9 ph\u1eadn theo khung (px, y l\u00ean)\n";
  for (int leaf = 0; leaf < document.layerCount(); ++leaf) {
    out += detail::singleLine(document.layers()[static_cast<std::size_t>(leaf)]->name) + ":";
    for (int f = 0; f < document.frameCount(); ++f) {
      const auto& cel = document.cel(f, leaf);
      // The sign flips because y points up in this listing: dy 3 is written as -3. Widening first
      // matters for the lowest int, whose negation does not fit in an int.
      out += " (" + std::to_string(cel->dx()) + ", " + std::to_string(-std::int64_t{cel->dy()}) + ")";
    }
    out += "\n";
  }
  return out;
}

std::string MotionExport::godot(const PixelDocument& document, const std::string& name, int fps) {
  fps = safeFps(fps);
  std::string out = "# AnimationPlayer \u00b7 " + detail::singleLine(name) + " (" +
                    std::to_string(document.frameCount()) + " khung, " + std::to_string(fps) + " fps)\n";
  for (int leaf = 0; leaf < document.layerCount(); ++leaf) {
    const Layer& layer = *document.layers()[static_cast<std::size_t>(leaf)];
    // singleLine keeps a layer name with a line break from splitting the track header in two.
    out += "track \"" + detail::singleLine(layer.name) + ":position\"  ease=" +
           std::string(easingName(trackOf(layer).easing())) + "\n";
    for (int f = 0; f < document.frameCount(); ++f) {
      const auto& cel = document.cel(f, leaf);
      // Here dy keeps its sign, unlike in the Unity listing, as Godot's 2D y axis points down.
      out += "  " + timeOf(f, fps) + "s  Vector2(" + std::to_string(cel->dx()) + ", " + std::to_string(cel->dy()) + ")\n";
    }
  }
  // The header is written even when the document has no events.
  out += "track \"events:method\"\n";
  for (int f = 0; f < document.frameCount(); ++f) {
    for (const FrameEvent& event : document.frames[static_cast<std::size_t>(f)]->events) {
      out += "  " + timeOf(f, fps) + "s  " + std::string(eventKindName(event.kind)) + "(" + literal(event.label) + ")\n";
    }
  }
  return out;
}

}  // namespace quorvel
