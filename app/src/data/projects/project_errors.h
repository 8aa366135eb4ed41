#pragma once
// The two failures of the project store; callers tell them apart by type.

#include <stdexcept>

#include <QString>

namespace quorvel {

// No project has the id, or its project file is missing. Text: "ProjectNotFoundException: <id>".
class ProjectNotFoundException : public std::runtime_error {
 public:
  explicit ProjectNotFoundException(const QString& id);
  const QString& id() const { return id_; }

 private:
  QString id_;
};

// The project file exists but does not decode. The message is the decoder's own message for a
// FormatDecodeException, else the error's text. Text: "ProjectCorruptException(<id>): <message>".
class ProjectCorruptException : public std::runtime_error {
 public:
  ProjectCorruptException(const QString& id, const QString& message);
  // The exception for a decoding failure: takes the decoder's message or the error's text.
  static ProjectCorruptException fromError(const QString& id, const std::exception_ptr& error);

  const QString& id() const { return id_; }
  const QString& message() const { return message_; }

 private:
  QString id_;
  QString message_;
};

}  // namespace quorvel
