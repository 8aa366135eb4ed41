/*
 * Checks a project name, answering with the message of the first rule it breaks, and quotes a name
 * for failure texts.
 */
#include "app/src/data/projects/project_names.h"

namespace quorvel {

// The trimmed copy is not handed back: a caller that stores the name trims it itself.
std::optional<QString> ProjectNames::validate(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("Nhập tên dự án");
  if (trimmed.size() > kMaxLength) return QStringLiteral("Tối đa 64 ký tự");
  static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
  for (QChar c : trimmed) {
    if (c.unicode() < 32 || kForbidden.contains(c)) {
      return QStringLiteral("Không dùng các ký tự / \\ : * ? \" < > |");
    }
  }
  if (trimmed == QStringLiteral(".") || trimmed == QStringLiteral("..")) return QStringLiteral("Tên không hợp lệ");
  return std::nullopt;
}

QString ProjectNames::shownAs(const QString& name) {
  return QStringLiteral("dự án \u201C") + name + QStringLiteral("\u201D");
}

}  // namespace quorvel
