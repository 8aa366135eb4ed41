/*
 * Places a fixed-width column of child widgets by hand, with no Qt layout. Each resize runs
 * arrange, which computes the offsets from the rail's height, sizes the column, passes it the
 * offsets and fits the scroll area. The column then moves its children and repaints its dividers
 * from its own copy of the arrangement. Taps and tool state stay in the child buttons, so the rail
 * deals with geometry and background alone.
 */
#include "app/src/editor/panels/tools/tool_rail.h"

#include <QPainter>

#include "app/src/editor/panels/colors/color_chip.h"
#include "app/src/editor/panels/tools/history_button.h"
#include "app/src/editor/panels/tools/tool_button.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

// The scrolled content: the buttons at the places of the arrangement, centred across the column's width,
// and the two dividers painted between them.
class ToolRail::Column final : public QWidget {
 public:
  explicit Column(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    const ToolRailLook& look = ToolRailLook::regularLook();
    const QSizeF button(ToolRailArrangement::kButtonWidth, look.buttonHeight);
    for (std::size_t i = 0; i < kTools.size(); ++i) tools_[i] = new ToolButton(kTools[i], button, false, this);
    chip_ = new ColorChip(ToolRailArrangement::kChipSize, this);
    undo_ = new HistoryButton(false, button, true, this);
    redo_ = new HistoryButton(true, button, true, this);
  }

  // Resizes the buttons before placing them, since their height depends on the look: 50 in the
  // regular one, 44 in the compact one. The chip has one size in both, so it is only moved.
  void setArrangement(const ToolRailArrangement& arrangement) {
    arrangement_ = arrangement;
    const QSizeF button(ToolRailArrangement::kButtonWidth, arrangement_.look.buttonHeight);
    for (ToolButton* tool : tools_) tool->setBoxSize(button);
    undo_->setBoxSize(button);
    redo_->setBoxSize(button);
    place();
  }

 protected:
  void resizeEvent(QResizeEvent*) override { place(); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor line(QvColors::divider);
    const int x = centredLeft(ToolRailArrangement::kDividerWidth);
    painter.fillRect(QRect(x, arrangement_.toolDividerTop, ToolRailArrangement::kDividerWidth, 1), line);
    painter.fillRect(QRect(x, arrangement_.historyDividerTop, ToolRailArrangement::kDividerWidth, 1), line);
  }

 private:
  // Integer division: a 52-wide button in a 75-wide column starts at 11, with 11 pixels free on
  // its left and 12 on its right.
  int centredLeft(int itemWidth) const { return (width() - itemWidth) / 2; }

  void put(QWidget* item, int top, int itemWidth, int itemHeight) {
    item->setGeometry(centredLeft(itemWidth), top, itemWidth, itemHeight);
  }

  void place() {
    const int buttonWidth = ToolRailArrangement::kButtonWidth;
    const int buttonHeight = arrangement_.look.buttonHeight;
    for (std::size_t i = 0; i < tools_.size(); ++i) put(tools_[i], arrangement_.toolTops[i], buttonWidth, buttonHeight);
    put(chip_, arrangement_.chipTop, ToolRailArrangement::kChipSize, ToolRailArrangement::kChipSize);
    put(undo_, arrangement_.undoTop, buttonWidth, buttonHeight);
    put(redo_, arrangement_.redoTop, buttonWidth, buttonHeight);
    // The dividers are painted, not widgets, so moving the children does not by itself redraw them
    // at their new tops.
    update();
  }

  // Built for height zero so that a resize arriving before setArrangement still finds a complete
  // set of offsets.
  ToolRailArrangement arrangement_ = ToolRailArrangement::forHeight(0);
  std::array<ToolButton*, kTools.size()> tools_{};
  ColorChip* chip_;
  HistoryButton* undo_;
  HistoryButton* redo_;
};

int ToolRail::railHeight(bool compact) {
  return (compact ? ToolRailLook::compactLook() : ToolRailLook::regularLook()).railHeight();
}

ToolRail::ToolRail(int width, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tool-rail"));
  setFixedWidth(width);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded, this);
  column_ = new Column(nullptr);
  scroll->setContent(column_);
  scroll_ = scroll;
  arrange();
}

QSize ToolRail::sizeHint() const { return {width(), railHeight(false)}; }

void ToolRail::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::surface));
  // The border takes the last pixel column, which arrange keeps free of the scroll area.
  painter.fillRect(QRect(width() - 1, 0, 1, height()), QColor(QvColors::border));
}

void ToolRail::resizeEvent(QResizeEvent*) { arrange(); }

// The look is chosen again for every height: the column is exactly as tall as the rail unless it
// scrolls, so that the flexible space takes what the fixed content leaves.
void ToolRail::arrange() {
  arrangement_ = ToolRailArrangement::forHeight(height());
  // Fixing the height can trigger a resize that places the children by the old offsets;
  // setArrangement comes after it, so the new ones stay in force.
  column_->setFixedHeight(arrangement_.contentHeight);
  column_->setArrangement(arrangement_);
  scroll_->setGeometry(0, 0, width() - 1, height());
}

}  // namespace quorvel
