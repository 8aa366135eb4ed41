/*
 * Exports the parts of a document as one PNG sheet per part, a JSON description and, on request, a
 * Unity JSON or a Godot scene. exportParts builds the parts, the list of exported frames and the
 * animation runs once and hands the same ones to each writer, so their indices agree. Two kinds of
 * index are in play: the frame list holds document frame indices, whereas animation runs and a
 * part's own frames count positions in that list. Sprite and placement coordinates are used as
 * output pixels, while the canvas size and a part's pivot are still multiplied by the scale.
 */
#include "core/src/game/sheets/parts_export.h"

#include <cmath>

#include "core/src/model/document.h"
#include "core/src/io/png.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Used for the file itself and for each reference to it in the metadata, so the two cannot drift
// apart.
std::string imageName(const std::string& baseName, const Part& part) {
  return baseName + "_parts/" + part.id + ".png";
}

double round4(double v) { return std::round(v * 10000) / 10000; }

// Goes from a position to a document index to the frame: with a list of {2, 5}, position 1 is
// document frame 5. Either lookup throws when out of range.
const Frame& frameAt(const PixelDocument& document, const std::vector<int>& frameList, int position) {
  return *document.frames.at(static_cast<std::size_t>(frameList.at(static_cast<std::size_t>(position))));
}

// Takes a position in the export list, not a document frame index. An empty result means the part
// is not shown in that frame.
const std::optional<PartFrame>& entryAt(const Part& part, int position) {
  return part.frames.at(static_cast<std::size_t>(position));
}

// The sprite's area within its part's sheet, as a Godot literal; the size is that of the sprite's
// image.
std::string rect2(const PartSprite& sprite) {
  return "Rect2(" + std::to_string(sprite.x) + ", " + std::to_string(sprite.y) + ", " +
         std::to_string(sprite.image->width()) + ", " + std::to_string(sprite.image->height()) + ")";
}

// Takes 64-bit values because callers pass negated int pivots.
std::string vector2(std::int64_t x, std::int64_t y) {
  return "Vector2(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
  return out;
}

// One value track of a Godot animation. The times, ones and values must have equally many entries,
// since each key takes one from each list, and t must be a number no other track of the animation
// uses.
std::string valueTrack(int t, const std::string& path, const std::string& times, const std::string& ones,
                       const std::vector<std::string>& values) {
  const std::string p = "tracks/" + std::to_string(t) + "/";
  return p + "type = \"value\"\n" + p + "imported = false\n" + p + "enabled = true\n" + p + "path = NodePath(\"" +
         path + "\")\n" + p + "interp = 0\n" + p + "loop_wrap = true\n" + p + "keys = {\n" +
         "\"times\": PackedFloat32Array(" + times + "),\n" + "\"transitions\": PackedFloat32Array(" + ones + "),\n" +
         "\"update\": 1,\n" + "\"values\": [" + joined(values) + "]\n" + "}\n";
}

// Names the node and also the start of its track paths, so both must come from here or the
// animation would not find the node: "arm-left" becomes "arm_left" in both places.
std::string nodeName(const Part& part) {
  std::string name = part.id;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

}  // namespace

// Borrows the exporter's tag runs for parts by describing each exported frame as a sheet frame of
// no size.
std::vector<SheetAnimation> detail::partAnimations(const PixelDocument& document, const std::vector<int>& frameList) {
  // A placeholder sheet: only the frame indices matter to the tag runs.
  SpriteSheet sheet{std::make_shared<PixelBuffer>(1, 1), {}};
  for (int index : frameList) {
    // Pushed in list order, so that a position in this sheet is also a position in frameList.
    sheet.frames.push_back(SheetFrame{index, 0, 0, 0, 0, document.frames.at(static_cast<std::size_t>(index))->durationMs});
  }
  return Exporter::animations(document, sheet);
}

std::vector<ExportFile> PartsExporter::exportParts(const PixelDocument& document, const ExportOptions& options,
                                                   EngineMeta meta, const std::string& baseName,
                                                   const std::vector<LayerNodePtr>& nodes) {
  // The parts, the frame list and the runs are fixed before any file is written, as all the
  // writers index one with another.
  const std::vector<Part> parts = build(document, options, nodes);
  const std::vector<int> frameList = detail::exportFrameList(document);
  const auto runs = detail::partAnimations(document, frameList);
  std::vector<ExportFile> files;
  for (const Part& part : parts) files.push_back(ExportFile{imageName(baseName, part), Png::encode(*part.sheet)});
  // The parts JSON is written for each engine choice; the Unity or Godot file comes on top of it.
  files.push_back(
      textFile(baseName + ".parts.json", partsJson(document, parts, frameList, runs, baseName, options.scale)));
  if (meta == EngineMeta::unity) {
    files.push_back(
        textFile(baseName + "_unity.json", unityJson(document, parts, frameList, runs, baseName, options.scale)));
  } else if (meta == EngineMeta::godot) {
    // The scene needs no scale: it uses only sprite and placement coordinates, not the canvas size
    // or the part's pivot.
    files.push_back(textFile(baseName + ".tscn", godotScene(document, parts, frameList, runs, baseName)));
  }
  return files;
}

std::string PartsExporter::partsJson(const PixelDocument& document, const std::vector<Part>& parts,
                                     const std::vector<int>& frameList, const std::vector<SheetAnimation>& animations,
                                     const std::string& baseName, int scale) {
  // 64-bit: scale times a side or a pivot may not fit in int.
  const std::int64_t s = scale;
  Json frames = Json::array();
  for (int index : frameList) {
    const Frame& frame = *document.frames.at(static_cast<std::size_t>(index));
    Json entry = Json::object();
    // The frame's number in the document. It differs from its place in this array when the list
    // skips frames.
    entry["index"] = index;
    entry["durationMs"] = frame.durationMs;
    if (frame.tag) entry["tag"] = *frame.tag;
    frames.push_back(std::move(entry));
  }
  Json runs = Json::array();
  // These frames are positions in the array above, not its "index" values: with exported frames 2
  // and 5, a run over both is [0, 1].
  for (const auto& animation : animations) runs.push_back(Json{{"name", animation.name}, {"frames", animation.frames}});
  Json order = Json::array();
  Json list = Json::array();
  for (const Part& part : parts) {
    // Draw order repeats the order of the parts, by id.
    order.push_back(part.id);
    Json sprites = Json::array();
    for (const auto& sprite : part.sprites) {
      sprites.push_back(Json{{"x", sprite.x},
                             {"y", sprite.y},
                             {"w", sprite.image->width()},
                             {"h", sprite.image->height()},
                             {"pivot", Json{{"x", sprite.pivotX}, {"y", sprite.pivotY}}}});
    }
    Json entries = Json::array();
    for (const auto& entry : part.frames) {
      if (!entry) {
        // A null holds the place of a frame where the part is absent, so that the entry at a
        // position still belongs to the exported frame at that position.
        entries.push_back(nullptr);
        continue;
      }
      entries.push_back(Json{{"sprite", entry->sprite},
                             {"x", entry->x},
                             {"y", entry->y},
                             {"offset", Json{{"x", entry->dx}, {"y", entry->dy}}}});
    }
    Json object = Json::object();
    object["name"] = part.name;
    object["path"] = part.path;
    object["id"] = part.id;
    object["kind"] = part.node->isGroup() ? "group" : "layer";
    object["z"] = part.z;
    object["visible"] = part.node->visible;
    object["opacity"] = part.node->opacity;
    object["blend"] = std::string(layerBlendName(part.node->blend));
    object["image"] = imageName(baseName, part);
    // This pivot is in document pixels and needs the scale, unlike the sprites' pivots above: at
    // scale 4, (8, 12) becomes (32, 48).
    object["pivot"] = Json{{"x", s * part.pivot.x}, {"y", s * part.pivot.y}};
    object["sprites"] = std::move(sprites);
    object["frames"] = std::move(entries);
    list.push_back(std::move(object));
  }
  Json top = Json::object();
  top["format"] = "quorvel-parts";
  top["version"] = 1;
  top["app"] = "Quorvel";
  top["canvas"] = Json{{"w", s * document.width}, {"h", s * document.height}};
  top["scale"] = s;
  top["frames"] = std::move(frames);
  top["animations"] = std::move(runs);
  top["drawOrder"] = std::move(order);
  top["parts"] = std::move(list);
  return writeJson(top) + "\n";
}

std::string PartsExporter::unityJson(const PixelDocument& document, const std::vector<Part>& parts,
                                     const std::vector<int>& frameList, const std::vector<SheetAnimation>& animations,
                                     const std::string& baseName, int scale) {
  // 64-bit: scale times a side or a pivot may not fit in int.
  const std::int64_t s = scale;
  Json list = Json::array();
  for (const Part& part : parts) {
    Json sprites = Json::array();
    for (std::size_t j = 0; j < part.sprites.size(); ++j) {
      const PartSprite& sprite = part.sprites[j];
      const int w = sprite.image->width();
      const int h = sprite.image->height();
      Json object = Json::object();
      // The clip keys below refer to sprites by this name, so both places must build it alike.
      object["name"] = part.id + "_" + std::to_string(j);
      // Unity measures a sprite's rect from the bottom of the texture. In a sheet 64 high, a
      // sprite at y 10 with height 20 gets y 64 - 10 - 20 = 34.
      object["rect"] = Json{{"x", sprite.x}, {"y", part.sheet->height() - sprite.y - h}, {"width", w}, {"height", h}};
      object["alignment"] = 9;
      // The pivot becomes a fraction of the sprite, with y counted from the bottom: pivot (6, 5)
      // in a 24 x 20 sprite gives (0.25, 0.75).
      object["pivot"] = Json{{"x", round4(static_cast<double>(sprite.pivotX) / w)},
                             {"y", round4(1.0 - static_cast<double>(sprite.pivotY) / h)}};
      sprites.push_back(std::move(object));
    }
    Json object = Json::object();
    object["name"] = part.id;
    object["path"] = part.path;
    object["texture"] = imageName(baseName, part);
    object["spriteMode"] = "Multiple";
    object["sortingOrder"] = part.z;
    object["color"] = Json{{"a", part.node->opacity}};
    object["sprites"] = std::move(sprites);
    list.push_back(std::move(object));
  }
  Json clips = Json::array();
  for (const auto& animation : animations) {
    Json keys = Json::array();
    for (int pos : animation.frames) {
      const Frame& frame = frameAt(document, frameList, pos);
      Json key = Json::object();
      key["durationMs"] = frame.durationMs;
      // A key without events has no "events" member at all, not an empty list.
      if (!frame.events.empty()) {
        Json events = Json::array();
        for (const auto& event : frame.events) {
          events.push_back(Json{{"functionName", std::string(eventKindName(event.kind))}, {"stringParameter", event.label}});
        }
        key["events"] = std::move(events);
      }
      Json states = Json::object();
      // Each key lists every part, including the absent ones as inactive, so a key describes the
      // full pose without the keys before it.
      for (const Part& part : parts) {
        const auto& entry = entryAt(part, pos);
        if (!entry) {
          states[part.id] = Json{{"active", false}};
        } else {
          states[part.id] = Json{{"active", true},
                                 {"sprite", part.id + "_" + std::to_string(entry->sprite)},
                                 {"position", Json{{"x", entry->x}, {"y", s * document.height - entry->y}}}};
        }
      }
      key["parts"] = std::move(states);
      keys.push_back(std::move(key));
    }
    clips.push_back(Json{{"name", animation.name}, {"loop", true}, {"keys", std::move(keys)}});
  }
  Json top = Json::object();
  top["format"] = "quorvel-parts-unity";
  top["version"] = 1;
  // Makes the whole canvas one unit wide, whatever the scale.
  top["pixelsPerUnit"] = s * document.width;
  top["filterMode"] = "Point";
  top["textureCompression"] = "Uncompressed";
  top["canvas"] = Json{{"w", s * document.width}, {"h", s * document.height}};
  top["parts"] = std::move(list);
  top["clips"] = std::move(clips);
  return writeJson(top) + "\n";
}

std::string PartsExporter::godotScene(const PixelDocument& document, const std::vector<Part>& parts,
                                      const std::vector<int>& frameList, const std::vector<SheetAnimation>& animations,
                                      const std::string& baseName) {
  using detail::godotEscape;
  using detail::shortDecimal;
  // Counts one texture per part, one resource per animation, the animation library and the scene
  // itself: 3 parts and 2 animations give 7.
  std::string out = "[gd_scene load_steps=" + std::to_string(parts.size() + animations.size() + 2) + " format=3]\n\n";
  for (std::size_t k = 0; k < parts.size(); ++k) {
    // The ids start at 1 and follow the order of the parts; the nodes further down count the same
    // way to find their texture.
    out += "[ext_resource type=\"Texture2D\" path=\"" + godotEscape(imageName(baseName, parts[k])) + "\" id=\"" +
           std::to_string(k + 1) + "\"]\n\n";
  }
  for (std::size_t j = 0; j < animations.size(); ++j) {
    const SheetAnimation& animation = animations[j];
    std::vector<std::string> times;
    std::vector<std::string> ones;
    std::int64_t elapsed = 0;
    for (int pos : animation.frames) {
      // The time is taken before the frame's duration is added, so a key marks where its frame
      // starts. Durations of 100, 150 and 200 ms give keys at 0, 0.1 and 0.25 s and a length of
      // 0.45 s.
      times.push_back(shortDecimal(static_cast<double>(elapsed) / 1000));
      ones.push_back("1");
      elapsed += frameAt(document, frameList, pos).durationMs;
    }
    const std::string timeList = joined(times);
    const std::string oneList = joined(ones);
    out += "[sub_resource type=\"Animation\" id=\"Animation_" + std::to_string(j) + "\"]\n";
    out += "resource_name = \"" + godotEscape(animation.name) + "\"\n";
    out += "length = " + shortDecimal(static_cast<double>(elapsed) / 1000) + "\n";
    out += "loop_mode = 1\n";
    // Runs on through all the parts of one animation, so its tracks are numbered without gaps.
    int t = 0;
    for (const Part& part : parts) {
      const std::string node = nodeName(part);
      std::vector<std::string> visible;
      std::optional<PartFrame> first;
      for (int pos : animation.frames) {
        const auto& entry = entryAt(part, pos);
        visible.push_back(entry ? "true" : "false");
        // The first appearance within this animation, which need not be the part's first in the
        // document.
        if (entry && !first) first = entry;
      }
      out += valueTrack(t++, node + ":visible", timeList, oneList, visible);
      // A part absent from the whole run gets only its visibility track, as there is no sprite or
      // position to write.
      if (!first) continue;
      std::vector<std::string> regions;
      std::vector<std::string> positions;
      std::vector<std::string> offsets;
      // Hidden frames repeat the last shown entry, and frames before the first appearance use that
      // first one, so each list stays as long as the times. A run of none, A, none, B is written
      // as A, A, A, B.
      PartFrame held = *first;
      for (int pos : animation.frames) {
        if (const auto& entry = entryAt(part, pos)) held = *entry;
        const PartSprite& sprite = part.sprites.at(static_cast<std::size_t>(held.sprite));
        regions.push_back(rect2(sprite));
        positions.push_back(vector2(held.x, held.y));
        // The nodes are not centred, so shifting the texture by minus the pivot puts the pivot on
        // the node's position.
        offsets.push_back(vector2(-std::int64_t{sprite.pivotX}, -std::int64_t{sprite.pivotY}));
      }
      out += valueTrack(t++, node + ":region_rect", timeList, oneList, regions);
      out += valueTrack(t++, node + ":position", timeList, oneList, positions);
      out += valueTrack(t++, node + ":offset", timeList, oneList, offsets);
    }
    std::vector<std::string> eventTimes;
    std::vector<std::string> eventOnes;
    std::vector<std::string> eventValues;
    for (std::size_t i = 0; i < animation.frames.size(); ++i) {
      for (const auto& event : frameAt(document, frameList, animation.frames[i]).events) {
        // An event takes the start time of its frame. The index i works because times has one
        // entry per frame of the run.
        eventTimes.push_back(times[i]);
        eventOnes.push_back("1");
        eventValues.push_back("{\"args\": [\"" + godotEscape(event.label) + "\"], \"method\": &\"" +
                              std::string(eventKindName(event.kind)) + "\"}");
      }
    }
    if (!eventValues.empty()) {
      // The method track takes the next free number after the value tracks. Its path is the
      // scene's root node, where AnimationPlayer looks up paths by default, so the event methods
      // are called on the root.
      const std::string p = "tracks/" + std::to_string(t) + "/";
      out += p + "type = \"method\"\n" + p + "imported = false\n" + p + "enabled = true\n" + p +
             "path = NodePath(\".\")\n" + p + "interp = 1\n" + p + "loop_wrap = true\n" + p + "keys = {\n" +
             "\"times\": PackedFloat32Array(" + joined(eventTimes) + "),\n" + "\"transitions\": PackedFloat32Array(" +
             joined(eventOnes) + "),\n" + "\"values\": [" + joined(eventValues) + "]\n" + "}\n";
    }
    out += "\n";
  }
  // Comes after the animations because it refers to their ids.
  out += "[sub_resource type=\"AnimationLibrary\" id=\"AnimationLibrary_0\"]\n";
  out += "_data = {\n";
  for (std::size_t j = 0; j < animations.size(); ++j) {
    // The same index j names the animation's resource above, so both loops must go through the
    // animations in the same order.
    out += "&\"" + godotEscape(animations[j].name) + "\": SubResource(\"Animation_" + std::to_string(j) + "\")" +
           (j + 1 < animations.size() ? "," : "") + "\n";
  }
  out += "}\n\n";
  out += "[node name=\"" + godotEscape(detail::nodeSafe(baseName)) + "\" type=\"Node2D\"]\n\n";
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const Part& part = parts[k];
    // Unlike in the tracks, the search covers all exported frames, so the node has a sprite in the
    // scene even when the part is missing from the first frame.
    std::optional<PartFrame> first;
    for (const auto& entry : part.frames) {
      if (entry) {
        first = entry;
        break;
      }
    }
    // The state before an animation runs: shown only if the layer is visible and the part appears
    // in the first exported frame. The empty test guards front().
    const bool shown = part.node->visible && !part.frames.empty() && part.frames.front().has_value();
    out += "[node name=\"" + nodeName(part) + "\" type=\"Sprite2D\" parent=\".\"]\n";
    out += std::string("visible = ") + (shown ? "true" : "false") + "\n";
    out += "z_index = " + std::to_string(part.z) + "\n";
    // Left out at full opacity, where Godot's default of opaque white is already right.
    if (part.node->opacity != 1.0) out += "modulate = Color(1, 1, 1, " + shortDecimal(part.node->opacity) + ")\n";
    out += "texture = ExtResource(\"" + std::to_string(k + 1) + "\")\n";
    out += "centered = false\n";
    // A part that appears in no frame keeps its node and texture but gets no position or region.
    if (first) {
      const PartSprite& sprite = part.sprites.at(static_cast<std::size_t>(first->sprite));
      out += "position = " + vector2(first->x, first->y) + "\n";
      out += "offset = " + vector2(-std::int64_t{sprite.pivotX}, -std::int64_t{sprite.pivotY}) + "\n";
      out += "region_enabled = true\n";
      out += "region_rect = " + rect2(sprite) + "\n";
    }
    out += "\n";
  }
  out += "[node name=\"AnimationPlayer\" type=\"AnimationPlayer\" parent=\".\"]\n";
  out += "libraries = {\n";
  out += "&\"\": SubResource(\"AnimationLibrary_0\")\n";
  out += "}\n";
  // The first animation starts by itself; without animations the line is dropped, since front()
  // needs an element.
  if (!animations.empty()) out += "autoplay = \"" + godotEscape(animations.front().name) + "\"\n";
  return out;
}

}  // namespace quorvel
