/*
 * Settles what a checkout sells. licenseFor() turns a requested id into a sellable one, and
 * price() and licenseName() then expect that result, since they do not reject an id that does not
 * fit the project.
 */
#include "app/src/data/community/checkout_rules.h"

#include "app/src/data/community/marketplace_package.h"
#include "core/src/base/errors.h"

namespace quorvel {

QString CheckoutRules::licenseFor(const CommunityProject& project, const QString& requested) {
  if (project.isFree()) return kTip;
  if (project.licenses.empty()) return QString();
  // The empty list was handled above, as back() needs an element. With licences "personal" and
  // "commercial", a requested "tip" becomes "commercial".
  return project.license(requested) ? requested : project.licenses.back().id;
}

Vnd CheckoutRules::price(const CommunityProject& project, const QString& licenseId) {
  // Tested before the project is looked at, so "tip" costs kTipVnd even for a paid project unless
  // licenseFor() ran first.
  if (isTip(licenseId)) return kTipVnd;
  const std::optional<CommunityLicense> license = project.license(licenseId);
  return license ? license->priceVnd : project.priceVnd;
}

QString CheckoutRules::licenseName(const CommunityProject& project, const QString& licenseId) {
  if (isTip(licenseId)) return QStringLiteral("Ủng hộ");
  const std::optional<CommunityLicense> license = project.license(licenseId);
  return license ? license->label : licenseId;
}

bool CheckoutRules::offersPackage(const CommunityProject& project, const std::optional<CommunityOrder>& order) {
  return project.isFree() || order.has_value();
}

Bytes CheckoutRules::package(const CommunityProject& project, const std::optional<CommunityOrder>& order) {
  if (!offersPackage(project, order)) {
    throw StateError(project.title.toStdString() + " is for sale: the package needs an order");
  }
  return MarketplacePackage::communityPackageZip(project, order);
}

}  // namespace quorvel
