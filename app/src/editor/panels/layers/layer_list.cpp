/*
 * Shows a long list through a small pool of row widgets and runs the drags that start on them. New
 * rows, a resize and a scroll step all end in place, which maps the scroll offset to row indices
 * and gives each pooled widget its view, drop mark and dimming. A drag goes through dragStarted,
 * dragMoved and dragEnded; its state lives in drag_, while the hovered target is kept apart in
 * dropTarget_ and dropPosition_. Changes to that target go through setDrop, apart from setRows
 * clearing one that has left the rows.
 */
#include "app/src/editor/panels/layers/layer_list.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_drag_card.h"

namespace quorvel {

namespace {

constexpr int kScrollBarWidth = 8;

}  // namespace

// State of one drag, present only between dragStarted and dragEnded. The card is held weakly
// because the window, as its parent, may delete it first.
struct LayerList::Drag {
  std::vector<LayerNodePtr> nodes;
  LayerNodePtr source;  // the pressed row's node, drawn dimmed
  QPoint grab;          // where the row was grabbed, kept by the card
  QPointer<LayerDragCard> card;
};

LayerList::LayerList(int extent, int visibleRows, bool compact, QWidget* parent)
    : QWidget(parent), extent_(extent), visibleRows_(std::max(1, visibleRows)), compact_(compact) {
  setObjectName(QStringLiteral("layer-list"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  viewport_ = new QWidget(this);
  viewport_->setObjectName(QStringLiteral("layer-list-viewport"));
  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->setObjectName(QStringLiteral("layer-list-scroll"));
  // The scroll bar counts pixels, so one step is one row and a page is the visible rows.
  scrollBar_->setSingleStep(extent_);
  scrollBar_->setPageStep(extent_ * visibleRows_);
  scrollBar_->hide();
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { place(); });
  // One more row than fits, so a list scrolled part-way still shows rows at both edges.
  for (int i = 0; i <= visibleRows_; ++i) {
    auto* row = new LayerRow(compact_, *this, viewport_);
    row->hide();
    pool_.push_back(row);
  }
  setFixedHeight(extent_);
}

LayerList::~LayerList() {
  // The card is a child of the window, not of this list, so it would outlive the list if it were
  // not deleted here.
  if (drag_ && drag_->card) delete drag_->card;
}

LayerDragCard* LayerList::dragCard() const { return drag_ ? drag_->card.data() : nullptr; }

// At least 1, so an empty list still keeps the height of one row.
int LayerList::shownRows() const { return std::clamp(static_cast<int>(rows_.size()), 1, visibleRows_); }

QSize LayerList::sizeHint() const { return {200, shownRows() * extent_}; }
QSize LayerList::minimumSizeHint() const { return {44, extent_}; }

void LayerList::setRows(std::vector<LayerRowView> rows) {
  rows_ = std::move(rows);
  // A drop target that left the rows is no target any more.
  if (dropTarget_ && std::none_of(rows_.begin(), rows_.end(), [&](const LayerRowView& r) { return r.node == dropTarget_; })) {
    dropTarget_ = nullptr;
    dropPosition_.reset();
  }
  const int total = static_cast<int>(rows_.size());
  const bool scrolls = total > visibleRows_;
  // The range is the hidden height in pixels: 12 rows with 8 visible and an extent of 50 give 0 to
  // 200. rows_ is already replaced here, so if the bar clamps its value and triggers place, the
  // new rows are used.
  scrollBar_->setRange(0, std::max(0, (total - visibleRows_) * extent_));
  scrollBar_->setVisible(scrolls);
  setFixedHeight(shownRows() * extent_);
  // Called directly because setFixedHeight causes no resize when the height stays the same, and
  // the rows must be placed again anyway.
  resizeEvent(nullptr);
}

void LayerList::resizeEvent(QResizeEvent*) {
  // isVisible is false while a parent is still hidden, so the row count is tested as well to
  // reserve the bar's width.
  const bool scrolls = scrollBar_->isVisible() || static_cast<int>(rows_.size()) > visibleRows_;
  const int barWidth = scrolls ? kScrollBarWidth : 0;
  viewport_->setGeometry(0, 0, std::max(0, width() - barWidth - (scrolls ? 4 : 0)), height());
  scrollBar_->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
  place();
}

void LayerList::wheelEvent(QWheelEvent* event) {
  if (scrollBar_->isVisible()) {
    QCoreApplication::sendEvent(scrollBar_, event);
  } else {
    event->ignore();
  }
}

void LayerList::place() {
  const int offset = scrollBar_->value();
  // With an extent of 50, an offset of 120 gives first = 2 and shift = 20: the first pooled widget
  // shows row 2 at y = -20, its top cut off by the viewport.
  const int first = offset / extent_;
  const int shift = offset % extent_;
  const int width = viewport_->width();
  for (int k = 0; k < static_cast<int>(pool_.size()); ++k) {
    LayerRow* row = pool_[static_cast<std::size_t>(k)];
    const int index = first + k;
    if (index >= static_cast<int>(rows_.size())) {
      row->hide();
      continue;
    }
    const LayerRowView& view = rows_[static_cast<std::size_t>(index)];
    const QRect where(0, k * extent_ - shift, width, LayerRow::kHeight);
    if (row->geometry() != where) row->setGeometry(where);
    const std::optional<LayerDrop> drop = view.node == dropTarget_ ? dropPosition_ : std::nullopt;
    const bool dimmed = drag_ && drag_->source == view.node;
    // Counts only the rows for which present reports a change.
    if (row->present(view, drop, dimmed)) ++repaints_;
    // isHidden tells whether this widget itself was hidden, so the test also works before the list
    // is on screen.
    if (row->isHidden()) row->show();
  }
}

LayerRow* LayerList::rowOf(const LayerNodePtr& node) const {
  for (LayerRow* row : pool_) {
    if (row->isVisible() && row->view().node == node) return row;
  }
  return nullptr;
}

// Inverts the mapping of place: with an extent of 50 and an offset of 120, y = 45 becomes 165,
// which is row 3 at height 15. Points outside the list or below the last row give nothing.
std::optional<std::pair<int, double>> LayerList::rowAt(QPoint local) const {
  if (local.y() < 0 || local.y() >= height() || local.x() < 0 || local.x() >= width()) return std::nullopt;
  const int y = local.y() + scrollBar_->value();
  const int index = y / extent_;
  if (index >= static_cast<int>(rows_.size())) return std::nullopt;
  return std::make_pair(index, double(y - index * extent_));
}

void LayerList::setDrop(const LayerNodePtr& target, std::optional<LayerDrop> position) {
  if (target == dropTarget_ && position == dropPosition_) return;
  dropTarget_ = target;
  dropPosition_ = position;
  place();
}

void LayerList::dragStarted(LayerRow& row, QPoint grab, QPoint global) {
  EditorScope* scope = EditorScope::find(this);
  if (!scope || !row.view().node) return;
  auto drag = std::make_unique<Drag>();
  drag->source = row.view().node;
  drag->nodes = draggedNodes(scope->controller(), drag->source);
  drag->grab = grab;
  const QString text = drag->nodes.size() == 1 ? row.view().name
                                                 : QString::number(drag->nodes.size()) + QStringLiteral(" lớp");
  drag->card = new LayerDragCard(text, window());
  // Must be stored before dragMoved, which returns at once when there is no drag.
  drag_ = std::move(drag);
  dragMoved(global);
  // setDrop skips place when the target has not changed, so this call makes sure the source row is
  // dimmed.
  place();
}

void LayerList::dragMoved(QPoint global) {
  if (!drag_) return;
  const QPoint topLeft = global - drag_->grab;
  if (drag_->card) drag_->card->moveCardTo(topLeft);
  // The probe lies on the card's left edge, kProbeY below its top, and not under the pointer
  // itself.
  const QPoint probe = mapFromGlobal(topLeft + QPoint(0, LayerDragCard::kProbeY));
  const auto hit = rowAt(probe);
  if (!hit) return setDrop(nullptr, std::nullopt);
  const LayerRowView& view = rows_[static_cast<std::size_t>(hit->first)];
  // A row never takes a drag that carries its own node.
  if (std::find(drag_->nodes.begin(), drag_->nodes.end(), view.node) != drag_->nodes.end()) {
    return setDrop(nullptr, std::nullopt);
  }
  setDrop(view.node, dropZone(hit->second, extent_, view.group));
}

void LayerList::dragEnded(QPoint global, bool dropped) {
  if (!drag_) return;
  // The target is worked out again at the release point, so the drop does not rely on the last
  // move.
  if (dropped) dragMoved(global);
  // Emptying drag_ first makes dragging() false and lets the place below undim the source row,
  // while the nodes live on in the local for the drop.
  std::unique_ptr<Drag> drag = std::move(drag_);
  if (drag->card) delete drag->card;
  // Target and position are copied before setDrop clears them.
  const LayerNodePtr target = dropTarget_;
  const LayerDrop position = dropPosition_.value_or(LayerDrop::above);
  setDrop(nullptr, std::nullopt);
  place();
  if (!dropped || !target) return;
  EditorScope* scope = EditorScope::find(this);
  if (!scope) return;
  EditorController& controller = scope->controller();
  try {
    // An exception from the drop is shown as a notice and does not escape into event handling.
    acceptDrop(controller, drag->nodes, target, position);
  } catch (const std::exception& error) {
    controller.showNotice(QString::fromUtf8(error.what()));
  }
}

}  // namespace quorvel
