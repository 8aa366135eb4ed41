#include "app/src/async/async_value.h"

#include <stdexcept>

namespace quorvel {

QString errorText(const std::exception_ptr& error, const QString& unknown) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return unknown;
  }
}

}  // namespace quorvel
