#pragma once
// The floating selection: pixels lifted out of the active cel that stay editable on top of it (moved,
// turned, flipped, scaled, filled, outlined) until they are dropped as one step "Biến đổi vùng chọn" or
// cancelled without a trace. While they float, the cel's buffer always shows the cel from before the lift
// with the lifted area cleared and the floating pixels on top, so the canvas, thumbnails and a save in
// the meantime see the current state; the document is marked dirty only at the drop.
//
// Every recorded edit of the controller drops a floating selection first (EditorCore::mutate), and so do
// a stroke's start, a frame change, playback's start and redo; undo cancels it.

#include <cstdint>
#include <functional>
#include <optional>

#include "app/src/editor/controller/editor_part.h"
#include "app/src/editor/controller/view_state.h"
#include "core/src/edit/floating_selection.h"

namespace quorvel {

// What the floating selection has done since the controller was made; the figures tests and benchmarks
// read.
struct FloatingWork {
  std::int64_t renders = 0;  // cels re-rendered under floating pixels: one per lift and per change
};

class FloatingEdits final : public EditorPart {
 public:
  explicit FloatingEdits(EditorController& editor);
  ~FloatingEdits();

  bool active() const { return lifted_.has_value(); }
  // The free-rotation angle in degrees; 0 without a floating selection.
  double angleDegrees() const;
  // The floating pixels at their place in the lifted cel's coordinates, or null.
  const FloatingSelection* floating() const;
  const FloatingWork& work() const { return work_; }

  // Lifts the selected pixels of the active cel; true when they float (also when they already did).
  // "Chưa chọn vùng nào" without a selected cell, the layer notices for a locked or hidden layer; a
  // selection with nothing inside the cel answers false silently.
  bool lift();
  // Each lifts when needed, then changes the floating pixels; none records a step. False when nothing
  // could be lifted.
  bool move(int dx, int dy);
  bool rotate90();
  // Rotates so that the total free rotation becomes degrees, resampled from the pixels as lifted.
  bool rotateTo(double degrees);
  bool flipH();
  bool flipV();
  bool scaleUp();
  bool scaleDown();
  // Every floating pixel with alpha takes the paint colour.
  bool fill();
  // One pixel of room on every side, then the paint colour on every transparent pixel beside an opaque one.
  bool outline();
  // Puts the pixels down as one step (nothing when they never changed); nothing when none float.
  void drop();
  // Puts the cel back as it was before the lift and the lifted selection back; records nothing.
  void cancel();

 private:
  struct Lifted {
    FloatingSelection floating;
    PixelBufferPtr base;  // the cel's buffer as it was before the lift
    Selection mask;       // the lifted cells, cel coordinates
    int frame = 0;
    int layer = 0;
    PixelBufferPtr buffer;  // the lifted cel's buffer, written by every render
    ViewState view;         // before the lift: the drop step's before-view
  };

  bool onFloating(const std::function<void(FloatingSelection&)>& change);
  // Redraws the lifted cel from the base, the cleared mask and the floating pixels, and makes the
  // selection the mask of the opaque floating pixels on the canvas.
  void render();
  // The lifted cel's buffer when the cel is still in the document (always, while every edit drops first).
  PixelBufferPtr liftedBuffer() const;
  // The lifted cel's offset; (0, 0) when the cel has left the document.
  PixelPoint liftedOffset() const;
  void bumpLiftedFrames();

  std::optional<Lifted> lifted_;
  FloatingWork work_;
};

}  // namespace quorvel
