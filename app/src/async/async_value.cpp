#include "app/src/async/async_value.h"

#include <stdexcept>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"

namespace quorvel {

QString errorText(const std::exception_ptr& error, const QString& unknown) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const FileSystemError& e) {
    return fileFailureText(e);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return unknown;
  }
}

}  // namespace quorvel
