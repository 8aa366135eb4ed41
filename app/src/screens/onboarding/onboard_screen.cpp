/*
 * Runs the onboarding screen: it keeps the current page number, hands that page's texts and
 * callbacks to the text column and its number to the picture, and places the widgets by hand. A
 * page change goes from showStep to syncPage, which ends in relayout; resizing, showing and
 * changed window metrics end there too. relayout chooses between hinge, row and column and records
 * the choice in arrangement_. Skipping and completing both leave through finish, where finished_
 * stops a second press.
 */
#include "app/src/screens/onboarding/onboard_screen.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/settings/settings_notifier.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_type.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_styled_text.h"
#include "app/src/screens/onboarding/onboard_art.h"
#include "app/src/screens/onboarding/onboard_column_fit.h"
#include "app/src/screens/onboarding/onboard_step.h"
#include "app/src/screens/onboarding/onboard_text.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_hinge_split.h"

namespace quorvel {

namespace {

constexpr int kArt = OnboardArt::kSide;
// The row itself needs 520 + 80 + 480 = 1080, so from 1100 on at least 10 stays free on either
// side.
constexpr int kWideFrom = 1100;
constexpr int kWideGap = 80;
constexpr int kWideText = 480;
constexpr int kMaxText = 520;
constexpr int kMinArt = OnboardColumn::kRoomyArt;
constexpr double kHingeGap = 12;

}  // namespace

// syncPage has to come last: it writes to text_ and art_, and its relayout touches the top bar,
// body, scroll area and page as well.
OnboardScreen::OnboardScreen(ProviderContainer& container, int step, QWidget* parent, TargetPlatform platform)
    : QWidget(parent), container_(container), platform_(platform), step_(clampStep(step)) {
  topBar_ = new QWidget(this);
  wordmark_ = new QvStyledText(QStringLiteral("Quorvel"),
                             QvType::mono().withSize(15).withWeight(700).withColor(QColor(QvColors::textStrong)), topBar_);
  skip_ = new QvButton(QStringLiteral("Bỏ qua"), QvButtonVariant::ghost, QvButtonSize::regular, topBar_);
  skip_->setObjectName(ScreenIds::navKey(ScreenIds::kGallery));
  skip_->setOnPressed([this] { finish(Locations::gallery()); });

  body_ = new QWidget(this);
  auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded, body_);
  // The page is sized by the screen, which places the art and the text on it.
  scroll->setWidgetResizable(false);
  page_ = new QWidget;
  scroll->setContent(page_);  // the page colour shows through
  scroll_ = scroll;

  art_ = new OnboardArt(step_, OnboardStep::gestureWord(platform_), page_);
  text_ = new detail::OnboardText(page_);
  syncPage();
}

OnboardScreen::~OnboardScreen() = default;

// Keeps step_ a valid index for the array of pages in syncPage: -1 gives 0 and 7 gives 2.
int OnboardScreen::clampStep(int step) { return std::clamp(step, 0, OnboardStep::kCount - 1); }

void OnboardScreen::showStep(int step) {
  step_ = clampStep(step);
  syncPage();
}

void OnboardScreen::syncPage() {
  const auto pages = OnboardStep::forPlatform(platform_);
  detail::OnboardText::Actions actions;
  actions.onSelect = [this](int i) { showStep(i); };
  // An empty callback hides its button in OnboardText::setContent, so these conditions also choose
  // the buttons: next on page 0, back and next on page 1, back and done on page 2.
  if (step_ >= 1) actions.onBack = [this] { showStep(step_ - 1); };
  if (step_ <= 1) actions.onNext = [this] { showStep(step_ + 1); };
  if (step_ == 2) actions.onDone = [this] { finish(Locations::newCanvas()); };
  text_->setContent(QString::number(step_ + 1) + QStringLiteral(" / 3"), pages[step_], step_, std::move(actions));
  art_->setStep(step_);
  // Another page's text can have another height, which may change the gaps, the picture's size or
  // even the arrangement.
  relayout();
}

void OnboardScreen::finish(const QString& location) {
  if (finished_) return;
  // Set before the guarded call and left set on success, so a second press while the screen is
  // leaving does nothing.
  finished_ = true;
  // Nothing left the screen when this fails: the buttons stay usable.
  const auto stayed = [](OnboardScreen& screen, const QString&) { screen.finished_ = false; };
  runGuarded(this, stayed, [&] {
    // The settings state says "done" at once; the screen leaves without waiting for the file. A failed
    // save is not shown: the settings go back to what the file holds, and the next start offers
    // onboarding again.
    Future<void> saved = container_.read(settingsProvider).completeOnboarding();
    saved.whenDone([](const Future<void>&) {});
    container_.read(routerProvider)->go(location);
  });
}

void OnboardScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::surface));
}

void OnboardScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void OnboardScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The watch is tried again at each show until it yields an object, then connected once.
  // watchedMetrics_ is a QPointer, so it turns null if that object is destroyed and the next show
  // watches afresh.
  if (!watchedMetrics_) {
    if (QvMediaQuery* metrics = QvMediaQuery::watch(this)) {
      watchedMetrics_ = metrics;
      connect(metrics, &QvMediaQuery::changed, this, &OnboardScreen::relayout);
    }
  }
  relayout();
}

// Centres both items vertically by their size hints: in a bar 80 high, a button 40 high starts at
// 20.
void OnboardScreen::placeTopBar(int height, int pad) {
  topBar_->setGeometry(0, 0, width(), height);
  const QSize mark = wordmark_->sizeHint();
  wordmark_->setGeometry(pad, (height - mark.height()) / 2, mark.width(), mark.height());
  const QSize skip = skip_->sizeHint();
  skip_->setGeometry(width() - pad - skip.width(), (height - skip.height()) / 2, skip.width(), skip.height());
}

// Tries the hinge first, then the row, then the column. It sets only the geometry of child
// widgets, so it does not trigger this widget's own resizeEvent again.
void OnboardScreen::relayout() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const bool compact = info.widthClass() == QvLayout::compact;
  const int pad = compact ? 20 : 40;
  // Must come before any heightForWidth below, because the compact title style changes the
  // measured height.
  text_->setCompact(compact);

  // Side by side where the picture and the text fit beside each other both across and down; the row's
  // gaps above and below give way first.
  std::optional<OnboardGaps> rowGaps;
  // With text shorter than the 520 picture, the row has its designed gaps from height 680 and is
  // given up below 596. At 640, 44 of the 84 shrinkable pixels are left, so the top bar gets 60 +
  // 10 = 70 and the bottom gap 16 + 33 = 49, leaving a body of 521.
  if (width() >= kWideFrom) rowGaps = OnboardColumn::rowGaps(height(), std::max(kArt, text_->heightForWidth(kWideText)));
  if (info.hinge() || rowGaps) {
    const OnboardGaps gaps = info.hinge() ? OnboardColumn::designedGaps(compact) : *rowGaps;
    placeTopBar(gaps.topBar, pad);
    body_->setGeometry(0, gaps.topBar, width(), std::max(0, height() - gaps.topBar - gaps.bottom));
  }
  // Only the hinge and the row use these sizes. The column sets the body's geometry later and
  // reads it again.
  const int w = body_->width();
  const int h = body_->height();

  if (const auto& hinge = info.hinge()) {
    arrangement_ = Arrangement::hinge;
    // The hinge is given in window coordinates and the panes are laid out in the body's. The body
    // must already be in place: with its top at 80, a hinge starting at y 0 starts at -80 here.
    const QPointF origin = body_->mapTo(window(), QPoint(0, 0));
    const QRectF inBody = hinge->translated(-origin);
    const auto panes = QvHingeSplit::layoutPanes(QSizeF(w, h), inBody, kHingeGap, QSizeF(), QSizeF());
    // The picture shrinks to fit its pane with half the padding around it; the text scrolls in its own.
    if (art_->parentWidget() != body_) art_->setParent(body_);
    // A pane of 400 by 700 with pad 40 gives a side of 360, so 20 stays free left and right. The
    // lower bound of 0 covers a pane narrower than pad.
    const double side = std::clamp(std::min(panes.first.width(), panes.first.height()) - pad, 0.0, static_cast<double>(kArt));
    art_->setGeometry(QRectF(panes.first.center() - QPointF(side / 2, side / 2), QSizeF(side, side)).toRect());
    // QWidget::setParent leaves the moved widget hidden, so it has to be shown again.
    art_->show();
    scroll_->setGeometry(panes.second.toRect());
    const int textWidth = std::max(0, scroll_->width() - 2 * pad);
    const int textHeight = text_->heightForWidth(textWidth);
    // Short text is centred and long text scrolls with its padding kept: in a pane 600 high, text
    // of 400 starts at 100, while text of 700 makes the page 732 high and starts at 16.
    const int pageHeight = std::max(scroll_->height(), textHeight + 2 * OnboardColumn::designedGaps(compact).padding);
    page_->resize(scroll_->width(), pageHeight);
    text_->setGeometry(pad, (pageHeight - textHeight) / 2, textWidth, textHeight);
    return;
  }

  // After a hinge arrangement the picture still belongs to body_; here it returns to the page so
  // that it scrolls with the text.
  if (art_->parentWidget() != page_) {
    art_->setParent(page_);
    art_->show();
  }
  if (rowGaps) {
    arrangement_ = Arrangement::sideBySide;
    scroll_->setGeometry(0, 0, w, h);
    const int textHeight = text_->heightForWidth(kWideText);
    // rowGaps was measured with the same text width, so h already holds both the picture and the
    // text, and the row does not scroll.
    const int pageHeight = std::max({h, kArt, textHeight});
    // At width 1200 the picture starts at 60 and the text at 60 + 520 + 80 = 660.
    const int left = (w - (kArt + kWideGap + kWideText)) / 2;
    page_->resize(w, pageHeight);
    art_->setGeometry(left, (pageHeight - kArt) / 2, kArt, kArt);
    text_->setGeometry(left + kArt + kWideGap, (pageHeight - textHeight) / 2, kWideText, textHeight);
    return;
  }

  // One column: the fit decides the top bar, the gaps and the picture for the whole height.
  const int room = width() - 2 * pad;
  // The picture's limit stays at 200 even when the room is narrower, and the picture then reaches
  // into the side padding. The text width follows the room down to 0 instead.
  const int square = std::clamp(room, kMinArt, kMaxText);
  const int textWidth = std::clamp(room, 0, kMaxText);
  const int textHeight = text_->heightForWidth(textWidth);
  // Takes the whole height, since the top bar and bottom gap are part of what it shares out. In a
  // compact window of 360 by 640 with text 300 high, the gaps become 72, 16, 12 and 25 and the
  // picture 203.
  const OnboardColumnFit fit = OnboardColumn::fit(height(), textHeight, square, compact);
  arrangement_ = fit.scrolls ? Arrangement::scrollingColumn : Arrangement::column;
  placeTopBar(fit.gaps.topBar, pad);
  body_->setGeometry(0, fit.gaps.topBar, width(), std::max(0, height() - fit.gaps.topBar - fit.gaps.bottom));
  scroll_->setGeometry(0, 0, body_->width(), body_->height());
  const int total = fit.art + fit.gaps.between + textHeight;
  // In that example the column is 203 + 25 + 300 = 528 high and the body 552, so it starts at 12,
  // exactly the padding. Where the picture is capped by its limit, the height left over is split
  // above and below.
  const int pageHeight = std::max(body_->height(), total + 2 * fit.gaps.padding);
  const int top = (pageHeight - total) / 2;
  page_->resize(body_->width(), pageHeight);
  art_->setGeometry((body_->width() - fit.art) / 2, top, fit.art, fit.art);
  text_->setGeometry((body_->width() - textWidth) / 2, top + fit.art + fit.gaps.between, textWidth, textHeight);
}

}  // namespace quorvel
