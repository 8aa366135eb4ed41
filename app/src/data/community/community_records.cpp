/*
 * Holds the small calculations and copy helpers of the community records; the methods are const
 * and return new values.
 */
#include "app/src/data/community/community_records.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

std::optional<CommunityLicense> CommunityProject::license(const QString& licenseId) const {
  for (const CommunityLicense& license : licenses) {
    if (license.id == licenseId) return license;
  }
  return std::nullopt;
}

CommunityProject CommunityProject::copyWith(std::optional<bool> newLiked, std::optional<bool> newOwned) const {
  CommunityProject copy = *this;
  // Tests whether a value was given, not what it is, so passing false clears the flag.
  if (newLiked) copy.liked = *newLiked;
  if (newOwned) copy.owned = *newOwned;
  return copy;
}

Vnd CheckoutQuote::totalVnd() const {
  // Works in thousands so that rounding lands on a whole thousand: 99000 at a rate of 0.15 is
  // 84.15, which gives 84000.
  const double thousands = static_cast<double>(subtotalVnd) * (1 - discount.rate) / 1000;
  return static_cast<Vnd>(std::llround(thousands)) * 1000;
}

ListingDraft ListingDraft::copyWith(const Changes& c) const {
  ListingDraft d = *this;
  if (c.projectId) d.projectId = *c.projectId;
  if (c.mode) d.mode = *c.mode;
  if (c.personalPriceVnd) d.personalPriceVnd = *c.personalPriceVnd;
  if (c.commercialPriceVnd) d.commercialPriceVnd = *c.commercialPriceVnd;
  if (c.freeLicense) d.freeLicense = *c.freeLicense;
  if (c.options) d.options = *c.options;
  return d;
}

// Counts the commercial price alone: 200000 gives 170000 here and 30000 in feeVnd().
Vnd ListingDraft::netVnd() const { return std::llround(static_cast<double>(commercialPriceVnd) * 0.85); }

Vnd ListingDraft::feeVnd() const { return std::llround(static_cast<double>(commercialPriceVnd) * 0.15); }

Vnd StudioStats::peakVnd() const {
  // Starting at zero makes an empty chart peak at 0.
  Vnd peak = 0;
  for (Vnd value : chartVnd) peak = std::max(peak, value);
  return peak;
}

}  // namespace quorvel
