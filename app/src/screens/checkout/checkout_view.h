#pragma once
// The view of the checkout: an empty top bar, the notice, and a centred card with its header (the title
// and the close button) over the order form (summary with the code field and the price box, payment
// column with the methods, the e-mail field and the pay button) or the confirmation. Fed one State, which
// it shows in place: the card's parts are made again only for another arrangement, another project or
// the confirmation, so a method, a code, the payment's progress or a notice keeps focus, hover and the
// scroll position; the two text fields live as long as the view, so what is typed survives every state.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"

class QvButton;
class QvStyledText;
class QvTextField;
class QVBoxLayout;

namespace quorvel {

class KeyValueRow;
class NoticeBanner;
class RadioCard;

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
  void sync();
  void syncForm();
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
  // The parts that show the state in place; those of the step not shown stay null.
  QvStyledText* title_ = nullptr;
  QvStyledText* item_ = nullptr;
  QvButton* apply_ = nullptr;
  QvStyledText* codeMessage_ = nullptr;
  KeyValueRow* price_ = nullptr;
  KeyValueRow* discount_ = nullptr;
  KeyValueRow* total_ = nullptr;
  QvButton* tryInEditor_ = nullptr;
  std::vector<std::pair<RadioCard*, PaymentMethod>> methods_;
  QvButton* pay_ = nullptr;
  QvStyledText* terms_ = nullptr;
  QvStyledText* doneHeading_ = nullptr;
  QvStyledText* doneBody_ = nullptr;
  Columns columns_ = Columns::sideBySide;
  bool built_ = false;
};

}  // namespace quorvel
