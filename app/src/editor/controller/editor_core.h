#pragma once
// The state every part of the controller shares (the document, its composite cache, the current frame,
// layer and selection, the messages and the change counters) and the plumbing every edit passes through:
// refuse, mutate, record one history step, announce. The other parts, and those of later areas, build
// their operations from these steps.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "app/src/editor/controller/view_state.h"
#include "core/src/model/document.h"
#include "core/src/model/points.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {

class EditorCore final : public EditorPart {
 public:
  // layer is clamped to the document's leaves.
  EditorCore(EditorController& editor, PixelDocumentPtr document, int layer, QString name);

  const PixelDocumentPtr document;
  const QString name;
  CompositeCache composites;

  int frame = 0;  // always 0 <= frame < frame count
  int layer = 0;  // active leaf, always 0 <= layer < leaf count
  SelectionPtr selection;
  std::optional<PixelPoint> hover;
  // Layer-panel picks, by identity.
  std::unordered_set<LayerNodePtr> picked;

  std::optional<QString> notice;
  std::optional<QString> layerNote;
  bool layerWarn = false;
  std::optional<QString> motionNote;
  bool motionWarn = false;

  // Bumped by every change that alters what the canvas shows.
  std::int64_t revision = 0;
  // One per possible frame, bumped when that frame's pixels change; image caches key on them.
  std::array<std::int64_t, PixelDocument::kMaxFrames> frameRevisions{};
  bool disposed = false;

  ViewState viewState() const;
  // Puts a recorded view back (undo and redo); a node no longer in the document is left for the caller
  // to settle. Notifies nobody.
  void restoreView(const ViewState& view);
  // The view before the edit that is about to be recorded: the one remembered by mutate, else now.
  ViewState beforeView() const { return pendingView_ ? *pendingView_ : viewState(); }
  // Remembers the current view as the next step's before-view unless one is remembered already.
  void rememberView();
  bool hasRememberedView() const { return pendingView_.has_value(); }
  const std::optional<ViewState>& rememberedView() const { return pendingView_; }
  // Makes view the next step's before-view (a floating selection's drop takes the view from before its lift).
  void rememberViewAs(ViewState view) { pendingView_ = std::move(view); }
  void forgetView() { pendingView_.reset(); }

  // Completes the last recorded step's after-view, forgets the remembered view and notifies listeners
  // (unless disposed).
  void changed();
  // The preamble of every edit: ends a running stroke, drops a floating selection into its cel (a step
  // of its own) and remembers the view.
  void mutate();
  // Sets the one pending notice and notifies.
  void setNotice(const QString& text);
  // Announces changed pixels of one frame (all frames when the frame shares a cel buffer with another,
  // or when none is given): drops those composites, bumps the counters, marks the document for
  // autosave and notifies.
  void pixelsChanged(std::optional<int> onlyFrame = std::nullopt);
  // pixelsChanged keeping the composites: for changes the composite cache finds through the buffers'
  // revisions or is told about (reportCelChange).
  void announcePixels(std::optional<int> onlyFrame);
  // Tells the composite cache where the cel buffer changed since its revision since: inside the area the
  // step just recorded for it reports (recorded), or nowhere (a change undone before it was recorded).
  void reportCelChange(const PixelBufferPtr& buffer, std::int64_t since, bool recorded);
  // True when a cel buffer of frame f is shared with another frame.
  bool hasLinks(int f) const;
  void bumpFrameRevision(int f) { frameRevisions[static_cast<std::size_t>(f)] += 1; }

  // True when the active leaf can be painted; otherwise sets the locked or hidden notice.
  bool checkLayer();
  // One undoable edit of the active cel, labelled; false when the layer refuses or nothing changed.
  bool editLayer(const QString& label, const std::function<void(PixelBuffer&)>& edit);
  // The selection in the coordinates of the active cel (moved by minus the cel's offset).
  SelectionPtr celSelection(const SelectionPtr& canvasSelection) const;
  // A mask of the same size with every selected cell moved by (dx, dy); cells leaving it are dropped.
  static SelectionPtr shifted(const Selection& selection, int dx, int dy);

  // One undoable change of frame metadata (durations, tags, boxes, events, playback mode, variants):
  // mutate, record through the history's meta step, and when a step was recorded bump the revision and
  // mark the document dirty; notifies either way. Pixels and composites are not touched. True when a
  // step was recorded.
  bool editMeta(const QString& label, const std::function<void()>& edit);
  // The same for a metadata step that record pushes itself, answering whether it did.
  bool recordMeta(const std::function<bool()>& record);

 private:
  std::optional<ViewState> pendingView_;
};

// The notices of a layer that refuses painting, with the layer's name between straight double quotes.
QString lockedLayerNotice(const std::string& layerName);
QString hiddenLayerNotice(const std::string& layerName);

}  // namespace quorvel
