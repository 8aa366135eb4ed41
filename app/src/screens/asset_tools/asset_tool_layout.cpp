#include "app/src/screens/asset_tools/asset_tool_layout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_hinge_split.h"

namespace quorvel {

namespace {

QWidget* column(std::initializer_list<QWidget*> pieces, QWidget* parent = nullptr) {
  auto* holder = new QWidget(parent);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QWidget* piece : pieces) {
    layout->addWidget(piece);
    piece->show();
  }
  layout->addStretch(1);
  return holder;
}

}  // namespace

// One piece inside its padding on a fill colour: the work area takes the pad's height, a panel its own.
class AssetToolLayout::Pad : public QWidget {
 public:
  Pad(QWidget* piece, QRgb fill, bool fillHeight) : fill_(fill) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    if (piece) layout->addWidget(piece, fillHeight ? 1 : 0);
    if (!fillHeight) layout->addStretch(1);
  }
  void setPadding(const QMargins& padding) { layout()->setContentsMargins(padding); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgba(fill_)); }

 private:
  QRgb fill_;
};

// A side panel of the wide arrangement: its pad scrolled, with a line on the edge facing the work area.
class AssetToolLayout::SideBox : public QWidget {
 public:
  SideBox(Pad* pad, bool left) : left_(left) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(left ? 0 : 1, 0, left ? 1 : 0, 0);
    layout->addWidget(verticalScroll(pad));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    painter.fillRect(QRect(left_ ? width() - 1 : 0, 0, 1, height()), QColor::fromRgba(QvColors::divider));
  }

 private:
  bool left_;
};

AssetToolLayout::AssetToolLayout(Parts parts, State state, QWidget* parent)
    : ToolFrame(parts.actions, parent), parts_(std::move(parts)) {
  workPad_ = new Pad(parts_.work, QvColors::inset, true);
  leftPad_ = new Pad(parts_.leftPanel, QvColors::popup, false);
  rightPad_ = new Pad(parts_.rightPanel, QvColors::popup, false);
  const QMargins panelPadding(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
  leftPad_->setPadding(panelPadding);
  rightPad_->setPadding(panelPadding);
  for (Pad* pad : {workPad_, leftPad_, rightPad_}) {
    pad->setParent(body());
    pad->hide();
  }
  setState(std::move(state));
}

void AssetToolLayout::setState(State state) {
  // Only the panel widths shape an arrangement: any other change keeps the one shown, with its scroll
  // positions and focus, and refreshes the top bar.
  const bool widthsChanged = state.leftWidth != state_.leftWidth || state.rightWidth != state_.rightWidth;
  state_ = std::move(state);
  workPad_->setPadding(state_.workPadding);
  if (widthsChanged) rearrange();
  setHeading({state_.backLabel, state_.backKey, state_.onBack, state_.title, state_.subtitle, state_.extraShortcuts});
  relayout();
}

AssetToolLayout::Arrangement AssetToolLayout::arrangementFor(bool verticalHinge, double bodyWidth) {
  if (verticalHinge && bodyWidth >= kHingeMinWidth) return Arrangement::dualScreen;
  if (bodyWidth >= kWideMinWidth) return Arrangement::wide;
  return Arrangement::narrow;
}

int AssetToolLayout::arrangementFor(const Room& room) const {
  return static_cast<int>(arrangementFor(room.window.hasVerticalHinge(), room.body.width()));
}

void AssetToolLayout::release() {
  for (Pad* pad : {workPad_, leftPad_, rightPad_}) {
    pad->setParent(body());
    pad->setMinimumHeight(0);
    pad->hide();
  }
}

void AssetToolLayout::follow(int arrangement, const Room& room) {
  splitHinge_.reset();
  if (static_cast<Arrangement>(arrangement) != Arrangement::dualScreen) return;
  splitHinge_ = room.hinge;
  static_cast<QvHingeSplit*>(arrangementWidget())->setHinge(splitHinge_);
}

QWidget* AssetToolLayout::build(int arrangement, const Room& room) {
  splitHinge_.reset();
  switch (static_cast<Arrangement>(arrangement)) {
    case Arrangement::dualScreen: {
      splitHinge_ = room.hinge;
      auto* panels = verticalScroll(column({leftPad_, new QvDivider(Qt::Horizontal), rightPad_}));
      return new QvHingeSplit(verticalScroll(column({workPad_})), panels, splitHinge_, kHingeGap);
    }
    case Arrangement::wide: {
      auto* row = new QWidget;
      auto* layout = new QHBoxLayout(row);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
      auto* left = new SideBox(leftPad_, true);
      left->setFixedWidth(static_cast<int>(state_.leftWidth));
      auto* right = new SideBox(rightPad_, false);
      right->setFixedWidth(static_cast<int>(state_.rightWidth));
      layout->addWidget(left);
      // The work area fills the height between the panels while its blocks fit there at their own
      // sizes; in a shorter window it scrolls instead of squeezing them over each other.
      auto* work = new QWidget;
      auto* workColumn = new QVBoxLayout(work);
      workColumn->setContentsMargins(0, 0, 0, 0);
      workColumn->addWidget(workPad_, 1);
      layout->addWidget(verticalScroll(work), 1);
      layout->addWidget(right);
      for (Pad* pad : {workPad_, leftPad_, rightPad_}) pad->show();
      return row;
    }
    case Arrangement::narrow:
      break;
  }
  return verticalScroll(
      column({workPad_, new QvDivider(Qt::Horizontal), leftPad_, new QvDivider(Qt::Horizontal), rightPad_}));
}

}  // namespace quorvel
