#pragma once
// The timeline (ScreenIds::kTimeline): plays the live document (or its own demo when nothing is open) in the
// document's playback mode inside the first run of a selected tag or over every frame, steps through
// frames, edits the current frame's duration and the onion-skin view, duplicates, deletes, adds and
// reorders frames, creates, selects, renames, grows, shrinks and removes tags, and edits the layer rows
// and cel links of the grid. Every change of the document is a controller operation, so one undo step;
// the screen keeps only the selected tag and its own playback, which ends with the screen.

#include <memory>
#include <optional>
#include <vector>

#include <QPoint>
#include <QString>
#include <QWidget>

#include "app/src/editor/controller/layer_row_info.h"
#include "app/src/screens/kit_editor/editor_access.h"
#include "app/src/screens/timeline/tag_menu.h"
#include "app/src/screens/timeline/timeline_state.h"

class QMenu;

namespace quorvel {

class EditorClock;
class FrameComposites;
class ProviderContainer;
class TimelinePlayer;
class TimelineView;
class ToolScaffold;

class TimelineScreen final : public QWidget {
  Q_OBJECT

 public:
  // The playback runs on clock (the application's timers when null).
  explicit TimelineScreen(ProviderContainer& container, std::shared_ptr<EditorClock> clock = nullptr,
                          QWidget* parent = nullptr);
  ~TimelineScreen() override;

  EditorController& editor() { return access_.editor(); }
  ToolScaffold* scaffold() const { return scaffold_; }
  TimelineView* view() const { return view_; }
  const TimelinePlayer& player() const { return *player_; }
  // The screen's cache of flattened frames, made on first use.
  FrameComposites& composites();
  const std::optional<QString>& selectedTag() const { return selectedTag_; }
  PlayBounds bounds();

  void togglePlay();
  void step(int delta);
  // Selects a tag (its first run becomes the range of play), or the whole document with none.
  void setRange(std::optional<QString> tag);
  // "+ Tag": the prompt for the current frame's tag, or a toast when it has one.
  void addTag();
  // The tag menu of run index i at globalPos; returns the menu (it deletes itself once closed).
  QMenu* openTagMenu(int run, QPoint globalPos);
  // What a tag menu entry does to that run.
  void chooseTag(const TagRange& run, TagMenuChoice choice);
  // The cel menu of the row's layer at frame f; null when none of its entries applies.
  QMenu* openCelMenu(int row, int frame, QPoint globalPos);

  // "12 khung · 3 tag · tổng 1.50 s": distinct tag names are counted once.
  static QString subtitleFor(const PixelDocument& document, const std::vector<TagRange>& runs);
  // "Khung 3 đã có tag "walk"".
  static QString hasTagToast(int frame, const QString& tag);

 private:
  void rebuild();
  TimelineState computeState();
  TimelineActions actions();
  void showFailure(const QString& text);
  void tapTag(int run);
  void tapCel(int row, int frame);

  EditorAccess access_;
  std::unique_ptr<FrameComposites> frames_;
  std::unique_ptr<TimelinePlayer> player_;
  std::optional<QString> selectedTag_;
  std::vector<LayerRowInfo> rowInfos_;
  std::vector<TagRange> runs_;
  ToolScaffold* scaffold_ = nullptr;
  TimelineView* view_ = nullptr;
  ProviderContainer& container_;
};

}  // namespace quorvel
