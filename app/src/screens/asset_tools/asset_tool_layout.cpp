/*
 * Builds a top bar over a body and regroups three supplied widgets inside that body as its room
 * changes. Each widget is wrapped once in a Pad, and relayout moves the pads between a hinge
 * split, a three-column row and one scrolling column. Body resizes, media query changes, showing
 * and setState all end in relayout, which rebuilds only when the kind of arrangement differs or
 * arranged_ was cleared. The pads must leave the old arrangement before it is deleted, since a Qt
 * parent deletes its children.
 */
#include "app/src/screens/asset_tools/asset_tool_layout.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/screens/common/tool_top_bar.h"
#include "app/src/screens/kit_frame/screen_keys.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_hinge_split.h"

namespace quorvel {

namespace {

QScrollArea* verticalScroll(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->viewport()->setAutoFillBackground(false);
  scroll->setWidget(content);
  // QScrollArea::setWidget switches the content's background filling on, so it is switched off
  // after that call; earlier it would have no effect and the colour painted behind would be
  // hidden.
  content->setAutoFillBackground(false);
  return scroll;
}

QWidget* column(std::initializer_list<QWidget*> pieces, QWidget* parent = nullptr) {
  auto* holder = new QWidget(parent);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QWidget* piece : pieces) {
    layout->addWidget(piece);
    // detach hides the pads explicitly, and an explicitly hidden widget stays hidden when its new
    // parent appears, so each piece is shown here.
    piece->show();
  }
  // Takes the spare height when the pieces are shorter than the viewport, so they gather at the
  // top instead of spreading out.
  layout->addStretch(1);
  return holder;
}

}  // namespace

// One piece inside its padding on a fill colour: the work area takes the pad's height, a panel its own.
class AssetToolLayout::Pad : public QWidget {
 public:
  // A null piece leaves an empty pad. With fillHeight the piece gets the stretch factor and grows
  // with the pad; otherwise a trailing stretch takes the rest and the piece stays at the top.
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
    // The one-pixel margin lies on the edge facing the work area and keeps the scroll area off the
    // line that paintEvent draws there: for the left box that is column width() - 1, for the right
    // box column 0.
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
    : QWidget(parent), parts_(std::move(parts)) {
  setFocusPolicy(Qt::StrongFocus);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  topBar_ = new ToolTopBar(parts_.actions);
  page->addWidget(topBar_);
  body_ = new QWidget;
  auto* bodyLayout = new QVBoxLayout(body_);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(0);
  page->addWidget(body_, 1);
  // The arrangement depends on the body's width, so the body's own resize events are watched.
  body_->installEventFilter(this);

  workPad_ = new Pad(parts_.work, QvColors::inset, true);
  leftPad_ = new Pad(parts_.leftPanel, QvColors::popup, false);
  rightPad_ = new Pad(parts_.rightPanel, QvColors::popup, false);
  const QMargins panelPadding(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
  leftPad_->setPadding(panelPadding);
  rightPad_->setPadding(panelPadding);
  // Until relayout puts the pads in a layout they are loose children of the body; hidden, they
  // don't show up at its top left corner.
  for (Pad* pad : {workPad_, leftPad_, rightPad_}) {
    pad->setParent(body_);
    pad->hide();
  }
  // Runs relayout, so the top bar, the body and the pads must all exist by now.
  setState(std::move(state));
}

void AssetToolLayout::setState(State state) {
  // Only the panel widths shape an arrangement: any other change keeps the one shown, with its scroll
  // positions and focus, and refreshes the top bar.
  const bool widthsChanged = state.leftWidth != state_.leftWidth || state.rightWidth != state_.rightWidth;
  // The width comparison needs the old state, so it is replaced only after it.
  state_ = std::move(state);
  workPad_->setPadding(state_.workPadding);
  // The widths are fixed on the side boxes while the row is built, so a change such as leftWidth
  // 320 to 300 needs a rebuild even when the kind of arrangement stays the same.
  if (widthsChanged) arranged_ = false;
  relayout();
}

// The hinge is tested first: a 1200 px body is dualScreen with a vertical hinge (given
// kHingeMinWidth is met) and wide without one. A hinge in a body that is too small falls through
// to the width test, where 1100 is wide and 1099 narrow.
AssetToolLayout::Arrangement AssetToolLayout::arrangementFor(bool verticalHinge, double bodyWidth) {
  if (verticalHinge && bodyWidth >= kHingeMinWidth) return Arrangement::dualScreen;
  if (bodyWidth >= kWideMinWidth) return Arrangement::wide;
  return Arrangement::narrow;
}

void AssetToolLayout::syncTopBar() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  topBar_->setState({state_.backLabel, state_.onBack, state_.title, state_.subtitle, state_.backKey,
                     info.hasVerticalHinge() ? info.hinge() : std::nullopt});
}

void AssetToolLayout::detach() {
  // The pads outlive every arrangement: take them out before it goes.
  for (Pad* pad : {workPad_, leftPad_, rightPad_}) {
    pad->setParent(body_);
    pad->setMinimumHeight(0);
    pad->hide();
  }
  // With the pads back under the body, this destroys only the scroll areas, holders and dividers
  // built for the old arrangement.
  delete arrangement_;
}

void AssetToolLayout::relayout() {
  syncTopBar();
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const QSizeF room(body_->size());
  const Arrangement arrangement = arrangementFor(info.hasVerticalHinge(), room.width());
  // Cleared on every pass, so a hinge remains only while the dual-screen arrangement is chosen.
  splitHinge_.reset();
  if (arrangement == Arrangement::dualScreen) {
    // A hinge that misses the body is still the window's hinge: keep the split where the window has it.
    splitHinge_ = info.hingeIn(QPointF(body_->mapTo(window(), QPoint(0, 0))), room);
    if (!splitHinge_) splitHinge_ = info.hinge();
  }
  // Same kind as shown: the widgets stay, and only a moved hinge is passed on. The cast holds
  // because shown_ is dualScreen only after the QvHingeSplit branch was chosen.
  if (arranged_ && arrangement == shown_) {
    if (arrangement == Arrangement::dualScreen) static_cast<QvHingeSplit*>(arrangement_.data())->setHinge(splitHinge_);
    return;
  }
  detach();
  shown_ = arrangement;
  arranged_ = true;
  switch (arrangement) {
    case Arrangement::dualScreen: {
      auto* panels = verticalScroll(column({leftPad_, new QvDivider(Qt::Horizontal), rightPad_}));
      arrangement_ = new QvHingeSplit(verticalScroll(column({workPad_})), panels, splitHinge_, kHingeGap);
      break;
    }
    case Arrangement::wide: {
      auto* row = new QWidget;
      auto* layout = new QHBoxLayout(row);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
      auto* left = new SideBox(leftPad_, true);
      // The conversion drops any fraction: 320.9 becomes 320.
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
      // This branch places the pads without column, which would have shown them, so they are made
      // visible here after detach hid them.
      for (Pad* pad : {workPad_, leftPad_, rightPad_}) pad->show();
      arrangement_ = row;
      break;
    }
    case Arrangement::narrow:
      arrangement_ = verticalScroll(
          column({workPad_, new QvDivider(Qt::Horizontal), leftPad_, new QvDivider(Qt::Horizontal), rightPad_}));
      break;
  }
  body_->layout()->addWidget(arrangement_);
  arrangement_->show();
}

bool AssetToolLayout::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed: it still goes on to the base class, so the body handles its resize
  // as usual.
  if (watched == body_ && event->type() == QEvent::Resize) relayout();
  return QWidget::eventFilter(watched, event);
}

void AssetToolLayout::keyPressEvent(QKeyEvent* event) { runScreenKey(event, state_.onBack, state_.extraShortcuts); }

void AssetToolLayout::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

void AssetToolLayout::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A widget can be shown many times; the unique connection keeps one change from running relayout
  // once per showing.
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &AssetToolLayout::relayout, Qt::UniqueConnection);
  // The constructor may have run before the frame stood in its final window, so hinge and room are
  // read again.
  relayout();
  // Escape works before anything is clicked.
  if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvel
