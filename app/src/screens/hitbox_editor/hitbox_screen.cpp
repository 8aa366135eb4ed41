/*
 * Turns pointer, key and button callbacks into controller operations or changes of its own fields,
 * and hands the view a newly computed HitboxState after each change. The controller's changed
 * signal runs sync, while the tool, the shown marks, the pointer and the playback call sync
 * themselves. A box is drawn by down, move and up in that order, and a set dragStart_ is the sign
 * that a drag is under way. Playback is a chain of single timers: each tick selects the next strip
 * frame and starts the wait for the one after it, and a set timer_ is what counts as playing.
 */
#include "app/src/screens/hitbox_editor/hitbox_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/hitbox_editor/hitbox_rules.h"
#include "app/src/screens/hitbox_editor/hitbox_view.h"
#include "app/src/screens/kit_canvas/frame_composites.h"
#include "app/src/screens/kit_notice/toast.h"
#include "core/src/game/sheets/hitbox_export.h"
#include "core/src/model/document.h"

namespace quorvel {

namespace {

}  // namespace

// A null clock is replaced here, so schedule can use clock_ without a check.
HitboxScreen::HitboxScreen(ProviderContainer& container, std::shared_ptr<EditorClock> clock, QWidget* parent)
    : QWidget(parent),
      access_(container, DemoDoc::attack),
      container_(container),
      clock_(clock ? std::move(clock) : qtEditorClock()) {
  setObjectName(QStringLiteral("hitbox-screen"));
  access_.offerUndo(*this);
  view_ = new HitboxView;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);

  // Runs after view_ is set, because sync writes into it; a failure while the document is read
  // goes to showFailure.
  runGuarded(this, &HitboxScreen::showFailure, [this] {
    EditorController& editor = this->editor();
    // Opens on a frame that shows an attack, when the current one has none.
    const PixelDocument& document = editor.document();
    if (document.frames[static_cast<std::size_t>(editor.frame())]->boxes.hit.empty()) {
      // The signal is not connected yet, so this selection reaches the view through the one sync
      // at the end of the block.
      if (const std::optional<int> first = HitboxRules::firstFrameWithHit(document)) editor.selectFrame(*first);
    }
    connect(&editor, &EditorController::changed, this, guarded(this, &HitboxScreen::showFailure, [this] { sync(); }));
    sync();
  });
}

// The pending tick goes first: it must not outlive what it reads.
HitboxScreen::~HitboxScreen() { timer_.reset(); }

// Built on first use and then kept, so the canvas picture and the thumbnails come from the same
// object.
FrameComposites& HitboxScreen::composites() {
  if (!frames_) frames_ = std::make_unique<FrameComposites>(editor());
  return *frames_;
}

// The eraser leaves no mark that could be hidden, so it counts as shown.
bool HitboxScreen::shows(HitboxTool tool) const {
  switch (tool) {
    case HitboxTool::hurt: return showHurt_;
    case HitboxTool::hit: return showHit_;
    case HitboxTool::pivot: return showPivot_;
    case HitboxTool::anchor: return showAnchors_;
    case HitboxTool::erase: return true;
  }
  // Reached only by a value outside the enumeration, since the switch names every tool.
  return true;
}

// Worked out anew at each call, so a changed tag or current frame counts at once and there is no
// cached list to keep in step.
std::vector<int> HitboxScreen::strip() { return HitboxRules::strip(editor().document(), editor().frame()); }

void HitboxScreen::setTool(HitboxTool tool) {
  tool_ = tool;
  sync();
}

// Switches only what is drawn: the boxes and points stay in the document, and no undo step arises.
void HitboxScreen::toggleVisible(HitboxTool tool) {
  switch (tool) {
    case HitboxTool::hurt: showHurt_ = !showHurt_; break;
    case HitboxTool::hit: showHit_ = !showHit_; break;
    case HitboxTool::pivot: showPivot_ = !showPivot_; break;
    case HitboxTool::anchor: showAnchors_ = !showAnchors_; break;
    case HitboxTool::erase: return;
  }
  sync();
}

void HitboxScreen::setHover(std::optional<PixelPoint> cell) {
  // Pointer moves within one cell stop here; otherwise each would compute the whole state again,
  // thumbnails and JSON preview included.
  if (cell == hover_) return;
  hover_ = cell;
  sync();
}

void HitboxScreen::down(PixelPoint cell) {
  // With a tool that draws no box dragStart_ stays empty, and that alone makes the following move
  // and up do nothing.
  if (!HitboxTools::drawsBoxes(tool_)) return;
  const PixelDocument& document = editor().document();
  // On a 32×32 canvas a press at (-3, 40) starts the box at (0, 31).
  dragStart_ = HitboxRules::clampToCanvas(cell, document.width, document.height);
  dragEnd_ = dragStart_;
  sync();
}

void HitboxScreen::move(PixelPoint cell) {
  if (!dragStart_) return;
  const PixelDocument& document = editor().document();
  const PixelPoint end = HitboxRules::clampToCanvas(cell, document.width, document.height);
  // Compared after clamping, so a pointer roaming outside causes no needless redraw: at width 32,
  // x 35 and x 50 both become 31.
  if (end == dragEnd_) return;
  dragEnd_ = end;
  sync();
}

// The release cell is ignored; the box ends at the corner last set by down or move, which is the
// one already on screen.
void HitboxScreen::up(PixelPoint) {
  if (!dragStart_ || !dragEnd_) return;
  const Box box = Box::fromCorners(dragStart_->x, dragStart_->y, dragEnd_->x, dragEnd_->y);
  // The box in progress ends whatever the controller makes of it.
  dragStart_.reset();
  // Both corners must be empty before addBox, since a changed signal from it runs computeState,
  // which would draw the box in progress again.
  dragEnd_.reset();
  EditorController& editor = this->editor();
  // When the controller adds nothing, the screen redraws by itself to take the box in progress off
  // the canvas.
  if (!editor.addBox(editor.frame(), HitboxTools::kindOf(tool_), box)) sync();
}

// Each tool treats a cell beyond the canvas differently: the pivot is moved to the edge, the
// anchor is not placed, and the eraser passes the cell on as it is.
void HitboxScreen::tap(PixelPoint cell) {
  EditorController& editor = this->editor();
  const PixelDocument& document = editor.document();
  switch (tool_) {
    case HitboxTool::pivot:
      // The pivot may lie one line lower than a drag corner: at height 32 a tap at y 40 gives 32
      // here, where clampToCanvas would give 31.
      editor.setPivot(editor.frame(), HitboxRules::pivotFor(cell, document.width, document.height));
      return;
    case HitboxTool::anchor:
      if (HitboxRules::inside(cell, document.width, document.height)) editor.setAnchor(editor.frame(), cell);
      return;
    case HitboxTool::erase:
      editor.removeBoxAt(editor.frame(), cell.x, cell.y);
      return;
    case HitboxTool::hit:
    case HitboxTool::hurt:
      return;  // the press has made its box already
  }
}

void HitboxScreen::togglePlay() {
  if (isPlaying()) {
    timer_.reset();
  } else {
    // A strip of one has no other frame to go to; computeState offers no play action for it
    // either, by the same limit.
    if (strip().size() < 2) return;
    schedule();
  }
  sync();
}

// Starts a single wait for the current frame's own duration, so frames of different lengths play
// at their own pace. Starting playback therefore holds the current frame first, and only tick
// moves on.
void HitboxScreen::schedule() {
  const PixelDocument& document = editor().document();
  const int ms = document.frames[static_cast<std::size_t>(editor().frame())]->durationMs;
  timer_ = clock_->startTimer(ms, guarded(this, &HitboxScreen::showFailure, [this] { tick(); }));
}

// Reads the strip and the current frame afresh, so frames chosen meanwhile (thumbnails, "," and ".")
// and edits of tags count from this tick on. A strip shrunk to one frame keeps showing it.
void HitboxScreen::tick() {
  EditorController& editor = this->editor();
  // With strip 2, 3, 5 and current frame 5 this selects 2. The signal it raises may run sync while
  // timer_ is still set; should timer_ be cleared meanwhile, the check below ends the playback.
  editor.selectFrame(HitboxRules::nextInStrip(strip(), editor.frame()));
  // The spent timer is replaced only now, so the screen reads as playing throughout; the next tick
  // waits for the newly current frame's own duration.
  if (timer_) schedule();
}

void HitboxScreen::exportWithData() {
  exportArchive(dataBusy_, &HitboxExports::withData, [this](const QString& path, int fileCount) {
    // The action runs when the toast is pressed, long after this export, so it needs its own
    // guard.
    ToastAction open{QStringLiteral("Mở Xuất"), guarded(this, &HitboxScreen::showFailure, [this] {
                       container_.read(routerProvider)->go(Locations::of(ScreenIds::kExport));
                     })};
    showToast(this, QStringLiteral("Đã xuất %1 tệp → ").arg(fileCount) + path, std::move(open));
  });
}

void HitboxScreen::exportLeft() {
  exportArchive(leftBusy_, &HitboxExports::left, [this](const QString& path, int) {
    showToast(this, QStringLiteral("Đã sinh bản hướng trái → ") + path);
  });
}

// The course both exports share: prepare takes what the build needs from the live editor, the
// closure it returns makes the archive, and done reports the saved path. The job keeps the address
// of busy, so the caller must pass a field of the screen; a local flag would be gone before the
// job ends. Each export has its own flag, so one running does not block the other.
void HitboxScreen::exportArchive(bool& busy, Build build, Done done) {
  ExportJob<int> job{
      .busy = &busy,
      .refresh = [this] { sync(); },
      .notice = [this](const QString& text) { showFailure(text); },
      .prepare =
          [this, build] {
            EditorController& editor = this->editor();
            // The worker reads its own copy while the live document goes on being edited.
            return [snapshot = editor.document().snapshot(), name = editor.name(), build] {
              HitboxArchive archive = build(*snapshot, name);
              // The list holds exactly one file, which is why done below can take the first saved
              // path; fileCount travels beside it as the extra value.
              return ExportBuild<int>{{{std::move(archive.fileName), archive.bytes}}, archive.fileCount};
            };
          },
      .done =
          [this, done](const ExportSaved<int>& saved) {
            sync();
            done(saved.paths.front(), saved.extra);
          },
  };
  runExport(this, container_, std::move(job));
}

// Reads the controller and the screen's fields without changing the document, so it can run at any
// time after construction. An action that makes no sense at present is left empty, and that is how
// the view knows to disable its control.
HitboxState HitboxScreen::computeState() {
  EditorController& editor = this->editor();
  const PixelDocument& document = editor.document();
  const int current = editor.frame();
  const Frame& frame = *document.frames[static_cast<std::size_t>(current)];
  const std::vector<int> frames = strip();
  // Takes a callable with any parameters, so actions with and without arguments get the same
  // failure handling.
  const auto boundary = [this](auto fn) { return guarded(this, &HitboxScreen::showFailure, std::move(fn)); };

  HitboxState state;
  state.subtitle = HitboxRules::subtitle(editor.name(), frame.tag, static_cast<int>(frames.size()));
  state.notice = editor.notice();
  state.onBack = boundary([this] {
    // Playback stops before the screen is left, so no later tick moves the editor to another
    // frame.
    timer_.reset();
    access_.backToEditor();
  });
  const auto undo = boundary([this] { this->editor().undo(); });
  const auto redo = boundary([this] { this->editor().redo(); });
  // One command key can stand for several chords, and all of them get the same action.
  for (const KeyChord& chord : KeyChord::command(Qt::Key_Z)) state.shortcuts.emplace_back(chord, undo);
  for (const KeyChord& chord : KeyChord::command(Qt::Key_Z, true)) state.shortcuts.emplace_back(chord, redo);
  state.shortcuts.emplace_back(KeyChord::plain(Qt::Key_Comma), boundary([this] { this->editor().stepFrame(-1); }));
  state.shortcuts.emplace_back(KeyChord::plain(Qt::Key_Period), boundary([this] { this->editor().stepFrame(+1); }));
  if (!dataBusy_) state.exportWithData = boundary([this] { exportWithData(); });
  if (!leftBusy_) state.exportLeft = boundary([this] { exportLeft(); });

  state.tool = tool_;
  state.showHurt = showHurt_;
  state.showHit = showHit_;
  state.showPivot = showPivot_;
  state.showAnchors = showAnchors_;
  state.position = HitboxRules::position(hover_, document.width, document.height);
  state.picture = composites().of(current);
  state.marks.boxes = frame.boxes;
  state.marks.showHurt = showHurt_;
  state.marks.showHit = showHit_;
  state.marks.showPivot = showPivot_;
  state.marks.showAnchors = showAnchors_;
  // Also true right after the press, when both corners are the same cell, so the box shows before
  // the pointer moves.
  if (dragStart_ && dragEnd_) {
    state.marks.drawing = Box::fromCorners(dragStart_->x, dragStart_->y, dragEnd_->x, dragEnd_->y);
    state.marks.drawingDashed = tool_ == HitboxTool::hit;
    state.marks.drawingColour = HitboxTools::colour(tool_);
  }

  for (std::size_t i = 0; i < frames.size(); ++i) {
    const int f = frames[i];
    const Frame& shown = *document.frames[static_cast<std::size_t>(f)];
    state.strip.push_back({f, composites().of(f), static_cast<int>(shown.boxes.hit.size()), f == current});
    // A position in the strip is not a document frame: with strip 4, 5, 9 and current frame 9 the
    // position is 2, while the thumbnail carries 9.
    if (f == current) state.stripPosition = static_cast<int>(i);
  }
  state.playing = isPlaying();

  for (BoxKind kind : kBoxKinds) {
    const std::vector<Box>& list = kind == BoxKind::hurt ? frame.boxes.hurt : frame.boxes.hit;
    // The index starts again at 0 for each kind, because removeBox takes a kind and an index
    // within it.
    for (std::size_t i = 0; i < list.size(); ++i) state.rows.push_back({kind, static_cast<int>(i), list[i]});
  }
  // The preview is numbered by the position in the strip, so it must come after the loop that
  // finds it.
  state.json = QString::fromStdString(HitboxExport::framePreview(state.stripPosition, frame.boxes));

  HitboxActions& a = state.actions;
  a.setTool = boundary([this](HitboxTool tool) { setTool(tool); });
  a.toggleVisible = boundary([this](HitboxTool tool) { toggleVisible(tool); });
  a.down = boundary([this](PixelPoint cell) { down(cell); });
  a.move = boundary([this](PixelPoint cell) { move(cell); });
  a.up = boundary([this](PixelPoint cell) { up(cell); });
  a.tap = boundary([this](PixelPoint cell) { tap(cell); });
  a.hover = boundary([this](std::optional<PixelPoint> cell) { setHover(cell); });
  if (frames.size() >= 2) a.togglePlay = boundary([this] { togglePlay(); });
  a.selectFrame = boundary([this](int f) { this->editor().selectFrame(f); });
  // The frame is asked for when the action runs, not captured here, so it is the one current at
  // the press.
  if (!frame.boxes.hurt.empty()) a.copyHurt = boundary([this] { this->editor().copyHurtToAllFrames(this->editor().frame()); });
  a.removeBox = boundary([this](BoxKind kind, int index) { this->editor().removeBox(this->editor().frame(), kind, index); });
  return state;
}

void HitboxScreen::sync() { view_->setState(computeState()); }

void HitboxScreen::showFailure(const QString& text) { showToast(this, text); }

}  // namespace quorvel
