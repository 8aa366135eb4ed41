#include "app/src/data/projects/project_kind.h"

namespace quorvel {

QString ProjectKinds::name(ProjectKind kind) {
  switch (kind) {
    case ProjectKind::animation: return QStringLiteral("animation");
    case ProjectKind::tileset: return QStringLiteral("tileset");
    case ProjectKind::sprite: break;
  }
  return QStringLiteral("sprite");
}

QString ProjectKinds::label(ProjectKind kind) {
  switch (kind) {
    case ProjectKind::animation: return QStringLiteral("Hoạt ảnh");
    case ProjectKind::tileset: return QStringLiteral("Tileset");
    case ProjectKind::sprite: break;
  }
  return QStringLiteral("Sprite");
}

QString ProjectKinds::description(ProjectKind kind) {
  switch (kind) {
    case ProjectKind::animation: return QStringLiteral("Nhiều khung, có timeline");
    case ProjectKind::tileset: return QStringLiteral("Ô lặp + bản đồ");
    case ProjectKind::sprite: break;
  }
  return QStringLiteral("Nhân vật, vật phẩm");
}

QString ProjectKinds::defaultTag(ProjectKind kind) {
  return kind == ProjectKind::tileset ? QStringLiteral("tileset") : QStringLiteral("sprite");
}

ProjectKind ProjectKinds::byName(const QString& name) {
  for (ProjectKind kind : kProjectKinds) {
    if (ProjectKinds::name(kind) == name) return kind;
  }
  return ProjectKind::sprite;
}

QString ProjectKinds::text(ProjectKind kind) { return QStringLiteral("ProjectKind.") + name(kind); }

}  // namespace quorvel
