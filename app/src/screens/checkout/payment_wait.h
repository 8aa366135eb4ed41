#pragma once
// The simulated payment's wait, owned outside the checkout page: the wait (and the purchase chained
// after it) goes on when the page is closed meanwhile, and tests replace it to finish waits by hand.

#include <memory>

#include "app/src/async/future.h"
#include "app/src/async/provider.h"

namespace quorvel {

class PaymentWait {
 public:
  virtual ~PaymentWait() = default;
  // Completes ms milliseconds from now, on the UI thread, without blocking it.
  virtual Future<void> wait(int ms) = 0;
};

// A wait on single-shot timers that live as long as the provider container.
extern const Provider<std::shared_ptr<PaymentWait>> paymentWaitProvider;

}  // namespace quorvel
