/*
 * Turns what the motion screens ask for into changes of motion tracks, frame durations, the frame
 * count and frame events, and reads the same data back for display. Edits of the active layer's
 * track run through motionEdit, which checks the lock first; the others call the history or the
 * core's meta helpers themselves. Edits that can move cels or change the number of frames go on to
 * afterMotion, which makes the current frame index valid before the pixels are announced as
 * changed. Results and refusals share one note in the core, so a later message replaces an earlier
 * one.
 */
#include "app/src/editor/controller/motion_edits.h"

#include <algorithm>
#include <cmath>

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_undo.h"

namespace quorvel {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

int MotionEdits::motionFps() const {
  // The inner floor keeps a duration of 0 from dividing by zero. A frame of 83 ms gives 12.05 and
  // so 12 fps; one of 2500 ms gives 0.4, which rounds to 0 and is raised to 1.
  const int ms = std::max(1, core().document->frames.front()->durationMs);
  return std::max(1, static_cast<int>(std::lround(1000.0 / ms)));
}

// The result refers to the layer's own track, so callers read what they need from it before an
// edit changes that track.
const MotionTrack& MotionEdits::trackOf(int leaf) const {
  const PixelDocument& doc = *core().document;
  if (leaf < 0 || leaf >= doc.layerCount()) return MotionTrack::empty();
  const std::optional<MotionTrack>& track = doc.layers()[static_cast<std::size_t>(leaf)]->motion;
  return track ? *track : MotionTrack::empty();
}

bool MotionEdits::isMotionKey(int leaf, int frame) const {
  const MotionTrack& track = trackOf(leaf);
  return !track.linked() && track.keys().contains(frame);
}

MotionOffset MotionEdits::motionOffset(int leaf, int frame) const {
  const PixelDocument& doc = *core().document;
  if (leaf < 0 || leaf >= doc.layerCount() || frame < 0 || frame >= doc.frameCount()) return MotionOffset{};
  // Read from the cel, not worked out from the track, so it also answers for a layer that has no
  // track.
  const CelPtr& cel = doc.cel(frame, leaf);
  return MotionOffset{cel->dx(), cel->dy()};
}

std::vector<FrameEventRef> MotionEdits::frameEvents() const {
  std::vector<FrameEventRef> out;
  const PixelDocument& doc = *core().document;
  for (int f = 0; f < doc.frameCount(); ++f) {
    const std::vector<FrameEvent>& events = doc.frames[static_cast<std::size_t>(f)]->events;
    // j starts again at 0 in each frame; together with f it is the pair removeFrameEvent takes.
    for (int j = 0; j < static_cast<int>(events.size()); ++j) out.push_back({f, j, events[static_cast<std::size_t>(j)]});
  }
  return out;
}

void MotionEdits::motionMessage(const QString& text, bool warn) {
  EditorCore& c = core();
  c.motionNote = text;
  c.motionWarn = warn;
  c.changed();
}

void MotionEdits::afterMotion() {
  EditorCore& c = core();
  // Frames may have been removed from under the current one: at frame 7 with 4 frames left, the
  // index becomes 3.
  c.frame = std::clamp(c.frame, 0, c.document->frameCount() - 1);
  c.pixelsChanged();
}

bool MotionEdits::motionEdit(const std::function<bool()>& edit) {
  EditorCore& c = core();
  // Checked before mutate and before the edit runs, so a refusal changes only the note.
  if (c.document->isLayerLocked(c.layer)) {
    const std::string& name = c.document->layers()[static_cast<std::size_t>(c.layer)]->name;
    motionMessage(QStringLiteral("Lớp \"") + QString::fromStdString(name) +
                      QStringLiteral("\" đang khoá: không đổi được chuyển động."),
                  true);
    return false;
  }
  c.mutate();
  // When the edit changes nothing, a note from an earlier action stays as it was.
  if (!edit()) return false;
  c.motionNote.reset();
  c.motionWarn = false;
  afterMotion();
  return true;
}

bool MotionEdits::toggleMotionKey() {
  return motionEdit([this] {
    EditorCore& c = core();
    PixelDocument& doc = *c.document;
    const MotionTrack& track = trackOf(c.layer);
    // No value tells setKey to remove the key. Otherwise the new key takes the offset the track
    // already gives at this frame.
    const std::optional<MotionOffset> offset =
        track.keys().contains(c.frame) ? std::nullopt
                                       : std::optional<MotionOffset>(track.offsetAt(c.frame, doc.frameCount()));
    return Motion::setKey(doc, undoPart().history(), c.layer, c.frame, offset);
  });
}

bool MotionEdits::nudgeMotionKey(int dx, int dy) {
  return motionEdit([&] {
    EditorCore& c = core();
    return Motion::nudgeKey(*c.document, undoPart().history(), c.layer, c.frame, dx, dy);
  });
}

bool MotionEdits::toggleMotionLink() {
  return motionEdit([this] {
    EditorCore& c = core();
    const bool linked = trackOf(c.layer).linked();
    return Motion::editTrack(*c.document, undoPart().history(), c.layer,
                             linked ? "Bỏ giữ nguyên" : "Giữ nguyên",
                             [&](const MotionTrack& t) { return t.copyWith(std::nullopt, !linked); });
  });
}

bool MotionEdits::setMotionEasing(Easing easing, bool all) {
  EditorCore& c = core();
  const QString label = fromUtf8(easingLabel(easing));
  if (!all) {
    // Tested before motionEdit, so picking the easing already in use does nothing, and gives no
    // warning even on a locked layer.
    if (trackOf(c.layer).easing() == easing) return false;
    return motionEdit([&] {
      return Motion::editTrack(*c.document, undoPart().history(), c.layer, "Nội suy: " + label.toStdString(),
                               [&](const MotionTrack& t) { return t.copyWith(easing); });
    });
  }
  // This path does not use motionEdit, because a lock on the active layer must not stop the other
  // layers; locked leaves are skipped one by one in the loop.
  c.mutate();
  PixelDocument& doc = *c.document;
  const bool changed = undoPart().history().editStructure(doc, "Nội suy mọi lớp", [&] {
    for (int leaf = 0; leaf < doc.layerCount(); ++leaf) {
      std::optional<MotionTrack>& track = doc.layers()[static_cast<std::size_t>(leaf)]->motion;
      if (track && !doc.isLayerLocked(leaf)) track = track->copyWith(easing);
    }
    // Baked once after all tracks have their easing, and inside the step, so that undo covers the
    // tracks and the baked result together.
    Motion::bake(doc);
  });
  if (!changed) return false;
  afterMotion();
  motionMessage(QStringLiteral("Mọi lớp dùng nội suy \"") + label + QStringLiteral("\"."));
  return true;
}

bool MotionEdits::setMotionFps(int fps) {
  EditorCore& c = core();
  // The clamp also rules out division by zero: fps 0 counts as 1 and gives 1000 ms. For 24 fps,
  // 41.67 rounds to 42 ms, which motionFps reads back as 24.
  const int ms = static_cast<int>(std::lround(1000.0 / std::clamp(fps, kMinFps, kMaxFps)));
  const std::vector<FramePtr>& frames = c.document->frames;
  // Every frame is compared, although motionFps reads only the first, so frames of mixed length
  // are still evened out.
  if (std::all_of(frames.begin(), frames.end(), [&](const FramePtr& f) { return f->durationMs == ms; })) return false;
  return c.editMeta(QStringLiteral("Tốc độ %1 fps").arg(fps), [&] {
    for (const FramePtr& f : c.document->frames) f->durationMs = ms;
  });
}

bool MotionEdits::setMotionFrameCount(int n) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  // Clamped before the comparison, so asking for 1 frame in a document of 2 changes nothing.
  const int count = std::clamp(n, kMinFrames, PixelDocument::kMaxFrames);
  if (count == doc.frameCount()) return false;
  c.mutate();
  const bool changed =
      undoPart().history().editStructure(doc, "Số khung: " + std::to_string(count), [&] {
        while (doc.frameCount() > count) doc.removeFrame(doc.frameCount() - 1);
        // Going from 4 frames to 6 takes two turns, adding frames 4 and 5. Each new frame needs
        // its cel linked to frame 0 in every leaf before the tracks are baked over the new length.
        while (doc.frameCount() < count) {
          const int added = doc.addFrame(doc.frames.back()->durationMs);
          for (int leaf = 0; leaf < doc.layerCount(); ++leaf) doc.linkCels(leaf, 0, {added});
        }
        Motion::bake(doc);
      });
  if (changed) afterMotion();
  return changed;
}

bool MotionEdits::applyMotionPreset(MotionPreset preset, int amplitude) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  c.mutate();
  if (!Motion::applyPreset(doc, undoPart().history(), preset, std::clamp(amplitude, 1, 3))) return false;
  // Set before afterMotion, so that the view already stands at the start of the new animation when
  // the change is announced.
  c.frame = 0;
  afterMotion();
  const QString label = fromUtf8(MotionPresets::label(preset));
  const int frames = MotionPresets::frameCount(preset);
  // A layer counts only if it has a track and its name is recognised as a body part; without one
  // the note becomes a warning.
  const bool anyPart = std::any_of(doc.layers().begin(), doc.layers().end(), [](const LayerPtr& layer) {
    return layer->motion && BodyParts::of(layer->name).has_value();
  });
  if (anyPart) {
    motionMessage(QStringLiteral("Đã tạo %1 khung từ mẫu \"").arg(frames) + label + QStringLiteral("\"."));
  } else {
    motionMessage(QStringLiteral("Đã tạo %1 khung nhưng không lớp nào là bộ phận (Đầu, Thân, Tay, Chân, Kiếm…): "
                                 "đổi tên lớp để mẫu nhận ra.")
                      .arg(frames),
                  true);
  }
  return true;
}

bool MotionEdits::addFrameEvent(EventKind kind) {
  EditorCore& c = core();
  // The frame number in the label counts from 1, so an event on frame 0 ends in " 1".
  const FrameEvent event{kind, std::string(eventKindLabel(kind)) + " " + std::to_string(c.frame + 1)};
  return c.recordMeta([&] { return Motion::addEvent(*c.document, undoPart().history(), c.frame, event); });
}

bool MotionEdits::removeFrameEvent(int frame, int index) {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  if (frame < 0 || frame >= doc.frameCount()) return false;
  if (index < 0 || index >= static_cast<int>(doc.frames[static_cast<std::size_t>(frame)]->events.size())) return false;
  return c.recordMeta([&] { return Motion::removeEvent(*c.document, undoPart().history(), frame, index); });
}

}  // namespace quorvel
