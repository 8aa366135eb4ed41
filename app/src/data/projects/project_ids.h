#pragma once
// Project ids: "p", the creation time in microseconds in base 36, and seven base-36 digits of a secure
// random number. An id names the project's files, so any id read from disk is checked first.

#include <QDateTime>
#include <QString>

namespace quorvel {

class ProjectIds {
 public:
  ProjectIds() = delete;

  // Longer ids are refused: with the temporary suffix a name must stay well under the file-name limit.
  static constexpr int kMaxLength = 128;

  // A new id for a project created at now (never compared with existing ids: the random part is what
  // keeps two ids of the same microsecond apart).
  static QString generate(const QDateTime& now);

  // True for 1 to kMaxLength characters, each a letter A-Z or a-z, a digit, "_" or "-": the only ids
  // that may become part of a path, so none can name anything outside the projects folder.
  static bool isValid(const QString& id);

  // The value in lower-case base 36, padded on the left with "0" to at least minDigits digits.
  static QString base36(quint64 value, int minDigits = 1);
};

}  // namespace quorvel
