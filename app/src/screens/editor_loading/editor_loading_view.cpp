/*
 * Builds the editor's skeleton once and afterwards only changes texts, callbacks and visibility.
 * Two independent inputs drive it: setState fills the top bar and picks the loading or failure
 * card, while adapt picks the skeleton parts for the width class and tells the card holder where
 * the hinge lies. adapt runs at the end of construction, on resize, on show and when the media
 * query changes, so it needs every part to exist already.
 */
#include "app/src/screens/editor_loading/editor_loading_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <cmath>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/editor_loading/editor_skeletons.h"
#include "app/src/screens/editor_loading/failure_card.h"
#include "app/src/screens/editor_loading/loading_card.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kBarSide = 16;
constexpr int kBarGap = 12;
constexpr double kCardGap = 12;

class TopBar : public QWidget {
 public:
  explicit TopBar(QWidget* parent) : QWidget(parent) { setFixedHeight(EditorLoadingView::kTopBarHeight); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(QvColors::border));
  }
};

class Divider : public QWidget {
 public:
  explicit Divider(QWidget* parent) : QWidget(parent) { setFixedSize(1, 24); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::border)); }
};

// Both cards in one column; the one the state names is shown.
QWidget* cardColumn(LoadingCard* loading, FailureCard* failure) {
  // Created without a parent; the holder that receives the column takes it over, and the layout
  // makes both cards its children. A hidden card takes no room in the layout, so the visible one
  // has the column to itself.
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(loading);
  layout->addWidget(failure);
  return column;
}

}  // namespace

EditorLoadingView::EditorLoadingView(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildTopBar());

  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  rail_ = EditorSkeletons::rail();
  body->addWidget(rail_);

  canvasArea_ = new QWidget;
  auto* stack = new QStackedLayout(canvasArea_);
  // StackAll keeps both layers visible and puts the current one on top. The first widget added
  // becomes current, so the scroll area must go in before the ghost; the other way round the ghost
  // would lie over the cards.
  stack->setStackingMode(QStackedLayout::StackAll);
  loading_ = new LoadingCard;
  failure_ = new FailureCard;
  // The card scrolls when the area is shorter than it.
  auto* scroll = new QvScrollArea(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded);
  // Starts without a hinge; adapt supplies the real one at the end of the constructor and after
  // each change of size.
  avoid_ = new QvHingeAvoid(cardColumn(loading_, failure_), std::nullopt, kCardGap);
  scroll->setContent(avoid_);
  stack->addWidget(scroll);
  stack->addWidget(new CanvasGhost);
  body->addWidget(canvasArea_, 1);

  panel_ = EditorSkeletons::panel();
  body->addWidget(panel_);
  column->addLayout(body, 1);
  timeline_ = EditorSkeletons::timeline();
  column->addWidget(timeline_);

  // Until the first setState only the loading card shows, and showsFailure answers false.
  failure_->hide();
  adapt();
}

EditorLoadingView::~EditorLoadingView() = default;

QWidget* EditorLoadingView::buildTopBar() {
  auto* bar = new TopBar(this);
  auto* row = new QHBoxLayout(bar);
  // The bottom margin of 1 keeps the row clear of the border line that TopBar paints in its last
  // pixel row.
  row->setContentsMargins(kBarSide, 0, kBarSide, 1);
  row->setSpacing(kBarGap);
  back_ = new QvButton(u"Dự án"_s, QvButtonVariant::ghost, QvButtonSize::regular, bar);
  back_->setObjectName(ScreenIds::navKey(ScreenIds::kGallery));
  back_->setIcon(QvIcons::chevronLeft());
  row->addWidget(back_);
  row->addWidget(new Divider(bar));
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  title_ = new QvElidedLine(QString(), QvType::mono15(), bar);
  // Rounded up because a widget's height is a whole number: a line height of 19.5 would give 20,
  // where cutting it to 19 could clip the text.
  title_->setFixedHeight(static_cast<int>(std::ceil(QvType::mono15().lineHeightPx())));
  subtitle_ = new QvElidedLine(QString(), QvType::mono12(), bar);
  subtitle_->setFixedHeight(static_cast<int>(std::ceil(QvType::mono12().lineHeightPx())));
  // The equal stretches above and below centre the texts. When the subtitle is hidden, the title
  // alone moves to the middle.
  texts->addStretch(1);
  texts->addWidget(title_);
  texts->addWidget(subtitle_);
  texts->addStretch(1);
  row->addLayout(texts, 1);
  row->addWidget(new QvButton(u"Xuất sprite"_s, QvButtonVariant::secondary, QvButtonSize::regular, bar));
  return bar;
}

void EditorLoadingView::setState(State state) {
  state_ = std::move(state);
  title_->setText(state_.title);
  subtitle_->setText(state_.subtitle);
  subtitle_->setVisible(!state_.subtitle.isEmpty());
  back_->setOnPressed(state_.onBack);
  // The else branch relies on OpenState holding either OpenLoading or OpenFailed: with a further
  // alternative std::get would throw. In both branches one card is hidden before the other is
  // shown, so the column never lays out the two together.
  if (const auto* loading = std::get_if<OpenLoading>(&state_.state)) {
    loading_->setState(state_.title, *loading);
    failure_->hide();
    loading_->show();
  } else {
    failure_->setState(std::get<OpenFailed>(state_.state), state_.onRetry, state_.onBack);
    loading_->hide();
    failure_->show();
  }
}

// isHidden reads the widget's own flag, so these answers also hold before the window is on screen,
// when isVisible would be false for every part.
bool EditorLoadingView::showsFailure() const { return !failure_->isHidden(); }
QString EditorLoadingView::titleText() const { return title_->text(); }
QString EditorLoadingView::subtitleText() const { return subtitle_->isHidden() ? QString() : subtitle_->text(); }
bool EditorLoadingView::showsRail() const { return !rail_->isHidden(); }
bool EditorLoadingView::showsPanel() const { return !panel_->isHidden(); }
bool EditorLoadingView::showsTimeline() const { return !timeline_->isHidden(); }

void EditorLoadingView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  adapt();
}

void EditorLoadingView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (QvMediaQuery* source = QvMediaQuery::watch(this)) {
    // A widget can be shown many times; the unique connection keeps adapt from running once more
    // per earlier show at each change. watch may return null, and then only resize and show events
    // trigger adapt.
    connect(source, &QvMediaQuery::changed, this, &EditorLoadingView::adapt, Qt::UniqueConnection);
  }
  adapt();
}

void EditorLoadingView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

void EditorLoadingView::adapt() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const QvLayout layout = info.layout();
  const bool wide = layout != QvLayout::compact;
  rail_->setVisible(wide);
  timeline_->setVisible(wide);
  panel_->setVisible(layout == QvLayout::large);
  // The hinge in the canvas area's coordinates: the area starts under the top bar, right of the rail.
  const QPointF origin(wide ? EditorSkeletons::kRailWidth : 0, kTopBarHeight);
  // What the skeletons leave of the window, with the same conditions as the visibility above; the
  // two must change together or the card would avoid the wrong strip. A compact window of 400 ×
  // 800 has its origin at (0, 56) and an area of 400 × 744. A window smaller than its skeletons
  // gives 0 rather than a negative size.
  const QSizeF area(std::max(0.0, info.size().width() - origin.x() - (layout == QvLayout::large ? EditorSkeletons::kPanelWidth : 0)),
                    std::max(0.0, info.size().height() - origin.y() - (wide ? EditorSkeletons::kTimelineHeight : 0)));
  avoid_->setHinge(info.hingeIn(origin, area));
}

}  // namespace quorvel
