/*
 * Changes the timing and order of the document's frames along two paths. Durations, tags and the
 * playback mode go through the core's editMeta, while the frame order and the replacement of the
 * whole document call mutate first and then run inside the history's editStructure. Indexes and
 * tag names are checked or clamped before a step is opened, so a refused call leaves the document
 * as it was. The onion settings take neither path: they live in the tool settings, and setOnion
 * itself bumps the core's revision and announces the change.
 */
#include "app/src/editor/controller/frame_timing.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/tool_settings.h"

namespace quorvel {

QString invalidTagNotice() {
  return QStringLiteral("Tên tag chỉ gồm chữ, số, \"_\" hoặc \"-\" (tối đa 24)");
}

bool FrameTiming::setFrameDuration(int frame, int ms) {
  EditorCore& c = core();
  if (frame < 0 || frame >= c.document->frameCount()) return false;
  // A frame outside the document is refused, but a duration is pulled into range: 3 ms is stored
  // as 10 and 9000 ms as 5000.
  const int value = std::clamp(ms, kMinFrameMs, kMaxFrameMs);
  return c.editMeta(QStringLiteral("Thời lượng khung"),
                    [&] { c.document->frames[static_cast<std::size_t>(frame)]->durationMs = value; });
}

std::int64_t FrameTiming::totalDurationMs() const { return core().document->durationMs(); }

double FrameTiming::averageFps() const {
  // With 3 frames totalling 400 ms the answer is 3 * 1000 / 400 = 7.5. The floor of 1 ms keeps the
  // divisor from being zero.
  const double total = static_cast<double>(std::max<std::int64_t>(1, totalDurationMs()));
  return static_cast<double>(core().document->frameCount()) * 1000.0 / total;
}

std::vector<TagRange> FrameTiming::tagRanges() const {
  std::vector<std::optional<std::string>> tags;
  // Untagged frames go in as empty entries, so a position in the list is the frame's index.
  for (const FramePtr& f : core().document->frames) tags.push_back(f->tag);
  return AnimationTags::ranges(tags);
}

bool FrameTiming::tagFrames(int first, int last, const std::optional<QString>& tag) {
  EditorCore& c = core();
  std::optional<std::string> name;
  if (tag) {
    name = tag->toStdString();
    // Letters and digits of every script, by their Unicode categories (ICU).
    if (!AnimationTags::isValid(*name)) {
      c.setNotice(invalidTagNotice());
      return false;
    }
  }
  const int lastFrame = c.document->frameCount() - 1;
  const int start = std::clamp(first, 0, lastFrame);
  // start is the lower bound here: with 5 frames, first 3 and last 1 give start 3 and end 3, so
  // one frame is tagged. Both clamps rely on the document having at least one frame, since
  // std::clamp needs its low bound not above its high one.
  const int end = std::clamp(last, start, lastFrame);
  return c.editMeta(tag ? QStringLiteral("Đặt tag") : QStringLiteral("Xoá tag"), [&] {
    // Without a tag, name is still empty, so the same loop clears the tags.
    for (int f = start; f <= end; ++f) c.document->frames[static_cast<std::size_t>(f)]->tag = name;
  });
}

bool FrameTiming::setPlayback(PlaybackMode mode) {
  EditorCore& c = core();
  return c.editMeta(QStringLiteral("Chế độ phát"), [&] { c.document->playback = mode; });
}

void FrameTiming::setOnion(std::optional<int> before, std::optional<int> after, std::optional<double> opacity) {
  ToolSettings& s = settings();
  if (before) s.onionBefore = std::clamp(*before, 0, kMaxOnionFrames);
  if (after) s.onionAfter = std::clamp(*after, 0, kMaxOnionFrames);
  // A NaN opacity keeps the current one: clamp would pass it through.
  if (opacity && !std::isnan(*opacity)) s.onionOpacity = std::clamp(*opacity, kMinOnionOpacity, kMaxOnionOpacity);
  // Derived from the stored counts, not the arguments, so a call that passes only an opacity also
  // sets the flag anew from them.
  s.flags[static_cast<std::size_t>(EditorFlags::index(EditorFlag::onion))] = s.onionBefore + s.onionAfter > 0;
  EditorCore& c = core();
  c.revision += 1;
  c.changed();
}

bool FrameTiming::moveFrame(int from, int to) {
  EditorCore& c = core();
  const int count = c.document->frameCount();
  if (from == to || from < 0 || to < 0 || from >= count || to >= count) return false;
  c.mutate();
  const bool changed = undoPart().history().editStructure(*c.document, "Đổi thứ tự khung",
                                                          [&] { c.document->moveFrame(from, to); });
  c.frame = to;
  c.pixelsChanged();
  return changed;
}

bool FrameTiming::restoreDocument(const PixelDocument& source, const QString& label) {
  EditorCore& c = core();
  c.mutate();
  bool changed = false;
  try {
    changed = undoPart().history().editStructure(*c.document, label.toStdString(),
                                                 [&] { c.document->restore(source); });
  } catch (const std::exception& error) {
    // The history put the structure back; nothing of the restore remains.
    c.setNotice(QString::fromUtf8(error.what()));
    // Leaves before the selection is dropped, since it still belongs to the picture on screen.
    return false;
  }
  c.selection.reset();
  undoPart().afterHistory();
  return changed;
}

}  // namespace quorvel
