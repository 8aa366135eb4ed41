#pragma once
// The three kinds of project, with their labels for the new-canvas form and the tag a new project of
// the kind receives when the request names none. Stored in JSON by value name.

#include <array>
#include <QString>

namespace quorvel {

enum class ProjectKind { sprite, animation, tileset };

inline constexpr std::array<ProjectKind, 3> kProjectKinds = {ProjectKind::sprite, ProjectKind::animation,
                                                            ProjectKind::tileset};

class ProjectKinds {
 public:
  ProjectKinds() = delete;
  static QString name(ProjectKind kind);
  static QString label(ProjectKind kind);
  static QString description(ProjectKind kind);
  static QString defaultTag(ProjectKind kind);
  // The kind named so; any other text, an empty one included, gives sprite.
  static ProjectKind byName(const QString& name);
  // "ProjectKind.sprite" and so on.
  static QString text(ProjectKind kind);
};

}  // namespace quorvel
