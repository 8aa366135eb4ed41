#pragma once
// The simulated checkout of the phone layout, shown as a bottom sheet over the phone project page: the
// five payment methods, a discount code checked by the back-end, the total and the confirm button. It
// charges nothing: confirming finishes with the chosen method and the code of the discount last applied
// (not the text in the field); Escape or a tap beside the sheet finishes with nothing. The sheet's own
// state (method, code field, discount) starts afresh with every opening.

#include <functional>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "app/src/async/future.h"
#include "app/src/data/community/community_records.h"

class QScrollArea;
class QVBoxLayout;
class QvButton;
class QvStyledText;
class QvTextField;

namespace quorvel {

class WindowOverlay;

struct PaymentChoice {
  PaymentMethod method = PaymentMethod::applePay;
  QString code;  // the applied discount's code; empty without one
};

class PaymentSheet : public QWidget {
  Q_OBJECT

 public:
  using CheckDiscount = std::function<Future<Discount>(const QString& code)>;
  // Called once: with the choice on confirming, with none when dismissed. Must not throw.
  using Finish = std::function<void(std::optional<PaymentChoice>)>;

  PaymentSheet(QString title, CommunityLicense license, CheckDiscount checkDiscount, Finish finish, QWidget* parent = nullptr);

  // Opens a sheet over the window of anchor as a bottom sheet; the overlay closes itself before finish
  // runs. Returns the overlay (for tests).
  static WindowOverlay* open(QWidget* anchor, QString title, CommunityLicense license, CheckDiscount checkDiscount, Finish finish);

  CheckoutQuote quote() const { return {license_.priceVnd, discount_}; }
  PaymentMethod method() const { return method_; }
  QvTextField* codeField() const { return code_; }

  void pickMethod(PaymentMethod method);
  void apply();
  void confirm();
  void dismiss();

  // As tall as the content at the present width; the overlay holds it within the window and the
  // column scrolls.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {0, 0}; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void showMessage(const QString& text);
  void sync();

  QString title_;
  CommunityLicense license_;
  CheckDiscount checkDiscount_;
  Finish finish_;
  PaymentMethod method_ = PaymentMethod::applePay;
  Discount discount_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QVBoxLayout* methods_ = nullptr;
  QvTextField* code_ = nullptr;
  QvStyledText* message_ = nullptr;
  QvStyledText* total_ = nullptr;
  QvButton* pay_ = nullptr;
};

}  // namespace quorvel
