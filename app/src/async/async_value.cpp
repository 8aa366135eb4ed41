#include "app/src/async/async_value.h"

#include <stdexcept>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"
#include "core/src/base/errors.h"

namespace quorvel {

QString errorText(const std::exception_ptr& error, const QString& unknown) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const FileSystemError& e) {
    return fileFailureText(e);
  } catch (const FormatDecodeException& e) {
    // The user reads the decoder's message; the type and format tag in front of it are for logs.
    return QString::fromStdString(e.message());
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return unknown;
  }
}

}  // namespace quorvel
