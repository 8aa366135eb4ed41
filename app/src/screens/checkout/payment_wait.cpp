#include "app/src/screens/checkout/payment_wait.h"

#include <QObject>
#include <QTimer>

namespace quorvel {

namespace {

class TimerPaymentWait : public PaymentWait {
 public:
  Future<void> wait(int ms) override {
    Promise<void> promise;
    QTimer::singleShot(ms, &owner_, [promise]() mutable { promise.resolve(); });
    return promise.future();
  }

 private:
  // The timers' context: destroying the wait (with its container) cancels the waits still running.
  QObject owner_;
};

}  // namespace

const Provider<std::shared_ptr<PaymentWait>> paymentWaitProvider(
    "paymentWaitProvider", [](Ref&) -> std::shared_ptr<PaymentWait> { return std::make_shared<TimerPaymentWait>(); });

}  // namespace quorvel
