#pragma once
// The three kinds of project, with their labels for the new-canvas form and the tag a new project of
// the kind receives when the request names none. Stored in JSON by value name.

#include <array>
#include <string_view>

#include <QString>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class ProjectKind { sprite, animation, tileset };

// The description the new-canvas form shows under a kind's label, and the tag a new project receives.
struct ProjectKindTraits {
  std::string_view description;
  std::string_view defaultTag;
};

inline constexpr EnumRow<ProjectKind, ProjectKindTraits> kProjectKindRows[] = {
    {ProjectKind::sprite, "sprite", "Sprite", {"Nhân vật, vật phẩm", "sprite"}},
    {ProjectKind::animation, "animation", "Hoạt ảnh", {"Nhiều khung, có timeline", "sprite"}},
    {ProjectKind::tileset, "tileset", "Tileset", {"Ô lặp + bản đồ", "tileset"}},
};
inline constexpr EnumTable kProjectKindTable{"ProjectKind", kProjectKindRows};
static_assert(kProjectKindTable.inOrder());
inline constexpr std::array<ProjectKind, 3> kProjectKinds = kProjectKindTable.values();

class ProjectKinds : public EnumVocabulary<kProjectKindTable> {
 public:
  static QString description(ProjectKind kind);
  static QString defaultTag(ProjectKind kind);
  // The kind named so; any other text, an empty one included, gives sprite.
  static ProjectKind byName(const QString& name);
};

}  // namespace quorvel
