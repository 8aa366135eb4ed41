/*
 * Builds the bundled palettes from literals and ranks them by likeness to a chosen one. all holds
 * the single list that byId scans and similar copies before sorting, so the shared order stays as
 * buildCatalog wrote it. score supplies the ranking for everything but the target itself, which
 * goes first by its id.
 */
#include "app/src/data/palettes/palette_catalog.h"

#include <algorithm>
#include <cstdlib>

namespace quorvel {

namespace {

// Every entry made here gets the same source and licence text, so a palette under other terms
// needs a different way in.
CatalogPalette entry(const char* id, const char* name, QStringList tags, const std::vector<std::string>& colors) {
  return {QString::fromUtf8(id), Palette::fromHex(name, colors), std::move(tags),
          QStringLiteral("Có sẵn trong Quorvel"), QStringLiteral("CC0 · dùng thương mại được")};
}

std::vector<CatalogPalette> buildCatalog() {
  return {
      entry("nguc-toi-16", "Ngục tối 16", {QStringLiteral("tối"), QStringLiteral("fantasy"), QStringLiteral("ngục tối")},
            {"#0e0b14", "#1f1a2e", "#35294a", "#4f3a63", "#6b4f7a", "#8f6b8f", "#b693a4", "#e0c2c2", "#2a2f3a",
             "#41505e", "#5f7a80", "#89a8a0", "#3d2a1f", "#6b4426", "#a5672e", "#e3a04a"}),
      entry("hoang-hon-8", "Hoàng hôn 8", {QStringLiteral("ấm"), QStringLiteral("bầu trời"), QStringLiteral("gradient")},
            {"#1b0f2a", "#3d1846", "#6e2453", "#a63a5a", "#d8635a", "#f2955e", "#ffc773", "#fff1b0"}),
      entry("rung-reu-12", "Rừng rêu 12", {QStringLiteral("tự nhiên"), QStringLiteral("fantasy"), QStringLiteral("rừng")},
            {"#11160f", "#1f2a1a", "#2f4024", "#45592f", "#5f7a3c", "#82a04c", "#a9c66a", "#d4e49a", "#3a2c22",
             "#5e4632", "#8a6a48", "#b89a6e"}),
      entry("bien-sau-8", "Biển sâu 8", {QStringLiteral("lạnh"), QStringLiteral("nước"), QStringLiteral("tối")},
            {"#050a1a", "#0b1f3a", "#12365c", "#1b5580", "#2b7aa3", "#46a3c2", "#7dcadc", "#c4eef2"}),
  };
}

// For the target nguc-toi-16, rung-reu-12 shares one tag and differs by 4 colours, giving 96;
// bien-sau-8 gives 100 - 8 = 92, and hoang-hon-8, with no shared tag, gives -8.
long long score(const CatalogPalette& entry, const CatalogPalette& target) {
  long long shared = 0;
  for (const QString& tag : entry.tags) {
    if (target.tags.contains(tag)) ++shared;
  }
  // Both sizes are made signed first: an unsigned 8 - 16 would wrap round instead of giving -8.
  const long long sizes = static_cast<long long>(entry.palette->colors().size()) -
                          static_cast<long long>(target.palette->colors().size());
  return 100 * shared - std::llabs(sizes);
}

}  // namespace

const std::vector<CatalogPalette>& BundledPaletteCatalog::all() const {
  static const std::vector<CatalogPalette> catalog = buildCatalog();
  return catalog;
}

std::optional<CatalogPalette> BundledPaletteCatalog::byId(const QString& id) const {
  for (const CatalogPalette& e : all()) {
    if (e.id == id) return e;
  }
  return std::nullopt;
}

std::vector<CatalogPalette> BundledPaletteCatalog::similar(const CatalogPalette& target) const {
  std::vector<CatalogPalette> sorted = all();
  std::stable_sort(sorted.begin(), sorted.end(), [&](const CatalogPalette& a, const CatalogPalette& b) {
    const bool aIsTarget = a.id == target.id;
    const bool bIsTarget = b.id == target.id;
    if (aIsTarget != bIsTarget) return aIsTarget;
    // Entries that both carry the target's id count as equal, which keeps them in catalogue order.
    if (aIsTarget) return false;
    return score(a, target) > score(b, target);
  });
  return sorted;
}

}  // namespace quorvel
