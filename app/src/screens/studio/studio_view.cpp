/*
 * Builds the studio page's widgets from one State. setState() stores the state and calls fill(),
 * which empties the columns and builds new cards; setBodyInfo() may call arrange(), which replaces
 * the scrolling frame and then fills it as well. The cards are thus throwaway: they keep nothing
 * that has to survive a rebuild, and what the user does goes out through the state's callbacks and
 * comes back as a new State. The header and the chart row choose their own arrangement from their
 * width, apart from that cycle.
 */
#include "app/src/screens/studio/studio_view.h"

#include <cmath>

#include <QBoxLayout>
#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>

#include "app/src/data/community/community_vocabulary.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/column_flow.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/community_look.h"
#include "app/src/screens/studio/studio_chart.h"
#include "app/src/screens/studio/studio_listings.h"
#include "app/src/util/currency_text.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_retire.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kGap = 16;

QString money(Vnd vnd) { return formatVnd(static_cast<double>(vnd)); }

QvStyledText* text(const QString& value, const QvTextStyle& style, const QString& key = {}) {
  auto* label = new QvStyledText(value, style);
  if (!key.isEmpty()) label->setObjectName(key);
  return label;
}

RoundedPanel* cardBox(int inset = 20) { return new RoundedPanel(CommunityTones::card(), CommunityTones::border(), 12, inset); }

// Empty until the stats are loaded. The chart's heading and its spoken label both take the peak
// from here, so they can't differ.
QString peakText(const std::optional<StudioStats>& stats) { return stats ? u"cao nhất "_s + money(stats->peakVnd()) : QString(); }

// A figure's value in 26 px bold monospace, shrunk to the card's width when it does not fit, never enlarged.
class FittedValue : public QWidget {
 public:
  // The text is painted, so the accessible name is what makes it readable to assistive tools. The
  // height is fixed for the full 26 px style, so a shrunk value leaves its card as tall as the
  // others.
  explicit FittedValue(QString value) : value_(std::move(value)) {
    setAccessibleName(value_);
    setFixedHeight(static_cast<int>(std::ceil(style().lineHeightPx())));
    // Ignored lets the layout give any width, so a long value shrinks instead of widening its
    // card.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const double natural = QvText::measure(value_, style()).width();
    // A value 200 px wide in a 150 px widget gives 150 / 200 = 0.75. The painter is scaled by
    // that, so the rectangle below is divided by it: 150 / 0.75 = 200 units, which holds the whole
    // text and covers exactly the widget.
    const double scale = natural > width() && natural > 0 ? width() / natural : 1.0;
    painter.scale(scale, scale);
    QvText::draw(painter, QRectF(0, 0, width() / scale, height() / scale), value_, style(), QvTextOptions::oneLine().uncut());
  }

 private:
  static QvTextStyle style() { return QvType::mono().withSize(26).withWeight(700).withColor(CommunityTones::text()); }
  QString value_;
};

// Title, period control and sell button in one row from 640 px; below, the control under the other two.
class StudioHeader : public QWidget {
 public:
  StudioHeader(QWidget* titles, QWidget* control, QWidget* sell) : titles_(titles), control_(control), sell_(sell) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(kGap);
    grid_->setVerticalSpacing(kGap);
    grid_->setColumnStretch(0, 1);
    place(true);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const bool wide = width() >= StudioView::kWideHeader;
    // Rearranges only when the width crosses the limit, 640 being wide and 639 not, so an ordinary
    // resize leaves the grid alone.
    if (wide != wide_) place(wide);
  }

 private:
  void place(bool wide) {
    wide_ = wide;
    // The widgets must leave their old cells before they are added to new ones. Removing them
    // doesn't delete them, and on the first call, when none is in the grid yet, it does nothing.
    for (QWidget* w : {titles_, control_, sell_}) grid_->removeWidget(w);
    grid_->addWidget(titles_, 0, 0, Qt::AlignVCenter);
    if (wide) {
      grid_->addWidget(control_, 0, 1, Qt::AlignVCenter);
      grid_->addWidget(sell_, 0, 2, Qt::AlignVCenter);
    } else {
      grid_->addWidget(sell_, 0, 1, Qt::AlignTop);
      // Spans both columns, so the control's width doesn't push the sell button out of the top
      // row.
      grid_->addWidget(control_, 1, 0, 1, 2, Qt::AlignLeft);
    }
  }

  QWidget* titles_;
  QWidget* control_;
  QWidget* sell_;
  QGridLayout* grid_;
  bool wide_ = true;
};

// The chart and the wallet side by side from 900 px (the wallet 382 wide, both as tall as the taller),
// else the wallet under the chart.
class ChartWalletRow : public QWidget {
 public:
  ChartWalletRow(QWidget* chart, QWidget* wallet) : wallet_(wallet) {
    box_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    box_->setContentsMargins(0, 0, 0, 0);
    box_->setSpacing(kGap);
    // Only the chart stretches. At 900 px the wallet takes 382 and the gap 16, which leaves the
    // chart 502.
    box_->addWidget(chart, 1);
    box_->addWidget(wallet, 0);
    place(true);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const bool wide = width() >= StudioView::kChartRowWidth;
    if (wide != wide_) place(wide);
  }

 private:
  void place(bool wide) {
    wide_ = wide;
    box_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (wide) {
      // A fixed width sets both the minimum and the maximum, so the other branch has to release
      // both; otherwise the wallet would stay 382 wide under the chart.
      wallet_->setFixedWidth(StudioView::kWalletWidth);
    } else {
      wallet_->setMinimumWidth(0);
      wallet_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
  }

  QWidget* wallet_;
  QBoxLayout* box_;
  bool wide_ = false;
};

}  // namespace

StudioView::StudioView(QWidget* parent) : QWidget(parent) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  arrange();
}

QString StudioView::withdrawLabel(const std::optional<StudioWallet>& wallet) {
  // A pending transfer takes precedence over the balance: with 50000 pending and 200000 available
  // the label still says that the request was sent, and canWithdraw() is false. Without a wallet
  // the label names an amount of zero.
  if (wallet && wallet->pendingVnd > 0) return u"Đã gửi yêu cầu rút"_s;
  return u"Rút "_s + money(wallet ? wallet->balanceVnd : 0);
}

bool StudioView::canWithdraw(const std::optional<StudioWallet>& wallet) {
  // The minimum itself is enough: a balance of 100000 may be withdrawn, 99999 may not.
  return wallet && wallet->pendingVnd <= 0 && wallet->balanceVnd >= kMinimumWithdrawal;
}

QString StudioView::chartLabel(const std::optional<StudioStats>& stats) {
  // Takes the period from the loaded stats, not from the chosen range, so during a period change
  // the label still describes the bars on screen. Before the first load it falls back to 30 days,
  // as chart() does.
  const int days = stats ? StudioRanges::days(stats->range) : 30;
  return u"Biểu đồ doanh thu "_s + QString::number(days) + u" ngày, "_s + peakText(stats);
}

void StudioView::setState(State state) {
  state_ = std::move(state);
  fill();
}

void StudioView::setBodyInfo(const QvBodyInfo& info) {
  if (shape_.take(info)) arrange();
}

void StudioView::arrange() {
  shape_.arranged = true;
  // Null on the first call, which comes from the constructor.
  if (frame_) {
    layout_->removeWidget(frame_);
    retire(frame_);
  }
  const int s = shape_.compact ? 16 : 32;
  // Makes one scrolling pane and points the given member, first_ or second_, at the layout inside
  // it, so that fill() can add cards there.
  const auto pane = [](QVBoxLayout*& column, QMargins margins) {
    auto* content = new QWidget;
    column = new QVBoxLayout(content);
    column->setContentsMargins(margins);
    column->setSpacing(24);
    return scrollingColumn(content);
  };
  // The old second pane goes away with the retired frame. Without this reset, fill() would reach
  // into its layout after a change from two panes to one.
  second_ = nullptr;
  if (shape_.split) {
    QWidget* a = pane(first_, QMargins(s, s, s, s));
    QWidget* b = pane(second_, QMargins(s, s, s, s));
    frame_ = new QvHingeSplit(a, b, shape_.hinge, 8);
  } else {
    frame_ = pane(first_, QMargins(s, 28, s, s));
  }
  layout_->addWidget(frame_);
  // The new columns are empty, so they are filled from the state already held.
  fill();
}

void StudioView::fill() {
  for (QVBoxLayout* column : {first_, second_}) {
    if (!column) continue;
    while (QLayoutItem* item = column->takeAt(0)) {
      // This can run inside a callback of one of these very widgets: picking a period calls
      // onRange, which leads to setState() before the control's handler has returned. The widgets
      // therefore go through retire() and not a plain delete. The layout item is separate and is
      // deleted here; a stretch has no widget.
      if (QWidget* w = item->widget()) retire(w);
      delete item;
    }
  }
  first_->addWidget(header());
  first_->addWidget(figures());
  // Across a fold each pane is a plain stack: the wallet goes under the figures in the first, the
  // chart above the listings in the second. ChartWalletRow serves the single column only.
  if (shape_.split) {
    first_->addWidget(wallet());
    first_->addStretch(1);
    second_->addWidget(chart());
    second_->addWidget(listings());
    second_->addStretch(1);
  } else {
    first_->addWidget(new ChartWalletRow(chart(), wallet()));
    first_->addWidget(listings());
    // Takes the spare height, so the cards stay at the top of a tall window.
    first_->addStretch(1);
  }
}

QWidget* StudioView::header() {
  auto* titles = new QWidget;
  auto* column = new QVBoxLayout(titles);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* title = text(u"Studio của tôi"_s, QvType::title());
  title->setHeading(true);
  column->addWidget(title);
  column->addWidget(text(u"Dữ liệu minh hoạ · cập nhật mỗi giờ"_s, QvType::caption()));
  std::vector<QvSegment> segments;
  // A segment's value is the range as an int; the handler below casts it back.
  for (StudioRange range : kStudioRanges) segments.push_back({static_cast<int>(range), StudioRanges::label(range), {}});
  // Shows the chosen range from the state, which during a load can be ahead of the range in the
  // stats.
  auto* control = new QvSegmented(std::move(segments), static_cast<int>(state_.range), 52);
  control->setObjectName(u"studio-range"_s);
  control->setFixedWidth(216);
  // The handler holds its own copy, because the call leads to setState(), which replaces state_
  // while the callback is still running.
  const auto onRange = state_.onRange;
  control->setOnChanged([onRange](const QVariant& value) {
    if (onRange) onRange(static_cast<StudioRange>(value.toInt()));
  });
  QvButton* sell = keyedButton(u"Đăng dự án"_s, QvButtonVariant::primary, QvButtonSize::regular, ScreenIds::navKey(ScreenIds::kSell),
                               callbackOf(state_.onSell));
  return new StudioHeader(titles, control, sell);
}

QWidget* StudioView::figures() {
  auto* flow = new ColumnFlow({kFourFigures, 4, 2, kGap, kGap});
  flow->setObjectName(u"studio-figures"_s);
  std::vector<QWidget*> cards;
  // Without stats the row is added with no cards, and the next setState() fills it.
  if (state_.stats) {
    for (const StudioStat& stat : state_.stats->stats) {
      RoundedPanel* card = cardBox(16);
      card->column()->setSpacing(6);
      card->column()->addWidget(text(stat.label, QvType::caption()));
      card->column()->addWidget(new FittedValue(stat.value));
      // The colour follows the up flag alone; the delta text is shown as given.
      const QColor tone = stat.up ? QColor::fromRgba(CommunityTones::kSuccess) : QColor::fromRgba(CommunityTones::kDanger);
      card->column()->addWidget(text(stat.delta, QvType::mono().withSize(12).withColor(tone)));
      cards.push_back(card);
    }
  }
  flow->setChildren(std::move(cards));
  return flow;
}

QWidget* StudioView::chart() {
  RoundedPanel* card = cardBox();
  auto* head = new QHBoxLayout;
  head->addWidget(text(u"Doanh thu theo ngày"_s, QvType::body().withWeight(700).withColor(CommunityTones::text())), 1);
  head->addWidget(text(peakText(state_.stats), QvType::mono().withSize(12).withColor(CommunityTones::muted()), u"studio-peak"_s));
  card->column()->addLayout(head);
  card->column()->addSpacing(16);
  auto* bars = new StudioChart;
  bars->setValues(state_.stats ? state_.stats->chartVnd : std::vector<Vnd>());
  bars->setAccessibleName(chartLabel(state_.stats));
  card->column()->addWidget(bars);
  card->column()->addSpacing(8);
  auto* foot = new QHBoxLayout;
  // The days come from the loaded stats, so the start label fits the bars drawn above it, even
  // when another period has just been chosen.
  const int days = state_.stats ? StudioRanges::days(state_.stats->range) : 30;
  const QvTextStyle mono = QvType::mono().withSize(12).withColor(CommunityTones::muted());
  foot->addWidget(text(QString::number(days) + u" ngày trước"_s, mono, u"studio-chart-start"_s), 1);
  foot->addWidget(text(u"hôm nay"_s, mono));
  card->column()->addLayout(foot);
  return card;
}

QWidget* StudioView::wallet() {
  RoundedPanel* card = cardBox();
  card->setObjectName(u"studio-wallet"_s);
  auto* column = card->column();
  column->addWidget(text(u"Rút tiền"_s, QvType::body().withWeight(700).withColor(CommunityTones::text())));
  column->addSpacing(10);
  column->addWidget(text(u"Số dư khả dụng"_s, QvType::caption()));
  column->addSpacing(4);
  column->addWidget(text(money(state_.wallet ? state_.wallet->balanceVnd : 0),
                         QvType::mono().withSize(24).withWeight(700).withColor(CommunityTones::text()), u"studio-balance"_s));
  column->addSpacing(10);
  auto* account = new QHBoxLayout;
  account->addWidget(text(u"Về tài khoản"_s, QvType::caption()), 1);
  account->addWidget(text(state_.wallet ? state_.wallet->payoutAccount : QString(), QvType::bodySmall().withColor(CommunityTones::text())));
  column->addLayout(account);
  // Shown under the same condition that blocks a new withdrawal, so the card tells why the button
  // is off.
  if (state_.wallet && state_.wallet->pendingVnd > 0) {
    column->addSpacing(10);
    auto* pending = new QWidget;
    pending->setObjectName(u"studio-pending"_s);
    auto* row = new QHBoxLayout(pending);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // A radius of 4 on an 8 px square makes a circle.
    auto* dot = new RoundedPanel(QColor::fromRgba(CommunityTones::kWarning), Qt::transparent, 4, 0);
    dot->setFixedSize(8, 8);
    row->addWidget(dot, 0, Qt::AlignVCenter);
    row->addWidget(text(money(state_.wallet->pendingVnd) + u" đang chuyển · 1–2 ngày làm việc (mô phỏng)"_s,
                        QvType::bodySmall().withColor(QColor::fromRgba(CommunityTones::kWarning))), 1);
    column->addWidget(pending);
  }
  column->addSpacing(14);
  column->addWidget(keyedButton(withdrawLabel(state_.wallet), QvButtonVariant::primary, QvButtonSize::regular, u"studio-withdraw"_s,
                                canWithdraw(state_.wallet) ? callbackOf(state_.onWithdraw) : std::function<void()>(), true));
  column->addSpacing(8);
  column->addWidget(text(u"Tối thiểu "_s + money(kMinimumWithdrawal) + u" mỗi lần rút."_s, QvType::caption()));
  // Beside a taller chart the card is stretched to the same height; this takes the extra space at
  // the bottom and keeps the lines together.
  column->addStretch(1);
  return card;
}

void StudioView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

// The list and the callbacks are copied into the card, so it doesn't depend on state_ after this
// call.
QWidget* StudioView::listings() { return new StudioListings(state_.listings, state_.onCommunity, state_.onEdit); }

}  // namespace quorvel
