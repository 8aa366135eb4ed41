#include "app/src/screens/gallery/project_grid.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "app/src/screens/gallery/gallery_listing.h"
#include "app/src/screens/gallery/project_card.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {
constexpr int kCardWidthHint = 300;
}  // namespace

ProjectGrid::ProjectGrid(ColumnsFor columnsFor, ThumbnailImages& images, QWidget* parent)
    : QWidget(parent), columnsFor_(std::move(columnsFor)), images_(images) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  // Hidden, so Tab never stops on it; a focus policy, so the chain can be ordered from it.
  chainStart_ = new QWidget(this);
  chainStart_->setFocusPolicy(Qt::TabFocus);
  chainStart_->hide();
}

ProjectGrid::~ProjectGrid() = default;

std::vector<std::pair<int, int>> ProjectGrid::columnSpans(int width, int columns) {
  columns = std::max(1, columns);
  const qint64 space = std::max(0, width - (columns - 1) * kGap);
  // The exact edge k × space / columns, rounded half up.
  const auto edge = [&](int k) { return static_cast<int>((2 * k * space + columns) / (2 * columns)); };
  std::vector<std::pair<int, int>> spans;
  spans.reserve(columns);
  for (int c = 0; c < columns; ++c) spans.emplace_back(edge(c) + c * kGap, edge(c + 1) - edge(c));
  return spans;
}

void ProjectGrid::setProjects(std::vector<ProjectSummary> projects, const QDateTime& now, OpenProject onOpen) {
  projects_ = std::move(projects);
  now_ = now;
  onOpen_ = std::move(onOpen);
  std::map<int, ProjectCard*> kept;
  if (!made_.empty()) {
    QHash<QString, int> indexOf;
    indexOf.reserve(static_cast<qsizetype>(projects_.size()));
    for (int i = 0; i < count(); ++i) indexOf.insert(projects_[i].id(), i);
    for (const auto& [index, card] : made_) {
      const auto found = indexOf.constFind(card->projectId());
      if (found != indexOf.cend() && !kept.contains(*found)) {
        kept.emplace(*found, card);
      } else {
        release(card);
      }
    }
  }
  made_ = std::move(kept);
  chainStale_ = true;
  // The cards' indexes now mean other projects.
  heldTop_.reset();
  topCard_.reset();
  // The meta lines are relative to the new time, the taps open through the new action.
  for (const auto& [index, card] : made_) bind(card, index);
  layoutCards();
  updateGeometry();
}

std::vector<ProjectCard*> ProjectGrid::cards() const {
  std::vector<ProjectCard*> cards;
  cards.reserve(made_.size());
  for (const auto& [index, card] : made_) cards.push_back(card);
  return cards;
}

ProjectCard* ProjectGrid::cardOf(const QString& projectId) const {
  for (const auto& [index, card] : made_) {
    if (card->projectId() == projectId) return card;
  }
  return nullptr;
}

QRect ProjectGrid::cellRect(int index) const {
  const auto [left, width] = columnSpans(this->width(), columns_)[static_cast<size_t>(index % columns_)];
  return QRect(left, (index / columns_) * (rowHeight() + kGap), width, rowHeight());
}

QSize ProjectGrid::sizeHint() const {
  const int rows = rowCount();
  const int height = rows > 0 ? rows * rowHeight() + (rows - 1) * kGap : 0;
  return QSize(columns_ * kCardWidthHint + (columns_ - 1) * kGap, height);
}

void ProjectGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutCards();
}

void ProjectGrid::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  layoutCards();
}

void ProjectGrid::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  watchAncestors();
  watchScroll();
  layoutCards();
}

bool ProjectGrid::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isAncestorOf(this)) {
    layoutCards();
  }
  return QWidget::eventFilter(watched, event);
}

bool ProjectGrid::focusNextPrevChild(bool next) {
  // The neighbour of the focused card is made, and so follows it in the focus chain, before the focus
  // moves on as it always does (the scroll areas around bring it into view).
  if (const int at = indexOfFocus(); at >= 0) layoutCards(at + (next ? 1 : -1));
  return QWidget::focusNextPrevChild(next);
}

void ProjectGrid::watchAncestors() {
  for (const QPointer<QWidget>& old : watched_) {
    if (old) old->removeEventFilter(this);
  }
  watched_.clear();
  for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
    up->installEventFilter(this);
    watched_.emplace_back(up);
    if (up->isWindow()) break;
  }
}

QRect ProjectGrid::visibleArea() const {
  // A grid that was hidden or has just had its list may not have its height yet: its rows are counted
  // where they will lie once the layout gives it.
  QRect area(0, 0, width(), std::max(height(), sizeHint().height()));
  for (QWidget* up = parentWidget(); up && !area.isEmpty(); up = up->parentWidget()) {
    area &= QRect(mapFrom(up, QPoint(0, 0)), up->size());
    if (up->isWindow()) break;
  }
  return area;
}

std::optional<ProjectGrid::TopCard> ProjectGrid::topCardInView() const {
  const int rows = rowCount();
  const int step = rowHeight() + kGap;
  if (!isVisible() || rows == 0 || step <= kGap) return std::nullopt;
  const QRect area = visibleArea();
  if (area.isEmpty() || area.top() <= 0) return std::nullopt;
  const int row = std::min((area.top() + step - 1) / step, rows - 1);
  return TopCard{row * columns_, area.top() - row * step};
}

QScrollArea* ProjectGrid::scrollArea() const {
  for (QWidget* up = parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(up);
    if (area && area->widget() && area->widget()->isAncestorOf(this)) return area;
  }
  return nullptr;
}

void ProjectGrid::watchScroll() {
  QScrollArea* area = scrollArea();
  QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
  if (bar == scrollBar_) return;
  for (const QMetaObject::Connection& watch : scrollWatch_) disconnect(watch);
  scrollWatch_.clear();
  scrollBar_ = bar;
  heldValue_.reset();
  if (!bar) return;
  // The area scrolls its content before these run, so the view is where the bar says.
  scrollWatch_.push_back(connect(bar, &QScrollBar::valueChanged, this, [this, bar] {
    if (keeping_ || bar != scrollBar_) return;
    heldTop_.reset();
    topCard_ = topCardInView();
  }));
  // The range follows the new height a layout pass or two after the columns change; the held card is put
  // back in place before the area bounds the old scroll value to the new range.
  scrollWatch_.push_back(connect(bar, &QScrollBar::rangeChanged, this, [this, bar] {
    if (heldTop_ && bar == scrollBar_) keepTopCard();
  }));
}

void ProjectGrid::keepTopCard() {
  watchScroll();
  if (!scrollBar_ || heldTop_->index >= count()) {
    heldTop_.reset();
    return;
  }
  QScrollBar* bar = scrollBar_;
  if (heldValue_ && bar->value() != *heldValue_) {
    // Scrolled by something else since (the area's own scroll comes before its signal): it stays.
    heldTop_.reset();
    topCard_ = topCardInView();
    return;
  }
  QScrollArea* area = scrollArea();
  QWidget* content = area->widget();
  const int cardTop = mapTo(content, cellRect(heldTop_->index).topLeft()).y();
  const int viewTop = content->mapFrom(area->viewport(), QPoint(0, 0)).y();
  const int target = std::clamp(bar->value() + cardTop + heldTop_->below - viewTop, bar->minimum(), bar->maximum());
  heldValue_ = target;
  if (target != bar->value()) {
    const QScopedValueRollback<bool> keeping(keeping_, true);
    bar->setValue(target);
  }
}

int ProjectGrid::rowHeight() const {
  if (!made_.empty()) return made_.begin()->second->sizeHint().height();
  return spare_.empty() ? 0 : spare_.front()->sizeHint().height();
}

int ProjectGrid::rowCount() const { return (count() + columns_ - 1) / columns_; }

int ProjectGrid::indexOfFocus() const {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !isAncestorOf(focus)) return -1;
  for (const auto& [index, card] : made_) {
    if (card->isAncestorOf(focus)) return index;
  }
  return -1;
}

void ProjectGrid::bind(ProjectCard* card, int index) {
  const ProjectSummary& project = projects_[static_cast<size_t>(index)];
  card->setProject(project, projectMeta(project, now_), [onOpen = onOpen_, project] { onOpen(project); });
}

void ProjectGrid::release(ProjectCard* card) {
  // A hidden card answers to no project's key.
  card->setObjectName(QString());
  spare_.push_back(card);
}

ProjectCard* ProjectGrid::takeSpare() {
  if (spare_.empty()) return new ProjectCard(images_, this);
  ProjectCard* card = spare_.back();
  spare_.pop_back();
  return card;
}

void ProjectGrid::layoutCards(int keep) {
  if (laying_) return;
  const QScopedValueRollback<bool> laying(laying_, true);
  const int n = count();
  const int columns = std::max(1, columnsFor_(width()));
  if (columns != columns_) {
    // The card last scrolled to the top, under the old columns; a change while one is held keeps that.
    if (!heldTop_ && topCard_) {
      heldTop_ = topCard_;
      heldValue_.reset();
    }
    columns_ = columns;
    updateGeometry();
  }
  if (heldTop_) keepTopCard();
  std::vector<int> wanted;
  if (n > 0) {
    wanted = {0, n - 1, indexOfFocus(), keep};
    // The first card is made before the others, so that the rows' height is known.
    if (!made_.contains(0)) {
      ProjectCard* first = takeSpare();
      bind(first, 0);
      made_.emplace(0, first);
    }
    const int step = rowHeight() + kGap;
    QRect area = visibleArea();
    // A grid shown again after a search hid it has no place yet: the first screenful is made.
    if (area.isEmpty() && isVisible()) area = QRect(0, 0, width(), window()->height());
    if (!area.isEmpty()) {
      const int firstRow = std::max(0, area.top() / step - kSpareRows);
      const int lastRow = std::min(rowCount() - 1, area.bottom() / step + kSpareRows);
      for (int i = firstRow * columns_; i < std::min(n, (lastRow + 1) * columns_); ++i) wanted.push_back(i);
    }
    std::erase_if(wanted, [n](int index) { return index < 0 || index >= n; });
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  }

  bool changed = false;
  for (auto it = made_.begin(); it != made_.end();) {
    if (std::binary_search(wanted.begin(), wanted.end(), it->first)) {
      ++it;
      continue;
    }
    release(it->second);
    it = made_.erase(it);
    changed = true;
  }
  for (const int index : wanted) {
    if (made_.contains(index)) continue;
    ProjectCard* card = takeSpare();
    bind(card, index);
    made_.emplace(index, card);
    changed = true;
  }
  for (const auto& [index, card] : made_) {
    card->setGeometry(cellRect(index));
    if (card->isHidden()) card->show();
  }
  for (ProjectCard* card : spare_) {
    if (!card->isHidden()) card->hide();
  }
  if (!changed && !chainStale_) return;
  chainStale_ = false;
  // Tab goes through the cards in list order, from the place the grid holds in the focus chain.
  QWidget* previous = chainStart_;
  for (const auto& [index, card] : made_) {
    if (QWidget* stop = card->tapArea()) {
      QWidget::setTabOrder(previous, stop);
      previous = stop;
    }
  }
}

}  // namespace quorvel
