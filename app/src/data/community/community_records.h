#pragma once
// The records the community marketplace and the seller studio exchange with the community back-end:
// projects with their licences, files, animation tags and reviews, checkout quotes and orders, discounts,
// listing drafts, the seller's listings, statistics and wallet. Immutable values built whole; a changed
// record is a new one (copyWith where offered). Money is a whole number of đồng.

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include <QString>

#include "app/src/data/community/community_vocabulary.h"
#include "app/src/data/community/preview_sprite.h"

namespace quorvel {

using Vnd = std::int64_t;

struct CommunityLicense {
  QString id;  // "per" (personal) or "com" (commercial)
  QString label;
  Vnd priceVnd = 0;
  QString description;

  friend bool operator==(const CommunityLicense&, const CommunityLicense&) = default;
};

struct CommunityFile {
  QString name;
  QString note;

  friend bool operator==(const CommunityFile&, const CommunityFile&) = default;
};

struct CommunityAnimTag {
  QString name;
  QString description;
  QString frames;  // "4 khung"

  friend bool operator==(const CommunityAnimTag&, const CommunityAnimTag&) = default;
};

struct CommunityReview {
  QString author;
  int stars = 5;
  QString text;
  QString meta;

  friend bool operator==(const CommunityReview&, const CommunityReview&) = default;
};

struct CommunityProject {
  static inline const QString kDefaultLicenseNote = QStringLiteral("CC BY 4.0 · ghi tên tác giả khi dùng");

  QString id;
  QString title;
  QString author;  // "@name", or "Bạn" for the user's own project
  QString meta;
  CommunityKind kind = CommunityKind::sprite;
  Vnd priceVnd = 0;  // 0: free
  int likes = 0;     // other users' likes; the user's own is not counted
  bool remixable = false;
  PreviewSprite sprite = PreviewSprite::knight;
  bool liked = false;
  bool mine = false;
  bool owned = false;
  QString detail;  // may be empty: readers then show meta
  std::vector<CommunityLicense> licenses;  // empty for free projects
  QString licenseNote = kDefaultLicenseNote;
  std::vector<CommunityFile> files;
  std::vector<CommunityAnimTag> tags;
  std::vector<CommunityReview> reviews;
  double rating = 0;
  int reviewCount = 0;
  QString palette = QStringLiteral("Sweetie 16");
  QString engines = QStringLiteral("Godot · Unity · Phaser");
  QString authorStats;

  bool isFree() const { return priceVnd == 0; }
  // The first licence with that id, or none ("tip" names no licence).
  std::optional<CommunityLicense> license(const QString& licenseId) const;
  CommunityProject copyWith(std::optional<bool> liked, std::optional<bool> owned) const;

  friend bool operator==(const CommunityProject&, const CommunityProject&) = default;
};

struct Discount {
  QString code;  // trimmed and upper-cased; empty when no code applies
  double rate = 0;
  QString message;
};

struct CheckoutQuote {
  Vnd subtotalVnd = 0;
  Discount discount;

  // The subtotal less the rate, rounded to whole thousands (halves away from zero).
  Vnd totalVnd() const;
  Vnd discountVnd() const { return subtotalVnd - totalVnd(); }
};

struct CommunityOrder {
  QString id;       // "QV-YYYYMMDD-NNNN"
  QString license;  // the licence id as requested
  CheckoutQuote quote;
};

struct ListingDraft {
  struct Changes {
    std::optional<QString> projectId = std::nullopt;
    std::optional<ListingMode> mode = std::nullopt;
    std::optional<Vnd> personalPriceVnd = std::nullopt;
    std::optional<Vnd> commercialPriceVnd = std::nullopt;
    std::optional<FreeLicense> freeLicense = std::nullopt;
    std::optional<std::set<ListingOption>> options = std::nullopt;
  };

  QString projectId;
  ListingMode mode = ListingMode::paid;
  Vnd personalPriceVnd = 0;
  Vnd commercialPriceVnd = 0;
  FreeLicense freeLicense = FreeLicense::by;
  std::set<ListingOption> options;

  ListingDraft copyWith(const Changes& changes) const;
  // What the author keeps of the commercial price (85 %) and the fee (15 %), each rounded on its own.
  Vnd netVnd() const;
  Vnd feeVnd() const;
};

struct SellableProject {
  QString id;
  QString title;
  QString meta;
  PreviewSprite sprite = PreviewSprite::knight;
};

struct StudioListing {
  QString title;
  PreviewSprite sprite = PreviewSprite::knight;
  ListingStatus status = ListingStatus::draft;
  QString price;     // a money text or "—"
  QString sales;     // "n bán", "n tải" or "—"
  QString earnings;  // a money text, "+ <money> ủng hộ" or "—"
};

struct StudioStat {
  QString label;
  QString value;
  QString delta;  // begins with "▲" or "▼"
  bool up = true;
};

struct StudioStats {
  StudioRange range = StudioRange::week;
  std::vector<StudioStat> stats;
  std::vector<Vnd> chartVnd;

  // The largest bar, and 0 when there is none or none is above 0.
  Vnd peakVnd() const;
};

struct StudioWallet {
  Vnd balanceVnd = 0;
  QString payoutAccount;
  Vnd pendingVnd = 0;
};

}  // namespace quorvel
