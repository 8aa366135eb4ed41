#include "app/src/async/exception_boundary.h"

#include <QtGlobal>

#include "app/src/async/async_value.h"

namespace quorvel {

QString failureText(const std::exception_ptr& error) {
  return errorText(error, QStringLiteral("lỗi không rõ"));
}

namespace detail {

void reportUnshownFailure(const std::exception_ptr& error) noexcept {
  try {
    qWarning("A failure could not be shown: %s", qPrintable(failureText(error)));
  } catch (...) {
    // Not even the text of the failure could be made; there is nothing left to report with.
  }
}

}  // namespace detail

}  // namespace quorvel
