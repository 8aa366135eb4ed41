#pragma once
// The view of the checkout: an empty top bar, the notice, and a centred card with its header (the title
// and the close button) over the order form (summary with the code field and the price box, payment
// column with the methods, the e-mail field and the pay button) or the confirmation. Fed one State; the
// two text fields live as long as the view, so what is typed survives every new state.

#include <functional>
#include <optional>

#include <QWidget>

#include "app/src/data/community/community_records.h"

class QvTextField;
class QVBoxLayout;

namespace quorvel {

class NoticeBanner;

enum class CheckoutStep { form, busy, done };

class CheckoutView : public QWidget {
  Q_OBJECT

 public:
  struct State {
    std::optional<CommunityProject> project;
    bool isTip = false;
    QString licenseName;
    CheckoutQuote quote;
    PaymentMethod method = PaymentMethod::applePay;
    bool codeError = false;
    QString codeMessage;
    CheckoutStep step = CheckoutStep::form;
    std::optional<CommunityOrder> order;
    std::optional<QString> notice;
    // Callbacks must not throw: the screen hands over guarded ones.
    std::function<void()> onClose;
    std::function<void()> onApply;
    std::function<void(PaymentMethod)> onPickMethod;
    std::function<void()> onPay;
    std::function<void()> onOpenEditor;
    std::function<void()> onDownload;
  };

  enum class Columns { stacked, hinge, sideBySide };
  static constexpr int kNarrowWidth = 760;
  static constexpr int kCardMaxWidth = 940;

  explicit CheckoutView(QWidget* parent = nullptr);
  ~CheckoutView() override;

  void setState(State state);

  QvTextField* codeField() const { return code_; }
  QvTextField* emailField() const { return email_; }
  Columns columns() const { return columns_; }

 protected:
  // The page's own background: the page tone of the community pages.
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  Columns columnsFor(std::optional<double>& hingeLeft) const;
  QWidget* header();
  QWidget* form(std::optional<double> hingeLeft);
  QWidget* summary();
  QWidget* payment();
  QWidget* done();

  State state_;
  QVBoxLayout* layout_ = nullptr;
  NoticeBanner* notice_ = nullptr;
  QWidget* body_ = nullptr;
  QvTextField* code_ = nullptr;
  QvTextField* email_ = nullptr;
  Columns columns_ = Columns::sideBySide;
  bool built_ = false;
};

}  // namespace quorvel
