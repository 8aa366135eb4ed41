#pragma once
// One saved version in the history's side panel: a pressable card with the version's 50 × 50 picture, its
// label on one line, the time and opaque pixel count in monospace, and the badge "mốc" for milestones.
// The selected entry has the accent fill and border, a hovered one a lighter fill.

#include <functional>

#include "app/src/data/versions/version_store.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class VersionEntry : public QvTapArea {
  Q_OBJECT

 public:
  static constexpr int kThumbnailSide = 50;
  static inline const QString kMilestoneBadge = QStringLiteral("mốc");

  explicit VersionEntry(const DocVersion& version, QWidget* parent = nullptr);

  const QString& versionId() const { return id_; }
  void setChosen(bool chosen);
  bool isChosen() const { return chosen_; }

 private:
  class Body;

  QString id_;
  bool chosen_ = false;
  Body* body_ = nullptr;
};

}  // namespace quorvel
