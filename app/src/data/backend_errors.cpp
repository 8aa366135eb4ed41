/*
 * Composes argument errors as one line of text, with string values in quotes and numbers bare.
 */
#include "app/src/data/backend_errors.h"

#include <cmath>

#include "core/src/util/json.h"

namespace quorvel {

ArgumentError BackendErrors::argument(const std::string& name, const std::string& message, const QString& value) {
  return ArgumentError("Invalid argument (" + name + "): " + message + ": \"" + value.toStdString() + "\"");
}

ArgumentError BackendErrors::argument(const std::string& name, const std::string& message, double value) {
  // JSON has no form for NaN or infinity, so std::to_string writes those, as in "inf".
  const std::string text = std::isfinite(value) ? formatJsonDouble(value) : std::to_string(value);
  return ArgumentError("Invalid argument (" + name + "): " + message + ": " + text);
}

}  // namespace quorvel
