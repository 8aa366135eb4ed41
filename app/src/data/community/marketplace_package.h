#pragma once
// A community project's visible animation and its downloadable package. previewFrames turns the
// project's preview sprite and an animation tag into four frames; communityPackageZip builds the ZIP the
// checkout saves after a purchase or a tip: the idle frames as a sprite sheet PNG, a JSON description
// of the sheet and a README. Both are pure: they keep no state and touch no files.
//
// Package entries, in this order: <slug>_sheet.png (stored), <slug>.json (deflated when smaller),
// README.txt (likewise); the slug is FileNames::slug of the title.

#include <optional>
#include <vector>

#include <QString>

#include "app/src/data/community/community_records.h"
#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class MarketplacePackage {
 public:
  MarketplacePackage() = delete;

  // Frames of a preview: each is the sprite as it is, or the sprite moved (dx right, dy down) with
  // the uncovered edge transparent.
  static constexpr int kFrameCount = 4;

  // Four new frames of the sprite: "walk" base, (1, 1), (1, 0), (0, 1); "attack" (-1, 0), base, (1, 0),
  // (1, 0); any other tag base, (0, 1), base, (0, 1) with frames 1 and 3 the same buffer object.
  static std::vector<PixelBufferPtr> previewFrames(PreviewSprite sprite, const QString& tag);
  // A new buffer of the base's size with the base moved dx right and dy down.
  static PixelBufferPtr shifted(const PixelBuffer& base, int dx, int dy);

  // The ZIP bytes of the package; the order, when given, names its id and its licence in the README.
  static Bytes communityPackageZip(const CommunityProject& project, const std::optional<CommunityOrder>& order);
  // The sheet description: image name, frame size, frame count and the project's animations.
  static std::string sheetJson(const CommunityProject& project, const QString& imageName, int frameWidth,
                               int frameHeight);
  // The README lines joined by line feeds, with one more at the end.
  static QString readme(const CommunityProject& project, const std::optional<CommunityOrder>& order);
};

}  // namespace quorvel
