/*
 * Lays out the checkout card and keeps its texts, prices and buttons in step with the state it is
 * given. setState() either rebuilds the widget tree, when the kind of page changes, or only
 * refreshes the widgets in place. The builders create mostly empty widgets and store pointers to
 * them; sync() and syncForm() then fill these in, so a rebuild has to end with a sync. The code
 * and e-mail fields are made once and moved from tree to tree, which keeps what the user typed. A
 * resize rebuilds only when the column arrangement changes.
 */
#include "app/src/screens/checkout/checkout_view.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QLineEdit>
#include <QScrollArea>
#include <QValidator>
#include <QVBoxLayout>

#include "app/src/data/community/community_vocabulary.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/community_choices.h"
#include "app/src/screens/community/community_labels.h"
#include "app/src/screens/community/community_look.h"
#include "app/src/screens/community/community_project_card.h"
#include "app/src/util/currency_text.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kBarHeight = 56;
constexpr int kHeaderHeight = 78;
constexpr int kInset = 28;

QString money(Vnd vnd) { return formatVnd(static_cast<double>(vnd)); }

QvStyledText* text(const QString& value, const QvTextStyle& style) { return new QvStyledText(value, style); }

// Every character typed into the code field is a capital.
class UpperCase : public QValidator {
 public:
  using QValidator::QValidator;
  // Rewrites the input in place and accepts it, so no key is refused: typing "ab1" leaves "AB1" in
  // the field.
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};

}  // namespace

CheckoutView::CheckoutView(QWidget* parent) : QWidget(parent) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  // Keeps the top 56 px free of widgets; paintEvent() fills them with the surface colour.
  layout_->addSpacing(kBarHeight);
  notice_ = new NoticeBanner(u"checkout-notice"_s);
  notice_->hide();
  layout_->addWidget(notice_);
  // This field and the e-mail one start without a parent and get one only when a form is built.
  code_ = new QvTextField;
  code_->setHint(u"NHẬP MÃ"_s);
  code_->setMono(true);
  code_->setFieldKey(u"checkout-code"_s);
  code_->setValidator(new UpperCase(code_));
  code_->setOnSubmitted([this](const QString&) {
    // Looks up state_ at the time of submitting, so Enter uses the callback of the latest state
    // and the field needs no rewiring in sync().
    callCopy(state_.onApply);
  });
  email_ = new QvTextField;
  email_->setHint(u"[email của bạn]"_s);
  email_->setFieldKey(u"checkout-email"_s);
  email_->editor()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
}

// The fields are out of the tree while the confirmation shows; then nothing else deletes them.
CheckoutView::~CheckoutView() {
  for (QvTextField* field : {code_, email_}) {
    // A field that sits in a form has a parent and is deleted with it by Qt. One without a parent,
    // also when no project was ever shown, has to be deleted here.
    if (!field->parentWidget()) delete field;
  }
}

void CheckoutView::setState(State state) {
  const bool confirmed = state.step == CheckoutStep::done;
  // Compared before state_ is overwritten below, since it needs both the old and the new state.
  // Going from form to busy keeps the widgets, as neither is the done step; going from busy to
  // done swaps the form for the confirmation.
  const bool reshape = !built_ || confirmed != (state_.step == CheckoutStep::done) ||
                       pageShape(state.project) != pageShape(state_.project);
  state_ = std::move(state);
  if (reshape) {
    rebuild();
  } else {
    sync();
  }
}

// Touches only widgets that the last rebuild() made. Without a project there is just the header,
// so it has to return before it reaches the null pointers of the form or the confirmation.
void CheckoutView::sync() {
  notice_->setVisible(state_.notice.has_value());
  if (state_.notice) notice_->setText(*state_.notice);
  const bool confirmed = state_.step == CheckoutStep::done;
  title_->setText(confirmed ? u"Thanh toán thành công"_s : u"Thanh toán"_s);
  if (!state_.project) return;
  if (!confirmed) {
    syncForm();
    return;
  }
  const CommunityProject& p = *state_.project;
  doneHeading_->setText(state_.isTip ? u"Cảm ơn bạn đã ủng hộ "_s + p.author : u"Đã mua — chúc game của bạn ra mắt thuận lợi"_s);
  // A tip has no order, so the text falls back to the simulated total without an order number.
  doneBody_->setText(state_.order ? u"Gói đã nằm trong “Đã mua & tải” trên mọi thiết bị của bạn. Mã đơn "_s + state_.order->id +
                                        u" · "_s + money(state_.order->quote.totalVnd()) + u"."_s
                                  : u"Thanh toán mô phỏng "_s + money(state_.quote.totalVnd()) + u"."_s);
}

// Expects a project and a built form; sync() makes sure of the first and setState() of the second.
void CheckoutView::syncForm() {
  const CommunityProject& p = *state_.project;
  const bool busy = state_.step == CheckoutStep::busy;
  // While the payment runs, nothing else can be started.
  const auto unlessBusy = [busy](std::function<void()> action) { return busy ? std::function<void()>() : action; };
  item_->setText(state_.isTip ? p.author + u" · ủng hộ tác giả"_s : p.author + u" · giấy phép "_s + state_.licenseName);
  apply_->setOnPressed(unlessBusy(currentCallback(state_.onApply)));
  // A refused code takes the danger colour first. Success needs a rate above 0, and the initial
  // hint, which is neither, stays muted.
  QColor messageColor = CommunityTones::muted();
  if (state_.codeError) {
    messageColor = QColor::fromRgba(CommunityTones::kDanger);
  } else if (state_.quote.discount.rate > 0) {
    messageColor = QColor::fromRgba(CommunityTones::kSuccess);
  }
  codeMessage_->setText(state_.codeMessage);
  codeMessage_->setStyle(QvType::caption().withSize(12).withColor(messageColor));
  const Vnd price = state_.quote.subtotalVnd;
  const Vnd total = state_.quote.totalVnd();
  price_->setValue(money(price));
  // The minus sign is shown only when something is taken off; equal price and total give a plain
  // zero.
  discount_->setValue(price == total ? u"0 ₫"_s : u"− "_s + money(state_.quote.discountVnd()));
  total_->setValue(money(total));
  tryInEditor_->setOnPressed(unlessBusy(currentCallback(state_.onOpenEditor)));
  // Fills the cards made by payment(). During the payment they are disabled but still show which
  // method was chosen.
  for (const auto& [card, method] : methods_) {
    RadioCard::Content content;
    content.selected = method == state_.method;
    content.title = PaymentMethods::label(method);
    content.trailing = PaymentMethods::detail(method);
    content.compact = true;
    content.enabled = !busy;
    card->setContent(std::move(content), currentCallback(state_.onPickMethod, method));
  }
  // The label carries the discounted total, so a newly applied code changes the button too.
  pay_->setLabel(busy ? u"Đang xử lý…"_s : u"Thanh toán "_s + money(total));
  pay_->setOnPressed(unlessBusy(currentCallback(state_.onPay)));
  terms_->setText(state_.isTip ? u"Khoản ủng hộ đi thẳng tới ví tác giả, không kèm giấy phép mới."_s
                               : u"Bấm thanh toán là bạn đồng ý điều khoản mua bán và giấy phép "_s + state_.licenseName +
                                     u" của tác giả."_s);
}

// Width is tested first, so a narrow window is stacked even when it has a hinge. hingeLeft is
// written only for the hinge arrangement and otherwise stays as the caller passed it.
CheckoutView::Columns CheckoutView::columnsFor(std::optional<double>& hingeLeft) const {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  if (info.size().width() < kNarrowWidth) return Columns::stacked;
  if (info.hasVerticalHinge() && info.hinge()) {
    hingeLeft = info.hinge()->left();
    return Columns::hinge;
  }
  return Columns::sideBySide;
}

void CheckoutView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  std::optional<double> hingeLeft;
  // Resizing within one arrangement keeps the widgets and lets the layouts adapt. Before the first
  // state arrives this also does the first build.
  if (!built_ || columnsFor(hingeLeft) != columns_) rebuild();
}

void CheckoutView::rebuild() {
  built_ = true;
  std::optional<double> hingeLeft;
  columns_ = columnsFor(hingeLeft);
  // The fields must leave the old body before it is retired below, or they would go with it and
  // lose their text.
  code_->setParent(nullptr);
  email_->setParent(nullptr);
  // These widgets belong to the body about to go. Clearing the pointers keeps a later sync from
  // reaching old ones, as a build sets only those of the page it makes.
  item_ = codeMessage_ = terms_ = doneHeading_ = doneBody_ = nullptr;
  apply_ = tryInEditor_ = pay_ = nullptr;
  price_ = discount_ = total_ = nullptr;
  methods_.clear();
  // The first build has no earlier body to remove.
  if (body_) {
    layout_->removeWidget(body_);
    retire(body_);
  }
  const bool narrow = columns_ == Columns::stacked;
  // The hinge arrangement uses the small margin too, and form() counts on its 12 px when it places
  // the gap.
  const int side = narrow || columns_ == Columns::hinge ? 12 : 40;
  auto* content = new QWidget;
  auto* outer = new QHBoxLayout(content);
  outer->setContentsMargins(side, narrow ? 12 : 40, side, 24);
  auto* card = new RoundedPanel(CommunityTones::card(), CommunityTones::border(), 14, 0);
  card->setObjectName(u"checkout-card"_s);
  card->setMaximumWidth(kCardMaxWidth);
  auto* shadow = new QGraphicsDropShadowEffect(card);
  shadow->setBlurRadius(24);
  shadow->setOffset(0, 8);
  shadow->setColor(QColor(0, 0, 0, 70));
  card->setGraphicsEffect(shadow);
  card->column()->addWidget(header());
  // Without a project the card holds only its header, so the page can still be closed.
  if (state_.project) {
    auto* inner = new QWidget;
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(kInset, kInset, kInset, kInset);
    innerColumn->addWidget(state_.step == CheckoutStep::done ? done() : form(hingeLeft));
    card->column()->addWidget(inner);
  }
  auto* cardColumn = new QVBoxLayout;
  cardColumn->addWidget(card);
  // Takes up the spare height below the card, so that a short card stays at the top and is not
  // stretched.
  cardColumn->addStretch(1);
  outer->addStretch(0);
  outer->addLayout(cardColumn, 1);
  outer->addStretch(0);
  body_ = scrollingColumn(content);
  layout_->addWidget(body_, 1);
  // Reparented fields come back hidden; only a placed one may be shown (a parentless one would be a window).
  for (QvTextField* field : {code_, email_}) {
    if (field->parentWidget()) field->show();
  }
  // The builders left most texts empty and the form's buttons without callbacks; this fills them
  // from the current state.
  sync();
}

QWidget* CheckoutView::header() {
  auto* bar = new QWidget;
  bar->setFixedHeight(kHeaderHeight);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(kInset, 0, 16, 0);
  title_ = text(QString(), QvType::title());
  title_->setHeading(true);
  title_->setObjectName(u"checkout-title"_s);
  row->addWidget(title_, 1, Qt::AlignVCenter);
  auto* close = new QvIconButton(QvIcons::close(), u"Đóng"_s);
  close->setBodySize(44);
  close->setIconSize(22);
  close->setObjectName(ScreenIds::navKey(ScreenIds::kProjectPage));
  // Wired once per build and not subject to the busy test in syncForm(), so the page can be closed
  // while a payment runs.
  close->setOnPressed(currentCallback(state_.onClose));
  row->addWidget(close, 0, Qt::AlignVCenter);
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  column->addWidget(new QvDivider(Qt::Horizontal));
  return box;
}

// Puts summary and payment under each other or side by side. Both calls place a kept field, which
// gives it a parent again.
QWidget* CheckoutView::form(std::optional<double> hingeLeft) {
  auto* box = new QWidget;
  if (columns_ == Columns::stacked) {
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);
    column->addWidget(summary());
    column->addWidget(payment());
    return box;
  }
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  QWidget* left = summary();
  QWidget* right = payment();
  if (columns_ == Columns::hinge && hingeLeft) {
    row->setSpacing(40);
    // Centres the 40 px gap on the hinge. The 41 covers the 12 px outer margin, the 28 px inset
    // and one more pixel, and 20 is half the gap: a hinge at 600 gives a width of 539, so the
    // column runs from 41 to 580 and the gap from 580 to 620. A hinge left of 61 gives width 0
    // instead of a negative one.
    left->setFixedWidth(std::max(0, static_cast<int>(*hingeLeft - 41 - 20)));
    row->addWidget(left, 0, Qt::AlignTop);
    row->addWidget(right, 1, Qt::AlignTop);
  } else {
    row->setSpacing(28);
    // The numbers are stretch factors, not widths: the columns share the row in the ratio 380 to
    // 474.
    row->addWidget(left, 380, Qt::AlignTop);
    row->addWidget(right, 474, Qt::AlignTop);
  }
  return box;
}

// Builds the left column and needs a project. Title and sprite are written here and not in
// syncForm(), so a change to them shows only after a rebuild.
QWidget* CheckoutView::summary() {
  const CommunityProject& p = *state_.project;
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* item = new RoundedPanel(CommunityTones::deep(), CommunityTones::border(), 12, 12);
  auto* itemRow = new QHBoxLayout;
  itemRow->setSpacing(14);
  auto* tile = new RoundedPanel(CommunityTones::bar(), QColor(Qt::transparent), 10, 0);
  tile->setFixedSize(64, 64);
  tile->column()->addWidget(new community::SpriteThumb(p.sprite, 4, false), 0, Qt::AlignCenter);
  itemRow->addWidget(tile);
  auto* names = new QVBoxLayout;
  names->setSpacing(4);
  names->addWidget(text(p.title, QvType::body().withWeight(600)));
  item_ = text(QString(), QvType::caption().withSize(12));
  item_->setObjectName(u"checkout-item"_s);
  names->addWidget(item_);
  itemRow->addLayout(names, 1);
  item->column()->addLayout(itemRow);
  column->addWidget(item);

  column->addSpacing(20);
  column->addWidget(text(u"Mã giảm giá"_s, QvType::bodySmall().withWeight(600)));
  column->addSpacing(8);
  auto* codeRow = new QHBoxLayout;
  codeRow->setSpacing(8);
  codeRow->addWidget(code_, 1);
  // Gets no callback here; syncForm() sets it on each refresh, as it depends on whether a payment
  // is running.
  apply_ = keyedButton(u"Áp dụng"_s, QvButtonVariant::secondary, QvButtonSize::regular, u"checkout-apply"_s, {});
  codeRow->addWidget(apply_);
  column->addLayout(codeRow);
  column->addSpacing(8);
  codeMessage_ = text(QString(), QvType::caption().withSize(12));
  codeMessage_->setObjectName(u"checkout-code-message"_s);
  column->addWidget(codeMessage_);

  column->addSpacing(14);
  auto* prices = new RoundedPanel(CommunityTones::deep(), CommunityTones::border(), 12, 14);
  // The three rows start with empty values, and syncForm() writes all of them from one quote so
  // that they agree.
  price_ = new KeyValueRow({u"Giá"_s, QString(), false, false, std::nullopt});
  prices->column()->addWidget(price_);
  discount_ = new KeyValueRow({u"Giảm giá"_s, QString(), false, false, QColor::fromRgba(CommunityTones::kSuccess)});
  discount_->setObjectName(u"checkout-discount"_s);
  prices->column()->addWidget(discount_);
  prices->column()->addSpacing(6);
  prices->column()->addWidget(new QvDivider(Qt::Horizontal));
  prices->column()->addSpacing(6);
  total_ = new KeyValueRow({u"Tổng"_s, QString(), true, true, std::nullopt});
  total_->setObjectName(u"checkout-total"_s);
  prices->column()->addWidget(total_);
  prices->column()->addSpacing(4);
  prices->column()->addWidget(text(u"Đã gồm thuế. Hoá đơn gửi qua email."_s, QvType::caption()));
  column->addWidget(prices);

  column->addSpacing(14);
  auto* warning = new RoundedPanel(CommunityTones::at(CommunityTones::kWarning, 28), CommunityTones::at(CommunityTones::kWarning, 115), 10, 12);
  warning->column()->addWidget(text(u"Thanh toán mô phỏng — không kết nối cổng thanh toán, không trừ tiền thật."_s,
                                    QvType::bodySmall().withColor(QColor::fromRgba(CommunityTones::kWarning))));
  column->addWidget(warning);
  column->addSpacing(4);
  tryInEditor_ = keyedButton(u"Xem thử gói trong trình vẽ"_s, QvButtonVariant::ghost, QvButtonSize::small,
                             ScreenIds::navKey(ScreenIds::kMain), {});
  column->addWidget(tryInEditor_, 0, Qt::AlignLeft);
  return box;
}

// Builds the right column. It relies on rebuild() having emptied methods_, as the loop only
// appends.
QWidget* CheckoutView::payment() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new CommunitySection(u"Phương thức thanh toán"_s));
  for (PaymentMethod method : kPaymentMethods) {
    auto* card = new RadioCard({}, {});
    card->setObjectName(u"method-"_s + PaymentMethods::name(method));
    column->addWidget(card);
    column->addSpacing(10);
    // Pairs each card with its method, so syncForm() can mark the chosen one and give each card
    // its own callback.
    methods_.emplace_back(card, method);
  }
  // The loop leaves 10 px after the last card as well; with this the sum before the e-mail label
  // is 6.
  column->addSpacing(-4);
  column->addWidget(text(u"Email nhận hoá đơn"_s, QvType::bodySmall().withWeight(600)));
  column->addSpacing(8);
  column->addWidget(email_);
  column->addSpacing(16);
  pay_ = keyedButton(QString(), QvButtonVariant::primary, QvButtonSize::large, u"checkout-pay"_s, {});
  pay_->setExpand(true);
  column->addWidget(pay_);
  column->addSpacing(10);
  terms_ = text(QString(), QvType::caption().withSize(12));
  column->addWidget(terms_);
  return box;
}

// Builds the confirmation that replaces the form. It places neither field, so both stay without a
// parent while it shows.
QWidget* CheckoutView::done() {
  auto* box = new QWidget;
  box->setAccessibleDescription(u"live"_s);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 20, 0, 20);
  column->setSpacing(0);
  // The radius of 28 is half the side of 56, which turns the square panel into a circle.
  auto* badge = new RoundedPanel(CommunityTones::at(CommunityTones::kSuccess), QColor(Qt::transparent), 28, 0);
  badge->setFixedSize(56, 56);
  auto* check = new QvIcon(QvIcons::check(), 28);
  check->setColor(QColor::fromRgba(CommunityTones::kSuccess));
  badge->column()->addWidget(check, 0, Qt::AlignCenter);
  column->addWidget(badge, 0, Qt::AlignHCenter);
  column->addSpacing(16);
  doneHeading_ = text(QString(), QvType::titleSmall());
  doneHeading_->setAlignment(Qt::AlignHCenter);
  column->addWidget(doneHeading_);
  column->addSpacing(8);
  doneBody_ = text(QString(), QvType::body());
  doneBody_->setAlignment(Qt::AlignHCenter);
  doneBody_->setObjectName(u"checkout-done"_s);
  column->addWidget(doneBody_);
  column->addSpacing(20);
  auto* buttons = new QWidget;
  auto* wrap = new QvWrapLayout(10, 10, buttons);
  // Both buttons get their callbacks here, once per build, since the confirmation has no busy
  // state that would have to switch them off.
  wrap->addWidget(keyedButton(u"Tải gói .zip"_s, QvButtonVariant::secondary, QvButtonSize::regular, u"checkout-zip"_s, currentCallback(state_.onDownload)));
  wrap->addWidget(keyedButton(u"Mở trong Quorvel"_s, QvButtonVariant::primary, QvButtonSize::regular, ScreenIds::navKey(ScreenIds::kMain),
                         currentCallback(state_.onOpenEditor)));
  column->addWidget(buttons, 0, Qt::AlignHCenter);
  return box;
}

void CheckoutView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

}  // namespace quorvel
