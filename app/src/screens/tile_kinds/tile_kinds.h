#pragma once
// The six kinds of tileset the kind chooser offers, with what its cards and side panel show and the
// editor each one opens.

#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace quorvel {

struct TileKind {
  QString id;
  QString title;
  QString shortName;  // in the open button: "Mở trình vẽ " + shortName
  QString tag;
  QString description;
  QString screenId;  // the editor it opens
  QString optionHeading;
  QStringList options;
  QString useText;
  std::vector<std::pair<QString, QString>> facts;  // label, value
  QStringList features;
};

class TileKinds {
 public:
  TileKinds() = delete;

  // Square, auto, iso, hex, platform, slice.
  static const std::vector<TileKind>& all();
  // The kind with that id; the first kind for an unknown id.
  static const TileKind& of(const QString& id);
};

}  // namespace quorvel
