#pragma once
// What the checkout sells for a project: which licence a requested id becomes, its price and name, and
// whether the marketplace package may be handed out. A tip is accepted only for a free project; a paid
// project is always sold under one of its licences; a paid project's package needs an order.

#include <optional>

#include <QString>

#include "app/src/data/community/community_records.h"
#include "core/src/io/bytes.h"

namespace quorvel {

class CheckoutRules {
 public:
  CheckoutRules() = delete;

  static inline const QString kTip = QStringLiteral("tip");
  // What a tip costs.
  static constexpr Vnd kTipVnd = 20000;

  // The licence id the checkout sells: "tip" for every free project; for a paid project the requested id
  // when the project lists it, else (an unlisted id or "tip") the id of its last licence. A paid project
  // without licences has nothing to sell: an empty id, which purchase refuses.
  static QString licenseFor(const CommunityProject& project, const QString& requested);
  static bool isTip(const QString& licenseId) { return licenseId == kTip; }
  // The tip amount for "tip"; else the licence's price, or the project's own price when it lists no such
  // licence.
  static Vnd price(const CommunityProject& project, const QString& licenseId);
  // "Ủng hộ" for "tip"; else the licence's label, or the id itself when the project lists no such licence.
  static QString licenseName(const CommunityProject& project, const QString& licenseId);

  // True when the package may be handed out: the project is free (a download or a tip), or an order
  // of it was placed.
  static bool offersPackage(const CommunityProject& project, const std::optional<CommunityOrder>& order);
  // The package bytes; StateError "<title> is for sale: the package needs an order" for a paid project
  // without an order.
  static Bytes package(const CommunityProject& project, const std::optional<CommunityOrder>& order);
};

}  // namespace quorvel
