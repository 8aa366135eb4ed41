#pragma once
// The catalogue record of one project, as the gallery lists it and the project index stores it.
// Immutable: copyWith gives a changed copy; id, name, kind, tag, creation time and tile size never
// change once a project exists.

#include <optional>

#include <QDateTime>
#include <QString>

#include "app/src/data/projects/project_kind.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

class ProjectSummary {
 public:
  // The tile size of a project that names none: every project stored before tile sizes were kept.
  static constexpr int kDefaultTileSize = 16;

  struct Fields {
    QString id;    // "p" and base-36 digits
    QString name;  // trimmed, as the user gave it
    ProjectKind kind = ProjectKind::sprite;
    QString tag = QStringLiteral("sprite");
    int width = 0;
    int height = 0;
    int frameCount = 1;
    QDateTime createdAt;
    QDateTime updatedAt;  // time of the last save
    qint64 fileSize = 0;  // bytes of the project file
    int tileSize = kDefaultTileSize;
    PixelBufferPtr thumbnail;  // the reduced frame 0, as a create or save gave it; never stored in JSON
    // The stored thumbnail's PNG, which the gallery reads when it shows the project and the summary holds
    // no thumbnail; set by the store's list, never stored in JSON.
    QString thumbnailFile;
  };

  struct Changes {
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> frameCount;
    std::optional<QDateTime> updatedAt;
    std::optional<qint64> fileSize;
    std::optional<PixelBufferPtr> thumbnail;
    std::optional<QString> thumbnailFile = std::nullopt;
  };

  explicit ProjectSummary(Fields fields) : f_(std::move(fields)) {}

  const QString& id() const { return f_.id; }
  const QString& name() const { return f_.name; }
  ProjectKind kind() const { return f_.kind; }
  const QString& tag() const { return f_.tag; }
  int width() const { return f_.width; }
  int height() const { return f_.height; }
  int frameCount() const { return f_.frameCount; }
  const QDateTime& createdAt() const { return f_.createdAt; }
  const QDateTime& updatedAt() const { return f_.updatedAt; }
  qint64 fileSize() const { return f_.fileSize; }
  int tileSize() const { return f_.tileSize; }
  const PixelBufferPtr& thumbnail() const { return f_.thumbnail; }
  const QString& thumbnailFile() const { return f_.thumbnailFile; }

  ProjectSummary copyWith(const Changes& changes) const;
  // The name followed by ".qvl", as the loading screen shows the file.
  QString fileName() const { return f_.name + QStringLiteral(".qvl"); }
  // "ProjectSummary(id, name, WxH)".
  QString text() const;

  // The eleven keys in fixed order; times in UTC ISO-8601; no thumbnail and no thumbnail file.
  Json toJson() const;
  // Required: "id" and "name" texts, "width" and "height" numbers (truncated), "createdAt" and
  // "updatedAt" ISO-8601 texts; a missing or mistyped one raises TypeError (FormatError for a bad
  // date). Absent optional keys take their defaults; an unknown "kind" gives sprite. Width, height and
  // tile size are clamped to 1..512, the frame count to 1..12 and the file size to 0 or more.
  static ProjectSummary fromJson(const Json& object);

 private:
  Fields f_;
};

}  // namespace quorvel
