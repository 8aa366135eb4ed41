/*
 * Builds the checkout column once in the constructor and from then on only changes what it shows.
 * A tap on a method or an answered discount check stores its result in method_ or discount_ and
 * calls sync, which rebuilds the method tiles and rewrites the message, the total and the button
 * label from those two fields and the licence price. Confirming and dismissing both end in
 * finish_. When the sheet comes from open, finish_ is a wrapper that closes the overlay before it
 * passes the choice on.
 */
#include "app/src/screens/phone_project/payment_sheet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/data/community/community_seed.h"
#include "app/src/data/community/community_vocabulary.h"
#include "app/src/editor/common/window_overlay.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/community_look.h"
#include "app/src/util/currency_text.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_retire.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_face.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kInset = 16;
constexpr double kTopRadius = 18;

QString money(Vnd vnd) { return formatVnd(static_cast<double>(vnd)); }

// A method tile: the label filling the row and the detail at the right.
QvTapArea* methodTile(PaymentMethod method, bool selected, std::function<void()> onTap) {
  // The tile is painted from values copied at creation, so its selection never changes; a new
  // choice gets new tiles from sync.
  auto* tile = new QvTapArea;
  tile->setObjectName(u"pay-"_s + PaymentMethods::name(method));
  tile->setSemanticLabel(PaymentMethods::label(method));
  tile->setSelected(selected);
  tile->setBorderRadius(8);
  tile->setMinSize({44, 44});
  tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  const QString label = PaymentMethods::label(method);
  const QString detail = PaymentMethods::detail(method);
  new QvTapFace(tile, 0, 48, [label, detail, selected](QPainter& painter, const QRectF& box, const QvInteraction&) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the outline on pixel centres, so it isn't smeared over two pixel
    // rows.
    const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
    if (selected) {
      QvPainting::roundedBox(painter, inner, 8, CommunityTones::at(CommunityTones::kAccent, 26), CommunityTones::at(CommunityTones::kAccent, 140));
    } else {
      QvPainting::roundedBox(painter, inner, 8, CommunityTones::card(), CommunityTones::border());
    }
    const QvTextStyle detailStyle = QvType::caption().withSize(12);
    // The detail is measured first because it is drawn uncut and the label gets what is left. In a
    // tile 358 wide with a detail of 100, the detail starts at 244 and the label runs from 14 to
    // 236, which keeps a gap of 8. The lower bound of 0 stops a very narrow tile from giving the
    // label a negative width.
    const double detailWidth = QvText::measure(detail, detailStyle).width();
    QvText::draw(painter, QRectF(box.right() - 14 - detailWidth, 0, detailWidth, box.height()), detail, detailStyle,
                 CommunityTones::muted(), QvTextOptions::oneLine().uncut());
    QvText::draw(painter, QRectF(14, 0, std::max(0.0, box.width() - 28 - detailWidth - 8), box.height()), label,
                 QvType::body().withSize(14).withWeight(600), CommunityTones::text(), QvTextOptions::oneLine());
  });
  tile->setOnTap(std::move(onTap));
  return tile;
}

}  // namespace

// The starting discount has no code and a rate of 0, and its message is the hint with the demo
// code, so the first sync shows a usable line under the field. The parameters are moved from here,
// so the body must read title_ and license_.
PaymentSheet::PaymentSheet(QString title, CommunityLicense license, CheckDiscount checkDiscount, Finish finish, QWidget* parent)
    : QWidget(parent),
      title_(std::move(title)),
      license_(std::move(license)),
      checkDiscount_(std::move(checkDiscount)),
      finish_(std::move(finish)),
      discount_{QString(), 0, u"Thử mã "_s + CommunitySeed::kDemoCode} {
  setObjectName(u"payment-sheet"_s);
  // It holds the keyboard when nothing inside does, and a click on its surface keeps it there; it is no
  // Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  content_ = new QWidget;
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(kInset, kInset, kInset, kInset);
  column->setSpacing(0);
  column->addWidget(new QvStyledText(u"Thanh toán"_s, QvType::body().withSize(18).withWeight(700).withColor(CommunityTones::text())));
  column->addSpacing(2);
  column->addWidget(new QvStyledText(title_ + u" · giấy phép "_s + license_.label, QvType::bodySmall().withSize(13).withColor(CommunityTones::muted())));
  column->addSpacing(14);
  auto* methodBox = new QWidget;
  methods_ = new QVBoxLayout(methodBox);
  methods_->setContentsMargins(0, 0, 0, 0);
  methods_->setSpacing(6);
  column->addWidget(methodBox);
  column->addSpacing(14);
  auto* codeRow = new QHBoxLayout;
  codeRow->setSpacing(8);
  code_ = new QvTextField;
  code_->setMono(true);
  code_->setHint(u"Mã giảm giá"_s);
  code_->setFieldKey(u"pay-code"_s);
  // Enter in the field and the button beside it run the same check.
  code_->setOnSubmitted([this](const QString&) { apply(); });
  codeRow->addWidget(code_, 1);
  codeRow->addWidget(keyedButton(u"Áp dụng"_s, QvButtonVariant::secondary, QvButtonSize::regular, u"pay-apply"_s, [this] { apply(); }));
  column->addLayout(codeRow);
  column->addSpacing(8);
  message_ = new QvStyledText(QString(), QvType::caption().withSize(12));
  message_->setObjectName(u"pay-discount"_s);
  column->addWidget(message_);
  column->addSpacing(14);
  auto* totalRow = new QHBoxLayout;
  totalRow->addWidget(new QvStyledText(u"Tổng"_s, QvType::body().withSize(15).withColor(CommunityTones::soft())), 1);
  total_ = new QvStyledText(QString(), QvType::mono().withSize(18).withWeight(700).withColor(CommunityTones::text()));
  total_->setObjectName(u"pay-total"_s);
  totalRow->addWidget(total_);
  column->addLayout(totalRow);
  column->addSpacing(14);
  // Made without a label, since sync writes the amount into it at the end of the constructor.
  pay_ = keyedButton(QString(), QvButtonVariant::primary, QvButtonSize::large, u"pay-confirm"_s, [this] { confirm(); }, true);
  column->addWidget(pay_);
  column->addSpacing(10);
  auto* note = new QvStyledText(u"Mô phỏng: không gọi cổng thanh toán, không trừ tiền thật."_s, QvType::caption().withSize(12).withColor(CommunityTones::muted()));
  note->setAlignment(Qt::AlignHCenter);
  column->addWidget(note);

  scroll_ = scrollingColumn(content_);
  scroll_->viewport()->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
  // Must stay last: it uses methods_, message_, total_ and pay_, which are null until the lines
  // above have run.
  sync();
}

// The sheet needs its finish callback before the overlay exists, and the overlay needs the sheet.
// The shared holder breaks that circle: the callback captures it empty and it is filled once the
// overlay is made.
WindowOverlay* PaymentSheet::open(QWidget* anchor, QString title, CommunityLicense license, CheckDiscount checkDiscount, Finish finish) {
  auto overlay = std::make_shared<QPointer<WindowOverlay>>();
  // The overlay goes first: whatever finish does (a purchase, a page change) happens with the sheet gone.
  auto once = [overlay, finish = std::move(finish)](std::optional<PaymentChoice> choice) mutable {
    // Without a live overlay in the holder the call ends here and finish is not run. Copies of the
    // callback share the holder, so this holds for each of them.
    if (!*overlay) return;
    closeOverlay(*overlay);
    if (finish) finish(std::move(choice));
  };
  auto* sheet = new PaymentSheet(std::move(title), std::move(license), std::move(checkDiscount), once);
  *overlay = new WindowOverlay(anchor, sheet, QWIDGETSIZE_MAX, WindowOverlay::Placement::bottom);
  (*overlay)->setOnOutsideTap([sheet = QPointer<PaymentSheet>(sheet)] {
    // The handler belongs to the overlay, so it checks that the sheet still exists.
    if (sheet) sheet->dismiss();
  });
  // Without this, Escape would not reach keyPressEvent until something in the sheet had been
  // clicked.
  sheet->setFocus(Qt::OtherFocusReason);
  return *overlay;
}

// The texts can wrap, so the height is asked of the layout for the actual width. Without a parent
// the width falls back to 390.
QSize PaymentSheet::sizeHint() const {
  const int width = parentWidget() ? parentWidget()->width() : 390;
  QLayout* layout = content_->layout();
  const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
  return {width, height};
}

// The discount is kept, as the total does not depend on the method.
void PaymentSheet::pickMethod(PaymentMethod method) {
  method_ = method;
  sync();
}

void PaymentSheet::apply() {
  const QString code = code_->editor()->text();
  // The local copy keeps the callable alive for the length of the call, even if the sheet goes
  // away meanwhile.
  const CheckDiscount check = checkDiscount_;
  futureFrom([&] { return check(code); }).whenDone(guarded(this, &PaymentSheet::showMessage, [this](const Future<Discount>& done) {
    // When the check fails this assignment is not reached, so the discount applied before, and
    // with it the total, stays in force.
    discount_ = done.result();
    sync();
  }));
}

// Uses the code from discount_, the same source as the total on the button. A code that was typed
// but not applied is therefore not sent.
void PaymentSheet::confirm() {
  callCopy(finish_, PaymentChoice{method_, discount_.code});
}

void PaymentSheet::dismiss() {
  callCopy(finish_, std::nullopt);
}

// Changes only the line on screen, not discount_; the next sync writes the stored discount's
// message there again.
void PaymentSheet::showMessage(const QString& text) {
  message_->setText(u"Không kiểm tra được mã: "_s + text);
  message_->setStyle(message_->style().withColor(QColor::fromRgba(CommunityTones::kDanger)));
}

void PaymentSheet::sync() {
  while (QLayoutItem* item = methods_->takeAt(0)) {
    // The tap that led here may still be running inside one of these tiles, so they are handed to
    // retire and not deleted on the spot. takeAt gives up the layout item, which has to be deleted
    // separately.
    if (QWidget* w = item->widget()) retire(w);
    delete item;
  }
  for (PaymentMethod method : kPaymentMethods) {
    methods_->addWidget(methodTile(method, method == method_, [this, method] { pickMethod(method); }));
  }
  message_->setText(discount_.message);
  // A rate of 0, as in the starting hint, is shown muted; only a discount that lowers the price
  // turns green.
  message_->setStyle(message_->style().withColor(discount_.rate > 0 ? QColor::fromRgba(CommunityTones::kSuccess) : CommunityTones::muted()));
  // One string feeds both the total row and the button, so the two amounts cannot differ.
  const QString total = money(quote().totalVnd());
  total_->setText(total);
  pay_->setLabel(u"Thanh toán "_s + total);
}

void PaymentSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Accepted before dismissing, because dismiss may close the sheet; nothing of the sheet is
    // touched after it.
    event->accept();
    dismiss();
    return;
  }
  QWidget::keyPressEvent(event);
}

void PaymentSheet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Only the top corners are rounded, as the sheet stands on the window's bottom edge.
  fillRoundedTop(painter, QRectF(rect()), kTopRadius, QColor::fromRgba(QvColors::surface));
}

}  // namespace quorvel
