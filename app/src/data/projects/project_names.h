#pragma once

#include <optional>

#include <QString>

namespace quorvel {

class ProjectNames {
 public:
  ProjectNames() = delete;
  // The error text for a project name (trimmed first), or nothing when it is valid: empty, longer
  // than 64 UTF-16 units, holding a character a file name cannot, or "." / "..".
  static std::optional<QString> validate(const QString& name);
  static constexpr qsizetype kMaxLength = 64;
  // The project as failure texts name it, by the name the user gave: dự án “Mèo”.
  static QString shownAs(const QString& name);
};

}  // namespace quorvel
