#pragma once
// The argument errors of the in-memory back-ends, in the engine's text form: the argument's name, the
// message and the offending value ("Invalid argument (id): Unknown project: \"nope\"").

#include <string>

#include <QString>

#include "core/src/base/errors.h"

namespace quorvel {

class BackendErrors {
 public:
  BackendErrors() = delete;

  static ArgumentError argument(const std::string& name, const std::string& message, const QString& value);
  static ArgumentError argument(const std::string& name, const std::string& message, double value);
};

}  // namespace quorvel
