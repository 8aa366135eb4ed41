#pragma once
// The simulated checkout (ScreenIds::kCheckout, with the project and licence ids): the project's licence or a tip, a discount code,
// the price, the payment method and the e-mail, then a non-blocking wait and the purchase, and the
// confirmation from which the marketplace package is saved (exports/<slug>.zip) and a copy opened in the
// editor. One payment at a time: pay does nothing outside the form step. A purchase that fails returns
// to the form with a notice and records no order. Every action and continuation ends in the page's
// boundary, whose failures show as the page's notice.

#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/data/community/community_records.h"
#include "app/src/screens/checkout/checkout_view.h"

namespace quorvel {

class CommunityRepository;
class ProviderContainer;
class Router;

class CheckoutScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kPurchaseFailed =
      QStringLiteral("Thanh toán không thành công — chưa có đơn nào được ghi và bạn không bị trừ tiền. Hãy thử lại.");
  // The simulated payment's wait.
  static constexpr int kPaymentWaitMs = 1200;

  CheckoutScreen(ProviderContainer& container, QString projectId, QString licenseId, QWidget* parent = nullptr);

  // A new query: another project id loads it with the query's licence; the same id changes nothing.
  void setArguments(const QString& projectId, const QString& licenseId);

  CheckoutView* view() const { return view_; }
  const std::optional<CommunityProject>& project() const { return project_; }
  const QString& licenseId() const { return licenseId_; }
  CheckoutStep step() const { return step_; }
  const std::optional<CommunityOrder>& order() const { return order_; }
  const std::optional<QString>& notice() const { return notice_; }
  CheckoutQuote quote() const;

  void pickMethod(PaymentMethod method);
  void applyCode();
  void pay();
  void close();
  void openEditor();
  void downloadZip();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // atOnce: a project at hand is shown within the call, for the page being built.
  void takeArguments(const QString& projectId, const QString& licenseId, bool atOnce);
  void load(const QString& id, bool atOnce);
  void note(const QString& text);
  void sync();

  ProviderContainer& container_;
  std::shared_ptr<CommunityRepository> repository_;
  std::shared_ptr<Router> router_;
  CheckoutView* view_ = nullptr;
  std::optional<CommunityProject> project_;
  QString licenseId_ = QStringLiteral("com");
  PaymentMethod method_ = PaymentMethod::applePay;
  Discount discount_;
  bool codeError_ = false;
  QString codeMessage_;
  CheckoutStep step_ = CheckoutStep::form;
  std::optional<CommunityOrder> order_;
  std::optional<QString> notice_;
  std::optional<QString> projectId_;
};

}  // namespace quorvel
