/*
 * Builds and swaps the navigation around a page body as the window's layout changes. Show events,
 * resizes, media-query changes and most setters meet in relayout(), which rebuilds the navigation
 * when the layout or its content has changed, places it beside or below the body, and announces
 * new body room. QvScaffoldParts makes the bar, rail or sidebar out of tap areas with a painted
 * NavBody, and records each in navCells_ with a test for being selected. A tap goes to select(),
 * which only reports the id; the highlight moves when the owner answers with setActiveId().
 */
#include "design/src/widgets/qv_adaptive_scaffold.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_logo.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_tap_area.h"

namespace {

// The entry with this id opens the menu instead of reporting a selection, so the id never reaches
// onSelect; it only names the tap area "nav-__more".
const QString kMoreId = QStringLiteral("__more");
const QString kNavigationLabel = QStringLiteral("Điều hướng chính");
// Either way the bar holds at most five cells: five destinations, or four and the "more" cell.
constexpr int kBarCellsWithoutMore = 5;
constexpr int kBarCellsBeforeMore = 4;
constexpr double kItemRadius = 8;

// The look of one navigation entry.
enum class NavMode { barCell, plainRail, labelledRail, sidebarRow, sidebarSmallRow };

QvTextStyle smallLabel() { return QvType::sans().withSize(11).withWeight(500); }

int railWidth(NavMode mode) {
  return mode == NavMode::plainRail ? QvAdaptiveScaffold::kPlainRailWidth : QvAdaptiveScaffold::kLabelledRailWidth;
}

// The icon painter draws from the origin, so the painter is moved to the icon's corner first; save
// and restore keep that shift from reaching the label drawn next.
void paintIcon(QPainter& painter, const QvIconDataPtr& icon, const QPointF& topLeft, double size, const QColor& color) {
  if (!icon) return;
  painter.save();
  painter.translate(topLeft);
  QvIconPainter(icon, color, icon->strokeWidth()).paint(painter, {size, size});
  painter.restore();
}

// The painted content of a bar cell, rail item or sidebar row.
class NavBody : public QWidget {
 public:
  // Rail bodies get a fixed size 12 px narrower than their rail: 56 - 12 = 44 for the plain one,
  // 76 - 12 = 64 for the labelled one. Bar cells take what the bar gives them, and sidebar rows
  // fix only their height.
  NavBody(NavMode mode, QvTapArea* area, QvNavItem item, std::function<bool()> selected)
      : mode_(mode), area_(area), item_(std::move(item)), selected_(std::move(selected)) {
    setAttribute(Qt::WA_TranslucentBackground);
    switch (mode_) {
      case NavMode::barCell: setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); break;
      case NavMode::plainRail: setFixedSize(railWidth(mode_) - 12, 44); break;
      case NavMode::labelledRail: setFixedSize(railWidth(mode_) - 12, 60); break;
      case NavMode::sidebarRow:
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(44);
        break;
      case NavMode::sidebarSmallRow:
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(40);
        break;
    }
  }

  // The fixed sizes set in the constructor are already in effect here, so rails return size() and
  // rows height(). The width of 100 is only nominal, since rows expand to the column.
  QSize sizeHint() const override {
    if (mode_ == NavMode::barCell) return {64, 64};
    if (mode_ == NavMode::sidebarRow || mode_ == NavMode::sidebarSmallRow) return {100, height()};
    return size();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The selection is asked anew at each paint rather than stored, so a change of active id needs
    // only a repaint, which syncSelection() requests.
    const bool selected = selected_();
    // A selected entry keeps the accent tint whatever the pointer does; the interaction colours
    // only entries that are not selected.
    const QColor fill = selected ? QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha)
                                 : qvStateColor(Qt::transparent, area_->interaction());
    const QColor ink(selected ? QvColors::accent : QvColors::text);
    // Bar cells and rail items show the "more" drawing for an item without an icon.
    const QvIconDataPtr icon = item_.icon ? item_.icon : QvIcons::more();
    QPainter painter(this);
    switch (mode_) {
      case NavMode::barCell: {
        const double line = smallLabel().lineHeightPx();
        // Pill (30), gap (4) and label line are centred as one block. With a 14 px line in a 64 px
        // cell, the top is (64 - 48) / 2 = 8, the pill ends at 38 and the label starts at 42.
        const double top = (height() - (30 + 4 + line)) / 2.0;
        const QRectF pill((width() - 56) / 2.0, top, 56, 30);
        QvPainting::roundedBox(painter, pill, 9999, fill);
        paintIcon(painter, icon, QPointF(pill.center().x() - 11, pill.center().y() - 11), 22, ink);
        QvText::draw(painter, QRectF(0, pill.bottom() + 4, width(), line), item_.label, smallLabel(), ink, QvTextOptions::oneLine(Qt::AlignHCenter));
        break;
      }
      case NavMode::plainRail:
        QvPainting::roundedBox(painter, rect(), kItemRadius, fill);
        paintIcon(painter, icon, QPointF((width() - 22) / 2.0, (height() - 22) / 2.0), 22, ink);
        break;
      case NavMode::labelledRail: {
        QvPainting::roundedBox(painter, rect(), kItemRadius, fill);
        const double line = smallLabel().lineHeightPx();
        const double top = (height() - (22 + 4 + line)) / 2.0;
        paintIcon(painter, icon, QPointF((width() - 22) / 2.0, top), 22, ink);
        // The offset of 26 is the 22 px icon plus the 4 px gap, matching the block height used for
        // top.
        QvText::draw(painter, QRectF(2, top + 26, width() - 4, line), item_.label, smallLabel(), ink, QvTextOptions::oneLine(Qt::AlignHCenter));
        break;
      }
      case NavMode::sidebarRow:
      case NavMode::sidebarSmallRow: {
        QvPainting::roundedBox(painter, rect(), kItemRadius, fill);
        // The label starts at 12, or at 12 + 20 + 12 = 44 after an icon, and ends 12 px before the
        // right edge. In a 203 px row with an icon it has 203 - 12 - 44 = 147 px; the lower bound
        // of 0 covers rows too narrow for any text.
        double x = 12;
        if (item_.icon) {
          paintIcon(painter, item_.icon, QPointF(x, (height() - 20) / 2.0), 20, ink);
          x += 20 + 12;
        }
        const QvTextStyle style = mode_ == NavMode::sidebarRow ? QvType::sans().withSize(15).withWeight(500)
                                                               : QvType::sans().withSize(14).withWeight(400);
        QvText::draw(painter, QRectF(x, 0, std::max(0.0, width() - 12 - x), height()), item_.label, style, ink, QvTextOptions::oneLine(Qt::AlignLeft));
        break;
      }
    }
  }

 private:
  NavMode mode_;
  QvTapArea* area_;
  QvNavItem item_;
  std::function<bool()> selected_;
};

// A navigation part's frame: `popup` fill and a 1 px `divider` line inside one edge.
class NavFrame : public QWidget {
 public:
  enum class Edge { top, right };
  explicit NavFrame(Edge edge) : edge_(edge) { setAccessibleName(kNavigationLabel); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QvColors::popup));
    // The line is painted over the fill, inside the frame's own rectangle, so the rails and the
    // sidebar leave one extra pixel of margin on the right for it.
    const QRect line = edge_ == Edge::top ? QRect(0, 0, width(), 1) : QRect(width() - 1, 0, 1, height());
    painter.fillRect(line, QColor(QvColors::divider));
  }

 private:
  Edge edge_;
};

// The bottom bar lays its cells out in equal shares of its width.
class BottomBar : public NavFrame {
 public:
  BottomBar() : NavFrame(Edge::top) {}
  // Cells get their geometry only in resizeEvent(), so they must be added before the bar is given
  // its size; a cell added later would stay unplaced until the next resize.
  void addCell(QvTapArea* cell) {
    cell->setParent(this);
    cells_.push_back(cell);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (cells_.empty()) return;
    const int n = static_cast<int>(cells_.size());
    const int cellHeight = QvAdaptiveScaffold::kBottomBarHeight;  // the safe-area inset below stays empty
    for (int i = 0; i < n; ++i) {
      // Both edges are computed from the full width, so neighbours share an edge and the rounding
      // never leaves a gap. For 392 px and five cells the edges are 0, 78, 156, 235, 313 and 392,
      // giving widths of 78 or 79.
      const int left = width() * i / n;
      const int right = width() * (i + 1) / n;
      cells_[static_cast<size_t>(i)]->setGeometry(left, 0, right - left, cellHeight);
    }
  }

 private:
  std::vector<QvTapArea*> cells_;
};

// Returns the scroll area and hands back, through column, the layout of its content; callers put
// the scroll area in their frame and then fill the column.
QScrollArea* scrollingColumn(QWidget* frame, QVBoxLayout** column) {
  // Scrolls by wheel and touch; no stock scroll bar in the painted navigation.
  auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff, frame);
  scroll->setAttribute(Qt::WA_TranslucentBackground);
  auto* content = new QWidget;
  content->setAttribute(Qt::WA_TranslucentBackground);
  *column = new QVBoxLayout(content);
  (*column)->setSpacing(0);
  scroll->setContent(content);  // the frame's fill shows through
  return scroll;
}

}  // namespace

// Builds the navigation parts; a friend of the scaffold, so the parts reach its selection logic.
class QvScaffoldParts {
 public:
  // The builder lives only for the duration of rebuildNavigation(), so the handlers it installs
  // must capture the scaffold and never this object.
  explicit QvScaffoldParts(QvAdaptiveScaffold* scaffold) : s_(scaffold) {}

  // Makes one entry. The same selected test serves three users: the painted body, the tap area's
  // initial state, and navCells_, through which syncSelection() refreshes both later.
  QvTapArea* cell(NavMode mode, const QvNavItem& item, std::function<void(QvTapArea*)> onTap, std::function<bool()> selected) {
    auto* area = new QvTapArea;
    area->setObjectName(QStringLiteral("nav-") + item.id);
    area->setBorderRadius(kItemRadius);
    area->setSemanticLabel(item.label);
    switch (mode) {
      case NavMode::barCell: area->setMinSize({0, 64}); break;
      case NavMode::plainRail:
        area->setMinSize({44, 44});
        // The plain rail paints no label, so the tooltip is where a pointer user can read it.
        area->setTooltip(item.label);
        break;
      case NavMode::labelledRail: area->setMinSize({44, 44}); break;
      case NavMode::sidebarRow:
      case NavMode::sidebarSmallRow:
        // The small row's body is 40 px high, yet its tap area keeps a 44 px minimum like the
        // other rows.
        area->setMinSize({0, 44});
        area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        break;
    }
    area->setContent(new NavBody(mode, area, item, selected));
    area->setSelected(selected());
    // The handler is stored in the area it refers to, so it holds a guarded pointer and does
    // nothing once the area is gone.
    QPointer<QvTapArea> guard(area);
    area->setOnTap([guard, onTap] {
      if (guard) onTap(guard);
    });
    // The test is moved away here, so this has to stay after the body's copy and the call for the
    // initial state.
    s_->navCells_.push_back({area, std::move(selected)});
    return area;
  }

  QvTapArea* destination(NavMode mode, const QvNavItem& item) {
    QPointer<QvAdaptiveScaffold> scaffold(s_);
    // The id is copied because the handlers outlive the item reference. The test compares it with
    // the scaffold's current activeId_, which is why a new active id needs no rebuild.
    const QString id = item.id;
    return cell(mode, item, [scaffold, id](QvTapArea*) { if (scaffold) scaffold->select(id); },
                [scaffold, id] { return scaffold && scaffold->activeId_ == id; });
  }

  // The entries are copied into the handler when the part is built. The tap area itself is passed
  // on as the anchor, so the menu opens at the cell that was tapped.
  QvTapArea* more(NavMode mode, const QvNavItem& item, std::vector<QvNavItem> entries) {
    QPointer<QvAdaptiveScaffold> scaffold(s_);
    return cell(mode, item,
                [scaffold, entries](QvTapArea* anchor) { if (scaffold) scaffold->openOverflow(anchor, entries); },
                [scaffold] { return scaffold && scaffold->overflowActive(); });
  }

  // Items and bottom items share the bar in that order. With four items, one bottom item and two
  // section items, the four items get cells and the "more" menu lists the bottom item followed by
  // the two section items.
  QWidget* bottomBar() {
    auto* bar = new BottomBar;
    std::vector<QvNavItem> cells = s_->config_.items;
    cells.insert(cells.end(), s_->config_.bottomItems.begin(), s_->config_.bottomItems.end());
    const std::vector<QvNavItem> overflow = s_->menuItems();
    if (overflow.empty()) {
      for (size_t i = 0; i < cells.size() && i < kBarCellsWithoutMore; ++i) bar->addCell(destination(NavMode::barCell, cells[i]));
    } else {
      for (size_t i = 0; i < cells.size() && i < kBarCellsBeforeMore; ++i) bar->addCell(destination(NavMode::barCell, cells[i]));
      std::vector<QvNavItem> entries;
      // The size test keeps begin() + 4 within the vector when there are fewer than four cells.
      if (cells.size() > kBarCellsBeforeMore) entries.assign(cells.begin() + kBarCellsBeforeMore, cells.end());
      entries.insert(entries.end(), overflow.begin(), overflow.end());
      bar->addCell(more(NavMode::barCell, {kMoreId, QStringLiteral("Thêm"), QvIcons::more()}, entries));
    }
    return bar;
  }

  QWidget* rail(NavMode mode) {
    auto* frame = new NavFrame(NavFrame::Edge::right);
    auto* outer = new QVBoxLayout(frame);
    outer->setContentsMargins(0, 0, 1, 0);  // keeps clear of the divider line
    QVBoxLayout* column = nullptr;
    outer->addWidget(scrollingColumn(frame, &column));
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(18);
    column->addWidget(new QvLogo(24), 0, Qt::AlignHCenter);
    column->addSpacing(18);
    // Each item carries 3 px above and below, so neighbouring items are 6 px apart.
    const auto addItem = [&](QvTapArea* area) {
      column->addSpacing(3);
      column->addWidget(area, 0, Qt::AlignHCenter);
      column->addSpacing(3);
    };
    for (const QvNavItem& item : s_->config_.items) addItem(destination(mode, item));
    const std::vector<QvNavItem> overflow = s_->menuItems();
    if (!overflow.empty()) {
      // The section title names this entry when there is one. On the plain rail that text shows as
      // the tooltip, on the labelled rail under the icon.
      addItem(more(mode, {kMoreId, s_->config_.sectionTitle.value_or(QStringLiteral("Thêm")), QvIcons::gameTools()}, overflow));
    }
    // The stretch pushes the bottom items and the footer to the foot of the rail while there is
    // spare height.
    column->addStretch(1);
    for (const QvNavItem& item : s_->config_.bottomItems) addItem(destination(mode, item));
    if (s_->railFooter_) {
      column->addSpacing(12);
      column->addWidget(s_->railFooter_, 0, Qt::AlignHCenter);
      // rebuildNavigation() hides both footers before a part is built, and a widget hidden
      // explicitly stays hidden in a new parent, so it has to be shown again.
      s_->railFooter_->show();
      column->addSpacing(12);
    }
    column->addSpacing(8);
    frame->setFixedWidth(railWidth(mode));
    return frame;
  }

  QWidget* sidebar() {
    auto* frame = new NavFrame(NavFrame::Edge::right);
    auto* outer = new QVBoxLayout(frame);
    // The extra pixel on the right keeps the rows off the divider line: 232 - 14 - 15 leaves 203
    // px for them.
    outer->setContentsMargins(14, 20, 14 + 1, 20);
    QVBoxLayout* column = nullptr;
    outer->addWidget(scrollingColumn(frame, &column));
    column->setContentsMargins(0, 0, 0, 0);
    auto* logoHolder = new QWidget;
    auto* logoRow = new QHBoxLayout(logoHolder);
    logoRow->setContentsMargins(8, 4, 8, 20);
    logoRow->addWidget(new QvLogo(28, true, 17));
    logoRow->addStretch(1);
    column->addWidget(logoHolder);
    const auto addRow = [&](QvTapArea* row) {
      column->addWidget(row);
      column->addSpacing(2);
    };
    for (const QvNavItem& item : s_->config_.items) addRow(destination(NavMode::sidebarRow, item));
    // The heading depends on the section having items; a title alone shows nothing here. Extra
    // items follow the section as full-size rows.
    if (!s_->config_.sectionItems.empty()) {
      if (s_->config_.sectionTitle) {
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(12, 14, 12, 4);
        row->addWidget(new QvSectionLabel(*s_->config_.sectionTitle));
        column->addWidget(holder);
      }
      column->addSpacing(6);
      for (const QvNavItem& item : s_->config_.sectionItems) addRow(destination(NavMode::sidebarSmallRow, item));
    }
    for (const QvNavItem& item : s_->config_.extraItems) addRow(destination(NavMode::sidebarRow, item));
    column->addStretch(1);
    for (const QvNavItem& item : s_->config_.bottomItems) addRow(destination(NavMode::sidebarRow, item));
    if (s_->sidebarFooter_) {
      column->addWidget(s_->sidebarFooter_);
      s_->sidebarFooter_->show();
    }
    frame->setFixedWidth(QvAdaptiveScaffold::kSidebarWidth);
    return frame;
  }

 private:
  QvAdaptiveScaffold* s_;
};

// No navigation is built yet. navBuilt_ starts false, so the first relayout() builds it even when
// the layout equals the initial value of shownLayout_.
QvAdaptiveScaffold::QvAdaptiveScaffold(QvScaffoldConfig config, QString activeId, QWidget* parent)
    : QWidget(parent), config_(std::move(config)), activeId_(std::move(activeId)) {}

QvAdaptiveScaffold::~QvAdaptiveScaffold() = default;

// The compact layout takes no width because its navigation lies below the body; bottomBarHeight()
// accounts for that one.
int QvAdaptiveScaffold::navigationWidth(QvLayout layout) {
  switch (layout) {
    case QvLayout::compact: return 0;
    case QvLayout::medium: return kPlainRailWidth;
    case QvLayout::expanded: return kLabelledRailWidth;
    case QvLayout::large: return kSidebarWidth;
  }
  return 0;
}

int QvAdaptiveScaffold::bottomBarHeight(QvLayout layout) {
  // Desktop windows report no safe-area inset below the bar.
  return layout == QvLayout::compact ? kBottomBarHeight : 0;
}

void QvAdaptiveScaffold::setConfig(QvScaffoldConfig config) {
  config_ = std::move(config);
  // relayout() rebuilds by itself only on a change of layout, so clearing this flag is what makes
  // new items appear in the same layout.
  navBuilt_ = false;
  relayout();
}

void QvAdaptiveScaffold::setActiveId(const QString& activeId) {
  activeId_ = activeId;
  syncSelection();
}

void QvAdaptiveScaffold::setBody(QWidget* body) {
  // Setting the same body again must not delete it. A null body removes the current one and leaves
  // its room empty.
  if (body_ && body_ != body) body_->deleteLater();
  body_ = body;
  if (body_) {
    body_->setParent(this);
    body_->show();
  }
  relayout();
}

// The footer waits as a hidden child of the scaffold until sidebar() puts it in its column and
// shows it; in the other layouts it stays hidden.
void QvAdaptiveScaffold::setSidebarFooter(QWidget* footer) {
  if (sidebarFooter_) sidebarFooter_->deleteLater();
  sidebarFooter_ = footer;
  if (footer) footer->setParent(this);
  if (footer) footer->hide();
  navBuilt_ = false;
  relayout();
}

// Works like the sidebar footer, but both the plain and the labelled rail show it.
void QvAdaptiveScaffold::setRailFooter(QWidget* footer) {
  if (railFooter_) railFooter_->deleteLater();
  railFooter_ = footer;
  if (footer) footer->setParent(this);
  if (footer) footer->hide();
  navBuilt_ = false;
  relayout();
}

std::vector<QvNavItem> QvAdaptiveScaffold::menuItems() const {
  std::vector<QvNavItem> entries = config_.sectionItems;
  entries.insert(entries.end(), config_.extraItems.begin(), config_.extraItems.end());
  return entries;
}

// Lets the "more" entry appear selected while the active page is one of the section or extra
// items, which have no cell of their own outside the sidebar.
bool QvAdaptiveScaffold::overflowActive() const {
  for (const QvNavItem& item : menuItems()) {
    if (item.id == activeId_) return true;
  }
  return false;
}

// Subtracts the navigation from the window information: the medium layout takes 56 px off the
// width, the compact one 64 px off the height. The hinge is asked for with the body's top-left
// corner and size.
QvBodyInfo QvAdaptiveScaffold::bodyInfo() const {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const QvLayout layout = info.layout();
  const double navWidth = navigationWidth(layout);
  const QSizeF bodySize(std::max(0.0, info.size().width() - navWidth),
                        std::max(0.0, info.size().height() - bottomBarHeight(layout)));
  return {info, info.hingeIn(QPointF(navWidth, 0), bodySize)};
}

void QvAdaptiveScaffold::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (QvMediaQuery* source = QvMediaQuery::watch(this)) {
    // A widget can be shown many times; the unique connection keeps relayout() from running
    // several times per change.
    connect(source, &QvMediaQuery::changed, this, &QvAdaptiveScaffold::relayout, Qt::UniqueConnection);
  }
  relayout();
}

void QvAdaptiveScaffold::resizeEvent(QResizeEvent*) { relayout(); }

void QvAdaptiveScaffold::relayout() {
  const QvBodyInfo info = bodyInfo();
  const QvLayout layout = info.layout();
  // A resize within one layout keeps the existing part and only moves it, so its scroll position
  // survives.
  if (!navBuilt_ || layout != shownLayout_) rebuildNavigation(layout);
  const int navWidth = navigationWidth(layout);
  const int barHeight = bottomBarHeight(layout);
  const int w = width();
  const int h = height();
  if (layout == QvLayout::compact) {
    // The lower bound of 0 covers a window shorter than the bar: at a height of 40 the body gets
    // no height and the bar starts at the top.
    if (body_) body_->setGeometry(0, 0, w, std::max(0, h - barHeight));
    if (nav_) nav_->setGeometry(0, std::max(0, h - barHeight), w, barHeight);
  } else {
    if (nav_) nav_->setGeometry(0, 0, navWidth, h);
    if (body_) body_->setGeometry(navWidth, 0, std::max(0, w - navWidth), h);
  }
  if (!lastInfo_ || !(lastInfo_->info == info.info) || lastInfo_->hinge != info.hinge) {
    // Stored before the signal goes out, so a slot that causes another relayout() with the same
    // values does not get the signal again.
    lastInfo_ = info;
    emit bodyInfoChanged(info);
  }
}

// The footers must leave the old part before it is deleted, because a Qt parent destroys its
// children.
void QvAdaptiveScaffold::rebuildNavigation(QvLayout layout) {
  // Footers belong to the scaffold, not to the part that shows them.
  for (QWidget* footer : {sidebarFooter_.data(), railFooter_.data()}) {
    if (footer) {
      footer->hide();
      footer->setParent(this);
    }
  }
  // cell() appends to this list, so it is emptied before the new part is built; otherwise entries
  // of the old part would linger beside the new ones.
  navCells_.clear();
  if (nav_) {
    nav_->hide();
    // Deletion is deferred because a tap handler in the old part can lead here, for example when
    // onSelect sets a new configuration.
    nav_->deleteLater();
  }
  QvScaffoldParts parts(this);
  switch (layout) {
    case QvLayout::compact: nav_ = parts.bottomBar(); break;
    case QvLayout::medium: nav_ = parts.rail(NavMode::plainRail); break;
    case QvLayout::expanded: nav_ = parts.rail(NavMode::labelledRail); break;
    case QvLayout::large: nav_ = parts.sidebar(); break;
  }
  nav_->setObjectName(QStringLiteral("navigation"));
  nav_->setParent(this);
  // Qt does not show a child added to a parent that is already visible, so the new part needs an
  // explicit show().
  nav_->show();
  shownLayout_ = layout;
  navBuilt_ = true;
}

// Sets the state on each tap area and also repaints its content, because NavBody reads the
// selection only while painting.
void QvAdaptiveScaffold::syncSelection() {
  for (auto& [area, selected] : navCells_) {
    if (!area) continue;
    area->setSelected(selected());
    if (area->content()) area->content()->update();
  }
}

// Leaves activeId_ alone: the highlight stays where it is until the owner calls setActiveId().
void QvAdaptiveScaffold::select(const QString& id) {
  callCopy(onSelect_, id);
}

void QvAdaptiveScaffold::openOverflow(QWidget* anchor, const std::vector<QvNavItem>& entries) {
  QWidget* host = window();
  // The menu opens in the window, so the anchor's rectangle is translated from the cell's
  // coordinates to the window's.
  const QRect rect(anchor->mapTo(host, QPoint(0, 0)), anchor->size());
  std::vector<QvMenuEntry> menuEntries;
  for (const QvNavItem& item : entries) menuEntries.push_back({item.id, item.label});
  // An open menu is dismissed first, since menu_ tracks only one. The new menu is hosted by the
  // window rather than the scaffold, hence the guarded pointer in its callback.
  if (menu_) menu_->dismiss();
  QPointer<QvAdaptiveScaffold> self(this);
  menu_ = QvOverflowMenu::open(host, rect, config_.sectionTitle, menuEntries, [self](const QString& id) {
    if (self) self->select(id);
  });
}

void QvAdaptiveScaffold::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::surface));
}
