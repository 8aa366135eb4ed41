#pragma once
// The sample data the in-memory community back-end starts from: projects, library palettes, own
// palettes, templates, sellable projects, the discount table and the studio figures.

#include <vector>

#include <QString>
#include <QStringList>

#include "app/src/data/community/community_records.h"
#include "app/src/data/community/library_records.h"

namespace quorvel {

class CommunitySeed {
 public:
  CommunitySeed() = delete;

  // The eight seed projects in map order, the first ("hiep-si") written out in full.
  static std::vector<CommunityProject> projects();
  static QStringList followedAuthors();
  static LibrarySaved saved();
  static StudioWallet wallet();

  static std::vector<LibraryPalette> libraryPalettes();
  // "NES-like 12", listed among the featured palettes only.
  static LibraryPalette nesLikePalette();
  // The palettes the featured list takes from the library, in its order.
  static QStringList featuredNames();
  static std::vector<MyPalette> myPalettes();
  static std::vector<CanvasTemplate> canvasTemplates();
  static std::vector<TilesetTemplate> tilesetTemplates();
  static std::vector<SellableProject> sellable();

  static inline const QString kDemoCode = QStringLiteral("DEMOQ15");
  static constexpr double kDemoRate = 0.1;
  // The palette styles a published palette may take, "Tất cả" (any) first.
  static inline const QString kAnyStyle = QStringLiteral("Tất cả");
  static QStringList paletteStyles();

  // The studio figures of a range.
  struct RangeFigures {
    Vnd revenueVnd;
    int freeDownloads;
    int newFollowers;
    double listingFactor;
  };
  static RangeFigures figures(StudioRange range);
};

}  // namespace quorvel
