#pragma once
// The in-memory community back-end: seeded with the sample data when built, every change (likes,
// follows, purchases, downloads, saved items, published palettes, listings, withdrawals) kept in its
// fields and lost when the application ends. No network, file or payment service is touched.
//
// Every operation runs its whole body when called and returns an already completed future, or one
// failed with the body's error. A failing operation changes nothing: every check precedes the first change.

#include <functional>

#include <QDateTime>

#include "app/src/data/community/community_repository.h"

namespace quorvel {

class FakeCommunityRepository : public CommunityRepository {
 public:
  // The order numbers start here.
  static constexpr int kFirstOrderNumber = 418;
  // Withdrawing needs at least this balance.
  static constexpr Vnd kMinimumWithdrawal = 100000;

  // clock: the date of order ids; none uses the system clock.
  explicit FakeCommunityRepository(std::function<QDateTime()> clock = {});

  Future<std::vector<CommunityProject>> list(CommunityTab tab, std::optional<CommunityKind> kind,
                                             const QString& query) override;
  Future<std::optional<CommunityProject>> byId(const QString& id) override;
  Future<CommunityProject> toggleLike(const QString& id) override;
  Future<std::vector<CommunityProject>> owned() override;
  Future<QStringList> following() override;
  Future<bool> toggleFollow(const QString& author) override;
  Future<CommunityProject> download(const QString& id) override;
  Future<Discount> checkDiscount(const QString& code) override;
  Future<CommunityOrder> purchase(const QString& projectId, const QString& licenseId, const QString& code) override;

  Future<std::vector<SellableProject>> sellable() override;
  Future<StudioListing> submitListing(const ListingDraft& draft) override;
  Future<std::vector<StudioListing>> studioListings(StudioRange range) override;
  Future<StudioStats> studioStats(StudioRange range) override;
  Future<StudioWallet> wallet() override;
  Future<StudioWallet> withdraw() override;

  Future<LibrarySaved> saved() override;
  Future<LibrarySaved> toggleSavedPalette(const QString& name) override;
  Future<LibrarySaved> toggleBrush(const QString& label) override;
  Future<std::vector<LibraryPalette>> libraryPalettes(const QString& query, PaletteSizeFilter size,
                                                      const QString& style) override;
  Future<std::vector<LibraryPalette>> featuredPalettes() override;
  Future<std::vector<CanvasTemplate>> canvasTemplates() override;
  Future<std::vector<TilesetTemplate>> tilesetTemplates() override;
  Future<std::vector<AnimTemplate>> animTemplates() override;
  Future<std::vector<BrushPattern>> brushPatterns() override;
  Future<std::vector<MyPalette>> myPalettes() override;
  Future<PublishedPalette> publishPalette(const PublishRequest& request,
                                          const std::function<void(int)>& onProgress) override;

 private:
  // The project of an id; ArgumentError "Unknown project" (argument "id") when there is none.
  CommunityProject& project(const QString& id);
  Discount lookUpDiscount(const QString& code) const;
  LibraryPalette withSaved(LibraryPalette palette) const;

  std::function<QDateTime()> clock_;
  std::vector<CommunityProject> projects_;  // in map order; entries are replaced in place
  QStringList followedAuthors_;
  std::vector<StudioListing> listings_;     // by title, in storing order
  std::vector<LibraryPalette> publishedPalettes_;
  LibrarySaved saved_;
  StudioWallet wallet_;
  int nextOrderNumber_ = kFirstOrderNumber;
};

}  // namespace quorvel
