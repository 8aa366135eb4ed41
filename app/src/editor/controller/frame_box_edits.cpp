/*
 * Turns each change of a frame's boxes, pivot or anchor into one EditorCore::editMeta() call,
 * which receives a label and a lambda that makes the change. The methods first resolve the frame
 * through frameAt() and answer false for an index outside the document, then check their other
 * input, so a rejected call never reaches editMeta(). removeBoxAt() only searches and leaves the
 * removal to removeBox().
 */
#include "app/src/editor/controller/frame_box_edits.h"

#include "app/src/editor/controller/editor_core.h"

namespace quorvel {
namespace {

// Returns a reference into the frame, so changes made through it land in the document.
std::vector<Box>& listOf(Frame& frame, BoxKind kind) {
  return kind == BoxKind::hit ? frame.boxes.hit : frame.boxes.hurt;
}

}  // namespace

Frame* FrameBoxEdits::frameAt(int frame) const {
  const PixelDocument& doc = *core().document;
  if (frame < 0 || frame >= doc.frameCount()) return nullptr;
  return doc.frames[static_cast<std::size_t>(frame)].get();
}

bool FrameBoxEdits::addBox(int frame, BoxKind kind, const Box& box) {
  Frame* target = frameAt(frame);
  if (!target) return false;
  const PixelDocument& doc = *core().document;
  // On a canvas 32 wide, a box at x 30 with width 5 is stored with width 2.
  const std::optional<Box> clipped = box.clip(doc.width, doc.height);
  if (!clipped) return false;
  const QString label = kind == BoxKind::hit ? QStringLiteral("Thêm hộp gây đòn") : QStringLiteral("Thêm hộp nhận đòn");
  return core().editMeta(label, [&] { listOf(*target, kind).push_back(*clipped); });
}

bool FrameBoxEdits::removeBox(int frame, BoxKind kind, int index) {
  Frame* target = frameAt(frame);
  if (!target || index < 0 || index >= static_cast<int>(listOf(*target, kind).size())) return false;
  return core().editMeta(QStringLiteral("Xoá hộp"), [&] {
    std::vector<Box>& list = listOf(*target, kind);
    list.erase(list.begin() + index);
  });
}

bool FrameBoxEdits::removeBoxAt(int frame, int x, int y) {
  Frame* target = frameAt(frame);
  if (!target) return false;
  for (BoxKind kind : {BoxKind::hit, BoxKind::hurt}) {
    const std::vector<Box>& list = listOf(*target, kind);
    // Walks from the end because addBox() appends, so the newest box is found first.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
      const Box& b = list[static_cast<std::size_t>(i)];
      // The right and bottom edges are exclusive: x 4 with width 3 covers 4, 5 and 6 but not 7.
      if (b.x <= x && x < b.x + b.w && b.y <= y && y < b.y + b.h) return removeBox(frame, kind, i);
    }
  }
  return false;
}

bool FrameBoxEdits::setPivot(int frame, std::optional<PixelPoint> pivot) {
  Frame* target = frameAt(frame);
  if (!target) return false;
  return core().editMeta(QStringLiteral("Gốc toạ độ"), [&] { target->boxes.pivot = pivot; });
}

bool FrameBoxEdits::setAnchor(int frame, PixelPoint point) {
  Frame* target = frameAt(frame);
  if (!target) return false;
  return core().editMeta(QStringLiteral("Điểm gắn"), [&] { target->boxes.anchors.set(kHandAnchor, point); });
}

bool FrameBoxEdits::copyHurtToAllFrames(int frame) {
  Frame* source = frameAt(frame);
  if (!source) return false;
  PixelDocument& doc = *core().document;
  return core().editMeta(QStringLiteral("Chép hộp nhận đòn"), [&] {
    const std::vector<Box> hurt = source->boxes.hurt;
    for (const FramePtr& f : doc.frames) {
      if (f.get() != source) f->boxes.hurt = hurt;
    }
  });
}

}  // namespace quorvel
