/*
 * Lays out a dot, two texts and a switch mark in one body widget and fills them from a State. The
 * constructor builds the children once with empty texts and then calls setState, the same path
 * that later changes take. A tap changes nothing here: it passes the opposite value to onChanged,
 * and the mark moves only when setState is called with the new value.
 */
#include "app/src/screens/kit_panel/switch_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// The 10 px colour square before the title, corner radius 2.
class Dot : public QWidget {
 public:
  Dot() {
    setFixedSize(10, 10);
  }
  void setColor(const QColor& color) {
    color_ = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()), 2, color_);
  }

 private:
  QColor color_;
};

}  // namespace

// The row's look: `raised` with a `border` line, corner radius 10.
class SwitchRow::Body : public QWidget {
 public:
  // At least its minimum height: the tap area keeps its content at the size hint.
  QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSize()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()), 10, QColor::fromRgba(QvColors::raised), QColor::fromRgba(QvColors::border));
  }
};

SwitchRow::SwitchRow(State state, QWidget* parent) : QvTapArea(parent) {
  setMinSize({44, 44});
  setBorderRadius(8);
  body_ = new Body;
  body_->setMinimumHeight(46);
  body_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* row = new QHBoxLayout(body_);
  row->setContentsMargins(14, 8, 14, 8);
  row->setSpacing(0);
  dot_ = new Dot;
  row->addWidget(dot_);
  // This spacer is item 1 of the row, and setState finds it by that index, so nothing may be added
  // before it without changing the index there.
  row->addSpacing(10);
  auto* texts = new QWidget;
  auto* column = new QVBoxLayout(texts);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  title_ = new QvStyledText(QString(), QvType::bodySmall().withSize(14).withColor(QColor::fromRgba(QvColors::textStrong)));
  subtitle_ = new QvStyledText(QString(), QvType::caption().withSize(12));
  column->addWidget(title_);
  column->addWidget(subtitle_);
  // The stretch gives the texts all the spare width and so keeps the switch mark at the right end.
  row->addWidget(texts, 1);
  mark_ = new QvSwitchMark(state.value);
  row->addWidget(mark_);
  setContent(body_);
  setOnTap([this] {
    // state_ is read at the time of the tap, so this one handler follows every later setState.
    callCopy(state_.onChanged, !state_.value);
  });
  setState(std::move(state));
}

void SwitchRow::setState(State state) {
  state_ = std::move(state);
  title_->setText(state_.title);
  subtitle_->setText(state_.subtitle.value_or(QString()));
  // A hidden widget takes no room in a Qt layout, so without a subtitle the title has the column
  // to itself. A subtitle that is present but empty still counts as shown.
  subtitle_->setVisible(state_.subtitle.has_value());
  dot_->setVisible(state_.dot.has_value());
  // The gap after the dot goes with it.
  static_cast<QHBoxLayout*>(body_->layout())->itemAt(1)->spacerItem()->changeSize(state_.dot ? 10 : 0, 0);
  // dot_ is declared as a plain QWidget because Dot is known only in this file; the constructor
  // stores a Dot there, which makes the cast valid.
  if (state_.dot) static_cast<Dot*>(dot_)->setColor(*state_.dot);
  mark_->setOn(state_.value);
  setSemanticLabel(state_.title);
  setToggled(state_.value);
}

}  // namespace quorvel
