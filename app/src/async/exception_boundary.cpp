#include "app/src/async/exception_boundary.h"

#include <exception>

#include <QtGlobal>

#include "app/src/async/async_value.h"

namespace quorvel {
namespace {

// A log keeps the whole text, tags and type names included ("FormatDecodeException(png): Too short").
QString logText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return failureText(error);
  }
}

}  // namespace

QString failureText(const std::exception_ptr& error) {
  return errorText(error, QStringLiteral("lỗi không rõ"));
}

namespace detail {

void reportUnshownFailure(const std::exception_ptr& error) noexcept {
  try {
    qWarning("A failure could not be shown: %s", qPrintable(logText(error)));
  } catch (...) {
    // Not even the text of the failure could be made; there is nothing left to report with.
  }
}

}  // namespace detail

}  // namespace quorvel
