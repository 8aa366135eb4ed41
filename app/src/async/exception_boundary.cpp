#include "app/src/async/exception_boundary.h"

#include <QtGlobal>

namespace quorvel {

QString failureText(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("lỗi không rõ");
  }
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
