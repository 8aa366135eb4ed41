#pragma once
// The one interface of the community marketplace, the seller studio and the template library. Every
// operation returns a future: its result, or its failure (an ArgumentError or a StateError with an
// English program message), arrives through it and never escapes the call.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/data/community/community_records.h"
#include "app/src/data/community/library_records.h"

namespace quorvel {

class CommunityRepository {
 public:
  virtual ~CommunityRepository() = default;

  // ---- Community and marketplace.
  virtual Future<std::vector<CommunityProject>> list(CommunityTab tab = CommunityTab::hot,
                                                     std::optional<CommunityKind> kind = std::nullopt,
                                                     const QString& query = {}) = 0;
  virtual Future<std::optional<CommunityProject>> byId(const QString& id) = 0;
  // Fails with "Unknown project" (argument "id").
  virtual Future<CommunityProject> toggleLike(const QString& id) = 0;
  virtual Future<std::vector<CommunityProject>> owned() = 0;
  // A copy of the followed handles, in the order they were followed.
  virtual Future<QStringList> following() = 0;
  // True when the author is followed after the call.
  virtual Future<bool> toggleFollow(const QString& author) = 0;
  // Fails for an unknown id, and with a StateError for a paid project ("<title> is for sale: use purchase()").
  virtual Future<CommunityProject> download(const QString& id) = 0;
  virtual Future<Discount> checkDiscount(const QString& code) = 0;
  // Fails for an unknown id or licence, and with a StateError for the user's own project.
  virtual Future<CommunityOrder> purchase(const QString& projectId, const QString& licenseId,
                                          const QString& code) = 0;

  // ---- Seller studio.
  virtual Future<std::vector<SellableProject>> sellable() = 0;
  virtual Future<StudioListing> submitListing(const ListingDraft& draft) = 0;
  virtual Future<std::vector<StudioListing>> studioListings(StudioRange range) = 0;
  virtual Future<StudioStats> studioStats(StudioRange range) = 0;
  virtual Future<StudioWallet> wallet() = 0;
  // Fails with a StateError while the balance is below 100.000 ₫.
  virtual Future<StudioWallet> withdraw() = 0;

  // ---- Template library and publishing.
  virtual Future<LibrarySaved> saved() = 0;
  virtual Future<LibrarySaved> toggleSavedPalette(const QString& name) = 0;
  virtual Future<LibrarySaved> toggleBrush(const QString& label) = 0;
  // style "Tất cả" admits every style.
  virtual Future<std::vector<LibraryPalette>> libraryPalettes(const QString& query, PaletteSizeFilter size,
                                                              const QString& style) = 0;
  virtual Future<std::vector<LibraryPalette>> featuredPalettes() = 0;
  virtual Future<std::vector<CanvasTemplate>> canvasTemplates() = 0;
  virtual Future<std::vector<TilesetTemplate>> tilesetTemplates() = 0;
  virtual Future<std::vector<AnimTemplate>> animTemplates() = 0;
  virtual Future<std::vector<BrushPattern>> brushPatterns() = 0;
  virtual Future<std::vector<MyPalette>> myPalettes() = 0;
  // onProgress hears 0, 10, ..., 100 during the call. Fails with the request's problem text, or with
  // "Unknown palette" (argument "paletteName") for an id that is not one of myPalettes.
  virtual Future<PublishedPalette> publishPalette(const PublishRequest& request,
                                                  const std::function<void(int)>& onProgress) = 0;
};

}  // namespace quorvel
