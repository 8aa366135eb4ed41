/*
 * Draws and wires one row of the timeline's layer tree: a name, a collapse toggle for groups or an
 * onion-skin button for layers, and a line of cel dots. The constructor fixes the row's kind and
 * its number of dots; setRow() then refills the same widgets with new data. Small face widgets
 * inside the tap areas paint straight from the row's stored fields, so a refresh stores the data
 * first and then asks them to repaint. Taps go out through the stored actions with the row's
 * current index. Child positions are computed by hand in place() from the shared grid geometry.
 */
#include "app/src/screens/timeline/tree_row.h"

#include <algorithm>

#include <QPainter>

#include "app/src/screens/timeline/cel_dot.h"
#include "app/src/screens/timeline/grid_geometry.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {
constexpr int kChevronSize = 16;
constexpr double kChevronStroke = 2;
constexpr double kOnionRadius = 5;
}  // namespace

// Reads the collapsed flag at paint time and keeps no copy, so setRow() just has to call update()
// after storing the row.
class TreeRow::Chevron final : public QWidget {
 public:
  explicit Chevron(TreeRow* row) : row_(row) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kToggleSide, kToggleSide);
  }
  QSize sizeHint() const override { return {kToggleSide, kToggleSide}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QvIconDataPtr& icon = row_->row_.collapsed ? QvIcons::chevronRight() : QvIcons::chevronDown();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin so that the 16-unit icon sits in the middle of the toggle.
    painter.translate((width() - kChevronSize) / 2.0, (height() - kChevronSize) / 2.0);
    QvIconPainter(icon, QColor(QvColors::textMuted), kChevronStroke).paint(painter, QSizeF(kChevronSize, kChevronSize));
  }

 private:
  TreeRow* row_;
};

class TreeRow::NameFace final : public QWidget {
 public:
  explicit NameFace(TreeRow* row) : row_(row) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const TimelineRow& row = row_->row_;
    const bool strong = row.isGroup || row.picked;
    const QvTextStyle style = QvType::bodySmall().withWeight(strong ? 600 : 400);
    // Picked wins over hidden: a picked row keeps the strong ink even when its layer is invisible.
    const QColor ink(row.picked ? QvColors::textStrong : row.visible ? QvColors::text : QvColors::textDisabled);
    // Clear of the focus ring, which would otherwise run over the first letter.
    const int inset = QvTapArea::kTextClearOfRing;
    QvText::draw(painter, rect().adjusted(inset, 0, -inset, 0), row.name, style, ink, QvTextOptions::oneLine());
  }

 private:
  TreeRow* row_;
};

// Shows two facts at once: the box tells whether the layer is chosen, the letter whether it is
// lit. With onion skin off, a chosen layer has an accent box around a disabled-coloured letter.
class TreeRow::OnionFace final : public QWidget {
 public:
  explicit OnionFace(TreeRow* row) : row_(row) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kOnionWidth, kOnionHeight);
  }
  QSize sizeHint() const override { return {kOnionWidth, kOnionHeight}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const bool chosen = row_->row_.onionChosen;
    const QColor fill = chosen ? QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha) : QColor(Qt::transparent);
    const QColor line(chosen ? QvColors::accent : QvColors::border);
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kOnionRadius, fill, line);
    const QColor ink(row_->onionLit_ ? QvColors::accent : QvColors::textDisabled);
    QvText::draw(painter, rect(), QStringLiteral("O"), QvType::mono12().withWeight(700), ink,
                 QvTextOptions::oneLine(Qt::AlignHCenter));
  }

 private:
  TreeRow* row_;
};

// The callbacks read index_ and actions_ when the tap comes, not when they are made, so setRow()
// can give the row another index or new actions without wiring again. The frame number is captured
// by value, because a dot stays at its frame for the life of the row.
TreeRow::TreeRow(bool isGroup, int frames, QWidget* parent) : QWidget(parent), isGroup_(isGroup) {
  setFixedHeight(GridGeometry::kLayerRow);
  if (isGroup_) {
    toggle_ = new QvTapArea(this);
    chevron_ = new Chevron(this);
    toggle_->setContent(chevron_);
    toggle_->setOnTap([this] { runAction(actions_.toggleCollapsed, index_); });
  }
  name_ = new QvTapArea(this);
  // Lets the name shrink to whatever width place() has left for it, down to 0.
  name_->setMinSize({0, 0});
  nameFace_ = new NameFace(this);
  name_->setContent(nameFace_);
  name_->setOnTap([this] { runAction(actions_.tapRow, index_); });
  if (!isGroup_) {
    onion_ = new QvTapArea(this);
    onion_->setMinSize({kOnionWidth, kOnionHeight});
    onionFace_ = new OnionFace(this);
    onion_->setContent(onionFace_);
    onion_->setOnTap([this] { runAction(actions_.toggleOnion, index_); });
  }
  for (int f = 0; f < frames; ++f) {
    auto* dot = new CelDot(isGroup_, this);
    dot->setOnTap([this, f] { runAction(actions_.tapCel, index_, f); });
    // Group dots answer a plain tap but get no menu; on layers a long press and a secondary click
    // open the same one.
    if (!isGroup_) {
      const auto menu = [this, f](QPoint global) { runAction(actions_.celMenu, index_, f, global); };
      dot->setOnLongPress(menu);
      dot->setOnSecondary(menu);
    }
    dots_.push_back(dot);
  }
}

QString TreeRow::nameSemantics(const TimelineRow& row) {
  return (row.isGroup ? QStringLiteral("Nhóm ") : QStringLiteral("Lớp ")) + row.name;
}

// Names what a tap will do rather than the present state: a collapsed group is labelled with the
// words for opening it.
QString TreeRow::toggleSemantics(const TimelineRow& row) {
  return (row.collapsed ? QStringLiteral("Mở nhóm ") : QStringLiteral("Thu gọn nhóm ")) + row.name;
}

// Expects a row of the kind given to the constructor, since the toggle and the onion button are
// not created or removed here.
void TreeRow::setRow(const TimelineRow& row, int index, int current, bool onionOn, const TimelineActions& actions) {
  const bool lit = onionOn && row.onionLit;
  // Compared before row_ is overwritten. Depth is the one input of place() that can change between
  // calls, so other updates leave the geometry alone.
  const bool moved = !placed_ || row.depth != row_.depth;
  row_ = row;
  index_ = index;
  onionLit_ = lit;
  actions_ = actions;
  name_->setSemanticLabel(nameSemantics(row));
  name_->setSelected(row.picked);
  nameFace_->update();
  if (toggle_ != nullptr) {
    toggle_->setObjectName(QStringLiteral("tl-toggle-") + row.name);
    toggle_->setSemanticLabel(toggleSemantics(row));
    chevron_->update();
  }
  if (onion_ != nullptr) {
    onion_->setObjectName(QStringLiteral("tl-onion-") + QString::number(row.leaf));
    onion_->setSemanticLabel(QStringLiteral("Onion skin theo lớp ") + row.name);
    onion_->setToggled(row.onionChosen);
    onionFace_->update();
  }
  // Stops at the shorter of the two lists: surplus cels are ignored and surplus dots keep what
  // they showed.
  for (std::size_t f = 0; f < dots_.size() && f < row.cels.size(); ++f) {
    // Groups have no leaf index, so their dots are keyed by row index with a "g": frame 2 of the
    // group in row 0 is "cel-2-g0", while frame 2 of leaf 3 is "cel-2-3".
    const QString key = isGroup_ ? QStringLiteral("cel-%1-g%2").arg(f).arg(index)
                                 : QStringLiteral("cel-%1-%2").arg(f).arg(row.leaf);
    dots_[f]->setObjectName(key);
    dots_[f]->setCel(row.cels[f], static_cast<int>(f) == current);
  }
  if (moved) place();
}

// Works from left to right: the indent for the depth, the toggle if there is one, then the name up
// to nameEnd. A layer gives up kOnionWidth at the right end for its button; a group's name runs on
// to treeEnd.
void TreeRow::place() {
  placed_ = true;
  const int h = GridGeometry::kLayerRow;
  int x = row_.depth * kIndentStep + kIndentBase;
  if (toggle_ != nullptr) {
    toggle_->setGeometry(x, (h - kToggleSide) / 2, kToggleSide, kToggleSide);
    x += kToggleSide;
  }
  const int treeEnd = GridGeometry::kLabelColumn - kTreeGap;
  const int nameEnd = onion_ != nullptr ? treeEnd - kOnionWidth : treeEnd;
  // Deep nesting can push x past nameEnd; the name then gets width 0 instead of a negative one.
  name_->setGeometry(x, 0, std::max(0, nameEnd - x), h);
  if (onion_ != nullptr) onion_->setGeometry(nameEnd, (h - kOnionHeight) / 2, kOnionWidth, kOnionHeight);
  for (std::size_t f = 0; f < dots_.size(); ++f) {
    // Frame f starts f pitches after the label column, so frame 0 sits right at its edge.
    dots_[f]->setGeometry(GridGeometry::kLabelColumn + static_cast<int>(f) * GridGeometry::kPitch,
                          (h - CelDot::kHeight) / 2, CelDot::kWidth, CelDot::kHeight);
  }
}

void TreeRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor(QvColors::divider), 1));
  // Centred on y 0.5, the one-unit line covers 0 to 1, the top edge of the row.
  painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}

}  // namespace quorvel
