/*
 * Lays out the timeline grid and keeps its child widgets in step with the state it is fed.
 * setState stores the state, resizes the content, then lets syncTags, syncFrames and syncRows
 * match widgets to the state by position, adding or deleting at the end of their lists. The tap
 * and menu callbacks look actions up in state_ when they fire, so a kept widget uses the latest
 * state. Dragging runs through beginDrag, dragTo and endDrag, which share dragFrom_ and ignore
 * moves and releases while it is empty.
 */
#include "app/src/screens/timeline/frame_grid.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/src/screens/kit_frame/key_free_scroll.h"
#include "app/src/screens/timeline/dashed_button.h"
#include "app/src/screens/timeline/grid_geometry.h"
#include "app/src/screens/timeline/grid_thumb.h"
#include "app/src/screens/timeline/tag_span.h"
#include "app/src/screens/timeline/tree_row.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_section_label.h"

namespace quorvel {

namespace G = GridGeometry;

namespace {
constexpr int kBandAlpha = 20;  // 8 % of the accent
constexpr double kGhostOpacity = 0.8;

}  // namespace

// The grid's surface: paints the current frame's band behind everything placed on it.
class FrameGrid::Content final : public QWidget {
 public:
  explicit Content(FrameGrid* grid) : grid_(grid) { setObjectName(QStringLiteral("timeline-grid")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The band reaches the bottom of this widget because bandRect() reads its height; child
    // widgets paint over it.
    painter.fillRect(grid_->bandRect(), QvColors::withAlpha(QvColors::accent, kBandAlpha));
  }

 private:
  FrameGrid* grid_;
};

// The picture of the dragged thumbnail under the pointer, at 80 % opacity.
class FrameGrid::Ghost final : public QWidget {
 public:
  explicit Ghost(QWidget* parent) : QWidget(parent) {
    // The ghost lies right under the pointer, so mouse events must pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
  }
  void setPicture(const QPixmap& picture) {
    picture_ = picture;
    // A grab carries the screen's pixel ratio: at ratio 2 a 66 × 84 thumbnail gives a 132 × 168
    // pixmap, and the ghost must still be 66 × 84.
    resize(picture.deviceIndependentSize().toSize());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setOpacity(kGhostOpacity);
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

// The scroll areas and the content start without a parent; setParent, setWidget and addWidget
// below hand them over to Qt's ownership.
FrameGrid::FrameGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("timeline-frame-grid"));
  scroll_ = new KeyFreeScroll(Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
  content_ = new Content(this);
  tagLabel_ = new QvSectionLabel(QStringLiteral("Tag"), content_);
  frameLabel_ = new QvSectionLabel(QStringLiteral("Khung"), content_);
  addTag_ = new DashedButton(
      QStringLiteral("+ Tag"), QString(), QSize(G::kCell + 14, G::kTagRow),
      [this] { runAction(state_.actions.addTag); }, content_);
  addTag_->setObjectName(QStringLiteral("timeline-add-tag"));
  rowsScroll_ = new KeyFreeScroll(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  rowsScroll_->setObjectName(QStringLiteral("timeline-rows"));
  rowsScroll_->setParent(content_);
  rowsBox_ = new QWidget;
  auto* rowsLayout = new QVBoxLayout(rowsBox_);
  rowsLayout->setContentsMargins(0, 0, 0, 0);
  rowsLayout->setSpacing(0);
  // The stretch stays last: rows are inserted before it, so a short list sits at the top instead
  // of spreading out.
  rowsLayout->addStretch(1);
  rowsScroll_->setWidget(rowsBox_);
  // A filled box would hide the current frame's band behind the layer rows. This has to come after
  // setWidget.
  rowsBox_->setAutoFillBackground(false);
  rowsScroll_->setWidgetResizable(true);
  ghost_ = new Ghost(content_);
  scroll_->setWidget(content_);
  // setWidget turns the background on; the grid lies on the screen's surface.
  content_->setAutoFillBackground(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
}

QWidget* FrameGrid::content() const { return content_; }

DashedButton* FrameGrid::addFrameButton() const { return addFrame_.data(); }

// Three frames and two rows give 3 * 72 + 212 + 120 = 548 by 156 + 2 * 45 = 246. Zero rows still
// take the height of one, and more than six take the height of six.
QSize FrameGrid::contentSize() const {
  return {G::gridWidth(state_.frameCount()), G::rowsTop() + G::rowsHeight(static_cast<int>(state_.rows.size()))};
}

// For frame 2 the band starts at 2 * 72 + 212 - 3 = 353 and is 72 wide, so it shows 3 on either
// side of the 66-wide cell at 356. The height is held at zero while the content is shorter than
// the band's top.
QRect FrameGrid::bandRect() const {
  return {G::bandX(state_.current), G::kBandTop, G::kPitch, std::max(0, content_->height() - G::kBandTop)};
}

void FrameGrid::setState(const TimelineState& state) {
  const int oldCurrent = state_.current;
  // Stored before anything else, since contentSize() and bandRect() read state_ rather than the
  // argument.
  state_ = state;
  const QSize size = contentSize();
  content_->setFixedSize(size);
  // Room for the sideways bar is reserved even while it is hidden, so the grid's height does not
  // change when the bar appears.
  const int bar = scroll_->horizontalScrollBar()->sizeHint().height();
  setFixedHeight(size.height() + bar);
  const int labelHeight = tagLabel_->sizeHint().height();
  tagLabel_->setGeometry(G::kLabelInset, G::tagTop() + (G::kTagRow - labelHeight) / 2, G::kLabelColumn - G::kLabelInset,
                         labelHeight);
  frameLabel_->setGeometry(G::kLabelInset, G::frameTop() + (G::kFrameRow - labelHeight) / 2,
                           G::kLabelColumn - G::kLabelInset, labelHeight);
  syncTags(state);
  syncFrames(state);
  syncRows(state);
  // The band is painted by the content itself, so moving it needs a repaint that no child widget
  // would trigger.
  if (oldCurrent != state.current) content_->update();
  // Widgets created by the sync calls are stacked above older siblings, so the ghost has to be
  // raised again.
  ghost_->raise();
}

void FrameGrid::syncTags(const TimelineState& state) {
  // Spans are removed from the end, which keeps the run index captured by the remaining callbacks
  // equal to their position.
  while (spans_.size() > state.runs.size()) {
    delete spans_.back();
    spans_.pop_back();
  }
  while (spans_.size() < state.runs.size()) {
    auto* span = new TagSpan(content_);
    const int run = static_cast<int>(spans_.size());
    span->setOnTap([this, run] { runAction(state_.actions.tapTag, run); });
    const auto menu = [this, run](QPoint global) { runAction(state_.actions.tagMenu, run, global); };
    span->setOnLongPress(menu);
    span->setOnSecondary(menu);
    span->show();
    spans_.push_back(span);
  }
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    const TagRange& run = state.runs[i];
    spans_[i]->setRun(run, state.selectedTag && QString::fromStdString(run.tag) == *state.selectedTag);
    // The end frame is included: a run from 2 to 4 starts at 212 + 2 * 72 = 356 and is 3 * 72 - 6
    // = 210 wide, leaving out the gap after its last cell.
    spans_[i]->setGeometry(G::kLabelColumn + run.start * G::kPitch, G::tagTop(),
                           (run.end - run.start + 1) * G::kPitch - G::kGap, G::kTagRow);
  }
  addTag_->setGeometry(G::kLabelColumn + state.frameCount() * G::kPitch + G::kAddTagOffset, G::tagTop(),
                       addTag_->sizeHint().width(), G::kTagRow);
}

void FrameGrid::syncFrames(const TimelineState& state) {
  const int frames = state.frameCount();
  // A thumbnail's index is fixed when it is built, so the list grows and shrinks at its end and a
  // reordered frame just gets new content.
  while (static_cast<int>(thumbs_.size()) > frames) {
    delete thumbs_.back();
    thumbs_.pop_back();
  }
  while (static_cast<int>(thumbs_.size()) < frames) {
    auto* thumb = new GridThumb(static_cast<int>(thumbs_.size()), content_);
    const int index = thumb->index();
    thumb->setOnTap([this, index] { runAction(state_.actions.selectFrame, index); });
    thumb->setOnLongPress([this, index](QPoint global) { beginDrag(index, global); });
    thumb->setOnHeldMove([this](QPoint global) { dragTo(global); });
    thumb->setOnHeldRelease([this](QPoint global) { endDrag(global); });
    thumb->show();
    thumbs_.push_back(thumb);
  }
  for (int f = 0; f < frames; ++f) {
    GridThumb* thumb = thumbs_[static_cast<std::size_t>(f)];
    thumb->setGeometry(G::kLabelColumn + f * G::kPitch, G::frameTop(), GridThumb::kWidth, GridThumb::kHeight);
    // The state's plain and durations lists are read at every frame index, so both must hold at
    // least frameCount() entries.
    thumb->setFrame(state.plain[static_cast<std::size_t>(f)], state.durations[static_cast<std::size_t>(f)],
                    f == state.current);
  }
  const bool canAdd = frames < PixelDocument::kMaxFrames;
  if (canAdd && addFrame_ == nullptr) {
    addFrame_ = new DashedButton(
        QStringLiteral("+"), QStringLiteral("Thêm khung"), QSize(G::kAddFrameWidth, G::kAddFrameHeight),
        [this] { runAction(state_.actions.addFrame); }, content_);
    addFrame_->setObjectName(QStringLiteral("timeline-add-frame"));
    addFrame_->show();
  } else if (!canAdd && addFrame_ != nullptr) {
    // Deleted later: the button may be the one whose tap added the twelfth frame.
    addFrame_->hide();
    addFrame_->deleteLater();
    // The old button lives on until its deferred deletion, so the pointer is cleared by hand:
    // addFrameButton() is null at once and a later state can build a new button.
    addFrame_ = nullptr;
  }
  if (addFrame_ != nullptr) {
    addFrame_->setGeometry(G::kLabelColumn + frames * G::kPitch,
                           G::frameTop() + (G::kFrameRow - G::kAddFrameHeight) / 2, G::kAddFrameWidth,
                           G::kAddFrameHeight);
  }
}

void FrameGrid::syncRows(const TimelineState& state) {
  auto* layout = static_cast<QVBoxLayout*>(rowsBox_->layout());
  const int frames = state.frameCount();
  for (std::size_t i = 0; i < state.rows.size(); ++i) {
    const TimelineRow& row = state.rows[i];
    // A row's kind and frame count are given at construction, so a mismatch in either cannot be
    // fed in place.
    if (i < rows_.size() && (rows_[i]->isGroup() != row.isGroup || rows_[i]->frames() != frames)) {
      // Another kind of row or another frame count: this row is built anew in its place.
      delete rows_[i];
      // Deleting the old row also took it out of the layout, so inserting at i puts the new one in
      // the same place.
      rows_[i] = new TreeRow(row.isGroup, frames);
      layout->insertWidget(static_cast<int>(i), rows_[i]);
    } else if (i >= rows_.size()) {
      rows_.push_back(new TreeRow(row.isGroup, frames));
      layout->insertWidget(static_cast<int>(i), rows_.back());
    }
    // Kept rows are fed too, as the current frame, the onion switch or the actions may have
    // changed.
    rows_[i]->setRow(row, static_cast<int>(i), state.current, state.onionOn, state.actions);
  }
  while (rows_.size() > state.rows.size()) {
    delete rows_.back();
    rows_.pop_back();
  }
  rowsScroll_->setGeometry(0, G::rowsTop(), G::gridWidth(frames), G::rowsHeight(static_cast<int>(state.rows.size())));
}

// Thumbnails are direct children of the content, so their geometry and the mapped point share
// coordinates. A point in the 6-wide gap between two of them gives null.
GridThumb* FrameGrid::thumbAt(QPoint global) const {
  const QPoint at = content_->mapFromGlobal(global);
  for (GridThumb* thumb : thumbs_) {
    if (thumb->geometry().contains(at)) return thumb;
  }
  return nullptr;
}

void FrameGrid::beginDrag(int from, QPoint global) {
  if (from < 0 || from >= static_cast<int>(thumbs_.size())) return;
  dragFrom_ = from;
  // The picture comes first because it sizes the ghost, and the move below centres it by that
  // size: 33 left of and 42 above the pointer.
  ghost_->setPicture(thumbs_[static_cast<std::size_t>(from)]->grab());
  ghost_->move(content_->mapFromGlobal(global) - QPoint(ghost_->width() / 2, ghost_->height() / 2));
  ghost_->show();
  ghost_->raise();
}

void FrameGrid::dragTo(QPoint global) {
  if (!dragFrom_) return;
  ghost_->move(content_->mapFromGlobal(global) - QPoint(ghost_->width() / 2, ghost_->height() / 2));
  GridThumb* under = thumbAt(global);
  // At most one thumbnail is marked; over a gap or over the dragged frame itself, the marks are
  // cleared.
  for (GridThumb* thumb : thumbs_) thumb->setDropTarget(thumb == under && thumb->index() != *dragFrom_);
}

void FrameGrid::endDrag(QPoint global) {
  if (!dragFrom_) return;
  const int from = *dragFrom_;
  // The drag is closed and its marks removed before moveFrame runs, so whatever that action sets
  // off finds no drag in progress.
  dragFrom_.reset();
  ghost_->hide();
  for (GridThumb* thumb : thumbs_) thumb->setDropTarget(false);
  // The target is looked up at the release point, not taken from the last marked thumbnail.
  GridThumb* under = thumbAt(global);
  // A thumbnail refuses its own frame.
  if (under != nullptr && under->index() != from) runAction(state_.actions.moveFrame, from, under->index());
}

}  // namespace quorvel
