/*
 * Turns each frame's hurt and hit boxes into text for tools outside the editor. documentJson and
 * framePreview both build on frameJson, so the exported file and the preview show the same members
 * for a frame, apart from the tag that documentJson adds. unity and godot read the boxes directly,
 * because they need box centres relative to the pivot instead of corners. frameJson numbers frames
 * from 1, the two engine forms from 0. No state is kept between calls.
 */
#include "core/src/game/sheets/hitbox_export.h"

#include <cmath>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Divides the offsets and sizes in unity and is also written to its output, so a reader can turn
// the units back into pixels.
constexpr int kPixelsPerUnit = 16;

// Four decimals, halves away from zero.
double round4(double v) { return std::round(v * 10000) / 10000; }

// A frame without a pivot is measured from its top-left corner.
PixelPoint pivotOf(const FrameBoxes& boxes) { return boxes.pivot.value_or(PixelPoint{0, 0}); }

// Writes nested arrays on one line by recursion, such as [[1, 2], [3, 4]]; a value that is not an
// array goes to writeJson whole.
std::string inlineForm(const Json& value) {
  if (!value.is_array()) return writeJson(value);
  std::string out = "[";
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (i > 0) out += ", ";
    out += inlineForm(value[i]);
  }
  return out + "]";
}

}  // namespace

std::string detail::singleLine(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
    // compare below 0x20 and be blanked.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = ' ';
  }
  return out;
}

Json HitboxExport::frameJson(int index, const FrameBoxes& boxes) {
  Json out = Json::object();
  out["frame"] = index + 1;
  if (boxes.pivot) out["pivot"] = Json::array({boxes.pivot->x, boxes.pivot->y});
  // The prefix keeps an anchor called "hit" or "pivot" from overwriting the member of that name.
  for (const auto& [name, point] : boxes.anchors) out["anchor_" + name] = Json::array({point.x, point.y});
  Json hurt = Json::array();
  for (const Box& box : boxes.hurt) hurt.push_back(box.toJson());
  Json hit = Json::array();
  for (const Box& box : boxes.hit) hit.push_back(box.toJson());
  // Both lists are written even when empty, unlike the pivot, which is left out when unset.
  out["hurt"] = std::move(hurt);
  out["hit"] = std::move(hit);
  return out;
}

std::string HitboxExport::documentJson(const std::string& sprite, int width, int height,
                                       const std::vector<FrameBoxes>& frames,
                                       const std::optional<std::vector<std::optional<std::string>>>& tags) {
  // Checked before the loop, which indexes tags by frame. Surplus tags are accepted and ignored.
  if (tags && tags->size() < frames.size()) {
    throw RangeError::value(static_cast<std::int64_t>(tags->size()), "tags", "Fewer tags than frames");
  }
  Json list = Json::array();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Json frame = frameJson(static_cast<int>(i), frames[i]);
    // The outer optional is the whole list, the inner one a single frame's tag; an untagged frame
    // gets no member.
    if (tags && (*tags)[i]) frame["tag"] = *(*tags)[i];
    list.push_back(std::move(frame));
  }
  Json top = Json::object();
  top["sprite"] = sprite;
  top["size"] = Json::array({width, height});
  top["origin"] = "top-left";
  top["frames"] = std::move(list);
  return writeJson(top) + "\n";
}

std::string HitboxExport::framePreview(int index, const FrameBoxes& boxes) {
  const Json frame = frameJson(index, boxes);
  std::string out = "{\n";
  std::size_t member = 0;
  for (const auto& [key, value] : frame.items()) {
    // The count must advance exactly once per member: with three members the commas come out as
    // ",", "," and nothing.
    const std::string comma = ++member < frame.size() ? "," : "";
    // Only a non-empty list of arrays is spread over lines. A pivot such as [8, 15] starts with a
    // number and stays inline, and the empty test must come before value[0].
    if (value.is_array() && !value.empty() && value[0].is_array()) {
      out += "  " + writeJson(Json(key)) + ": [";
      for (std::size_t i = 0; i < value.size(); ++i) {
        out += "\n    " + inlineForm(value[i]) + (i + 1 < value.size() ? "," : "");
      }
      out += "\n  ]" + comma;
    } else {
      out += "  " + writeJson(Json(key)) + ": " + inlineForm(value) + comma;
    }
    out += "\n";
  }
  return out + "}";
}

std::string HitboxExport::unity(const std::string& sprite, const std::vector<FrameBoxes>& frames) {
  Json list = Json::array();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const PixelPoint pivot = pivotOf(frames[i]);
    Json frame = Json::object();
    frame["frame"] = static_cast<int>(i);
    for (BoxKind kind : kBoxKinds) {
      Json boxes = Json::array();
      for (const Box& b : kind == BoxKind::hurt ? frames[i].hurt : frames[i].hit) {
        // The conversion to double keeps the half pixel of an odd width: x 4 and w 5 give 6.5.
        const double cx = static_cast<double>(b.x) + static_cast<double>(b.w) / 2;
        const double cy = static_cast<double>(b.y) + static_cast<double>(b.h) / 2;
        Json box = Json::object();
        // The y difference is taken the other way round because Unity's y axis points up. A centre
        // of (7, 4) with the pivot at (8, 16) gives (-0.0625, 0.75).
        box["offset"] = Json::array({round4((cx - pivot.x) / kPixelsPerUnit), round4((pivot.y - cy) / kPixelsPerUnit)});
        box["size"] = Json::array({round4(static_cast<double>(b.w) / kPixelsPerUnit),
                                   round4(static_cast<double>(b.h) / kPixelsPerUnit)});
        boxes.push_back(std::move(box));
      }
      frame[std::string(boxKindKey(kind))] = std::move(boxes);
    }
    list.push_back(std::move(frame));
  }
  Json top = Json::object();
  top["sprite"] = sprite;
  top["pixelsPerUnit"] = kPixelsPerUnit;
  top["frames"] = std::move(list);
  return writeJson(top) + "\n";
}

std::string HitboxExport::godot(const std::string& sprite, const std::vector<FrameBoxes>& frames) {
  std::string out = "# " + detail::singleLine(sprite) + " \u2014 hitbox per frame (Area2D / CollisionShape2D)\n";
  out += "# position = centre relative to pivot, size in pixels\n";
  out += "const HITBOXES = {\n";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const PixelPoint pivot = pivotOf(frames[i]);
    // Defined inside the loop because it captures this frame's pivot. An empty list gives an empty
    // text, so the caller's brackets read [].
    auto shapes = [&](const std::vector<Box>& boxes) {
      std::string text;
      for (std::size_t k = 0; k < boxes.size(); ++k) {
        const Box& b = boxes[k];
        const double cx = static_cast<double>(b.x) + static_cast<double>(b.w) / 2 - pivot.x;
        // Not flipped, since Godot's 2D y axis points down like the pixels: a centre at y 4 with
        // the pivot at y 16 gives -12.
        const double cy = static_cast<double>(b.y) + static_cast<double>(b.h) / 2 - pivot.y;
        if (k > 0) text += ", ";
        text += "{\"position\": Vector2(" + formatJsonDouble(cx) + ", " + formatJsonDouble(cy) +
                "), \"size\": Vector2(" + std::to_string(b.w) + ", " + std::to_string(b.h) + ")}";
      }
      return text;
    };
    // Appended piece by piece: `"\t" + std::to_string(i)` draws a false -Wrestrict from GCC 12 at -O2.
    out += '\t';
    out += std::to_string(i);
    out += ": {\n";
    out += "\t\t\"hurt\": [" + shapes(frames[i].hurt) + "],\n";
    out += "\t\t\"hit\": [" + shapes(frames[i].hit) + "],\n";
    out += "\t},\n";
  }
  return out + "}\n";
}

}  // namespace quorvel
