/*
 * Builds the store's two exceptions, composing the what() text in the constructor while the id and
 * message stay readable on their own.
 */
#include "app/src/data/projects/project_errors.h"

#include "app/src/async/async_value.h"
#include "core/src/base/errors.h"

namespace quorvel {

ProjectNotFoundException::ProjectNotFoundException(const QString& id)
    : std::runtime_error(("ProjectNotFoundException: " + id).toStdString()), id_(id) {}

ProjectCorruptException::ProjectCorruptException(const QString& id, const QString& message)
    : std::runtime_error(QStringLiteral("ProjectCorruptException(%1): %2").arg(id, message).toStdString()),
      id_(id),
      message_(message) {}

ProjectCorruptException ProjectCorruptException::fromError(const QString& id, const std::exception_ptr& error) {
  // An exception_ptr does not expose its type, so the error is rethrown here and the handlers sort
  // it, including errors not derived from std::exception.
  try {
    std::rethrow_exception(error);
  } catch (const FormatDecodeException& e) {
    return ProjectCorruptException(id, QString::fromStdString(e.message()));
  } catch (...) {
    return ProjectCorruptException(id, errorText(error));
  }
}

}  // namespace quorvel
