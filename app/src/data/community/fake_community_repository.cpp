/*
 * Plays the community back-end in memory: projects, follows, saved items, wallet, submitted
 * listings and published palettes live in members and last as long as the object. Each operation
 * runs its body through futureFrom, so an error thrown inside reaches the caller through the
 * future. The bodies capture arguments by reference and therefore need futureFrom to run them
 * before the method returns. Operations that can be refused check everything first and change
 * state last, so a refused call leaves the state as it was. Templates, own palettes and studio
 * figures are read from the seed on each call.
 */
#include "app/src/data/community/fake_community_repository.h"

#include <algorithm>
#include <cmath>

#include "app/src/async/future_from.h"
#include "app/src/data/backend_errors.h"
#include "app/src/data/community/community_seed.h"
#include "app/src/data/search_text.h"
#include "app/src/util/currency_text.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

const QString kDash = u"—"_s;

// Rounds to the nearest whole number, halves away from zero, so 12.78 gives "13".
QString count(double value) { return QString::number(std::lround(value)); }

// Removes the text when present, else adds it at the end.
QStringList toggled(QStringList list, const QString& text) {
  // removeOne reports whether it found the text, so one call both tests and removes. Adding only
  // when nothing was found keeps the entries unique.
  if (!list.removeOne(text)) list << text;
  return list;
}

}  // namespace

// An empty clock is replaced by the system time, because calling an empty std::function throws. A
// clock passed in fixes the date that purchase() puts in order ids.
FakeCommunityRepository::FakeCommunityRepository(std::function<QDateTime()> clock)
    : clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }),
      projects_(CommunitySeed::projects()),
      followedAuthors_(CommunitySeed::followedAuthors()),
      saved_(CommunitySeed::saved()),
      wallet_(CommunitySeed::wallet()) {}

// Gives a reference into projects_, so assigning to it changes the stored record. It throws for an
// unknown id and so has to be called inside a futureFrom body.
CommunityProject& FakeCommunityRepository::project(const QString& id) {
  for (CommunityProject& p : projects_) {
    if (p.id == id) return p;
  }
  throw BackendErrors::argument("id", "Unknown project", id);
}

// ---- Community and marketplace.

Future<std::vector<CommunityProject>> FakeCommunityRepository::list(CommunityTab tab, std::optional<CommunityKind> kind,
                                                                    const QString& query) {
  return futureFrom([&] {
    std::vector<CommunityProject> kept;
    // A project must pass the kind, the query and the tab together. Filtering keeps the stored
    // order, which both orderings below start from.
    for (const CommunityProject& p : projects_) {
      if (kind && p.kind != *kind) continue;
      if (!SearchText::matches(query, {p.title, p.author, p.meta, CommunityKinds::tag(p.kind)})) continue;
      if (tab == CommunityTab::free && !p.isFree()) continue;
      if (tab == CommunityTab::paid && p.isFree()) continue;
      // The comparison is exact, so the user's own project, whose author is "Bạn", appears here
      // only if that very text is followed.
      if (tab == CommunityTab::following && !followedAuthors_.contains(p.author)) continue;
      kept.push_back(p);
    }
    // The records carry no date, so the end of the stored list counts as newest.
    if (tab == CommunityTab::newest) std::reverse(kept.begin(), kept.end());
    if (tab == CommunityTab::hot) {
      // A stable sort keeps projects with equal likes in stored order. The user's own like is not
      // part of the number, so toggling it does not move a project.
      std::stable_sort(kept.begin(), kept.end(),
                       [](const CommunityProject& a, const CommunityProject& b) { return a.likes > b.likes; });
    }
    return kept;
  });
}

Future<std::optional<CommunityProject>> FakeCommunityRepository::byId(const QString& id) {
  // The return type is spelt out because the two returns, a project and nullopt, would not deduce
  // to one type.
  return futureFrom([&]() -> std::optional<CommunityProject> {
    for (const CommunityProject& p : projects_) {
      if (p.id == id) return p;
    }
    return std::nullopt;
  });
}

Future<CommunityProject> FakeCommunityRepository::toggleLike(const QString& id) {
  return futureFrom([&] {
    CommunityProject& p = project(id);
    // Replaces the whole record; the empty second argument leaves ownership alone. The likes
    // figure counts other users only and is not adjusted.
    p = p.copyWith(!p.liked, std::nullopt);
    return p;
  });
}

Future<std::vector<CommunityProject>> FakeCommunityRepository::owned() {
  return futureFrom([&] {
    std::vector<CommunityProject> out;
    std::copy_if(projects_.begin(), projects_.end(), std::back_inserter(out),
                 [](const CommunityProject& p) { return p.owned; });
    return out;
  });
}

Future<QStringList> FakeCommunityRepository::following() { return futureFrom([&] { return QStringList(followedAuthors_); }); }

Future<bool> FakeCommunityRepository::toggleFollow(const QString& author) {
  return futureFrom([&] {
    // Any text is accepted, known author or not. Following again after unfollowing puts the handle
    // at the end: from a, b, toggling a twice gives b, a.
    followedAuthors_ = toggled(followedAuthors_, author);
    return followedAuthors_.contains(author);
  });
}

Future<CommunityProject> FakeCommunityRepository::download(const QString& id) {
  return futureFrom([&] {
    CommunityProject& p = project(id);
    // The price alone decides, so a paid project is refused even when it is already owned.
    // Downloading a free one again simply sets the flag again.
    if (!p.isFree()) throw StateError(p.title.toStdString() + " is for sale: use purchase()");
    p = p.copyWith(std::nullopt, true);
    return p;
  });
}

Discount FakeCommunityRepository::lookUpDiscount(const QString& code) const {
  // Spaces around the code and its case do not matter to the comparison, which means the demo code
  // itself must be stored trimmed and in upper case.
  const QString normalized = code.trimmed().toUpper();
  // An unknown code is an answer, not a failure: rate 0, an empty code and a message to show.
  if (normalized != CommunitySeed::kDemoCode) return {QString(), 0, u"Mã không hợp lệ hoặc đã hết hạn"_s};
  const double rate = CommunitySeed::kDemoRate;
  // The rate is a fraction, so 0.1 is shown as 10 %; rounding hides any floating-point remainder.
  return {normalized, rate, u"Đã áp dụng "_s + normalized + u" · giảm "_s + count(rate * 100) + u"%"_s};
}

Future<Discount> FakeCommunityRepository::checkDiscount(const QString& code) {
  return futureFrom([&] { return lookUpDiscount(code); });
}

Future<CommunityOrder> FakeCommunityRepository::purchase(const QString& projectId, const QString& licenseId,
                                                         const QString& code) {
  return futureFrom([&] {
    CommunityProject& p = project(projectId);
    // Buying one's own listing would pay the user to themselves: refused before anything changes.
    if (p.mine) throw StateError(p.title.toStdString() + " is your own listing: it cannot be bought");
    // Free projects have no licences, so any licence id fails here for them.
    const std::optional<CommunityLicense> license = p.license(licenseId);
    if (!license) throw BackendErrors::argument("licenseId", "Unknown licence", licenseId);
    // An empty code gets a hint instead of the "invalid" message. A wrong code does not stop the
    // purchase; it goes through at the full licence price.
    const Discount discount = code.trimmed().isEmpty()
                                  ? Discount{QString(), 0, u"Thử mã "_s + CommunitySeed::kDemoCode}
                                  : lookUpDiscount(code);
    const QDate today = clock_().date();
    // Taken only after the checks above, so a refused purchase uses up no number. The counter runs
    // on across days and does not restart with the date.
    const int number = nextOrderNumber_++;
    CommunityOrder order;
    // Numbers are padded to four digits, 7 giving "0007"; a longer number is kept whole, not cut.
    order.id = u"QV-"_s + today.toString(u"yyyyMMdd"_s) + u"-"_s + QString::number(number).rightJustified(4, u'0');
    order.license = licenseId;
    order.quote = {license->priceVnd, discount};
    // Marks the project owned as the last step. Ownership is not checked earlier, so buying again
    // gives a further order.
    p = p.copyWith(std::nullopt, true);
    return order;
  });
}

// ---- Seller studio.

Future<std::vector<SellableProject>> FakeCommunityRepository::sellable() {
  return futureFrom([] { return CommunitySeed::sellable(); });
}

Future<StudioListing> FakeCommunityRepository::submitListing(const ListingDraft& draft) {
  return futureFrom([&] {
    const std::vector<SellableProject> projects = CommunitySeed::sellable();
    const auto found = std::find_if(projects.begin(), projects.end(),
                                    [&](const SellableProject& p) { return p.id == draft.projectId; });
    if (found == projects.end()) throw BackendErrors::argument("projectId", "Unknown", draft.projectId);
    const bool paid = draft.mode == ListingMode::paid;
    // Both prices must be above 0 when selling. In free mode the prices are ignored, and the
    // listing shows a dash.
    if (paid && (draft.personalPriceVnd <= 0 || draft.commercialPriceVnd <= 0)) {
      throw ArgumentError("Prices must be positive when selling");
    }
    // The listing shows the lower of the two prices: 25000 and 75000 give 25000.
    const QString price =
        paid ? formatVnd(static_cast<double>(std::min(draft.personalPriceVnd, draft.commercialPriceVnd))) : kDash;
    const StudioListing listing{found->title, found->sprite, ListingStatus::review, price, kDash, kDash};
    // The title is the key: submitting the same project again overwrites its entry in place, so
    // listings_ holds at most one entry per title.
    const auto same = std::find_if(listings_.begin(), listings_.end(),
                                   [&](const StudioListing& l) { return l.title == listing.title; });
    if (same != listings_.end()) {
      *same = listing;
    } else {
      listings_.push_back(listing);
    }
    return listing;
  });
}

Future<std::vector<StudioListing>> FakeCommunityRepository::studioListings(StudioRange range) {
  return futureFrom([&] {
    // The factor scales the sample figures, which are written for the month (factor 1). For the
    // week, 62 × 0.3 = 18.6 becomes 19 sales, and 840 × 0.3 gives 252 downloads.
    const double f = CommunitySeed::figures(range).listingFactor;
    const long sold = std::lround(62 * f);
    std::vector<StudioListing> out{
        {u"Hiệp sĩ đứng thở"_s, PreviewSprite::knight, ListingStatus::live, formatVnd(25000), QString::number(sold) + u" bán"_s,
         formatVnd(static_cast<double>(sold) * 21250)},
        {u"Slime nảy 4 màu"_s, PreviewSprite::slime, ListingStatus::free, kDash, count(840 * f) + u" tải"_s,
         u"+ "_s + formatVnd(170000 * f) + u" ủng hộ"_s},
        {u"Đồng xu xoay"_s, PreviewSprite::coin, ListingStatus::review, formatVnd(15000), kDash, kDash},
        {u"UI trái tim"_s, PreviewSprite::heart, ListingStatus::draft, kDash, kDash, kDash},
    };
    // A submitted listing replaces the sample of the same title at its place, so the row's figures
    // become dashes for every range.
    for (StudioListing& sample : out) {
      for (const StudioListing& stored : listings_) {
        if (stored.title == sample.title) sample = stored;
      }
    }
    // Submissions without a matching sample follow at the end, in the order first submitted.
    for (const StudioListing& stored : listings_) {
      const bool listed = std::any_of(out.begin(), out.end(), [&](const StudioListing& l) { return l.title == stored.title; });
      if (!listed) out.push_back(stored);
    }
    return out;
  });
}

Future<StudioStats> FakeCommunityRepository::studioStats(StudioRange range) {
  return futureFrom([&] {
    const CommunitySeed::RangeFigures figures = CommunitySeed::figures(range);
    StudioStats stats;
    stats.range = range;
    // The figures depend on the range, but the change texts and their up flags are fixed.
    stats.stats = {
        {u"Doanh thu (sau phí)"_s, formatVnd(static_cast<double>(figures.revenueVnd)), u"▲ 18% so với kỳ trước"_s, true},
        {u"Lượt bán"_s, count(figures.freeDownloads * 0.09), u"▲ 6%"_s, true},
        {u"Lượt tải miễn phí"_s, QString::number(figures.freeDownloads), u"▼ 3%"_s, false},
        {u"Người theo dõi mới"_s, u"+"_s + QString::number(figures.newFollowers), u"▲ 12%"_s, true},
    };
    // The quarter gets 45 bars instead of 90; the other ranges get one per day.
    const int n = range == StudioRange::quarter ? 45 : StudioRanges::days(range);
    for (int i = 0; i < n; ++i) {
      // A repeatable pattern takes the place of random data, so the chart is the same on each
      // call. The base lies between 20 and 72; later bars gain 30 and every seventh gains 25. In
      // the week, bar 5 is 57 + 30 + 25 = 112, stored as 112000.
      Vnd value = (37 * i + 11) % 53 + 20;
      if (i > 0.7 * n) value += 30;
      if (i % 7 == 5) value += 25;
      stats.chartVnd.push_back(1000 * value);
    }
    return stats;
  });
}

Future<StudioWallet> FakeCommunityRepository::wallet() { return futureFrom([&] { return wallet_; }); }

Future<StudioWallet> FakeCommunityRepository::withdraw() {
  return futureFrom([&] {
    // A balance of exactly the minimum is accepted.
    if (wallet_.balanceVnd < kMinimumWithdrawal) {
      throw StateError("Balance below " + formatVnd(static_cast<double>(kMinimumWithdrawal)).toStdString());
    }
    // The whole balance moves to pending. The new wallet is built from the old values before it is
    // assigned, so the sum still sees the old balance. The seed's 1245000 becomes balance 0 and
    // pending 1245000, and a second withdrawal fails.
    wallet_ = {0, wallet_.payoutAccount, wallet_.pendingVnd + wallet_.balanceVnd};
    return wallet_;
  });
}

// ---- Template library and publishing.

LibraryPalette FakeCommunityRepository::withSaved(LibraryPalette palette) const {
  // The flag is worked out at each reading, so a toggle needs no change to stored palettes.
  // Palettes that share a name share the flag.
  palette.saved = saved_.palettes.contains(palette.name);
  return palette;
}

Future<LibrarySaved> FakeCommunityRepository::saved() { return futureFrom([&] { return saved_; }); }

Future<LibrarySaved> FakeCommunityRepository::toggleSavedPalette(const QString& name) {
  return futureFrom([&] {
    // Fields are filled by position, palettes then brushes, so the untouched list must be passed
    // on in its own place. The name is not checked against the library.
    saved_ = {toggled(saved_.palettes, name), saved_.brushes};
    return saved_;
  });
}

Future<LibrarySaved> FakeCommunityRepository::toggleBrush(const QString& label) {
  return futureFrom([&] {
    saved_ = {saved_.palettes, toggled(saved_.brushes, label)};
    return saved_;
  });
}

Future<std::vector<LibraryPalette>> FakeCommunityRepository::libraryPalettes(const QString& query,
                                                                             PaletteSizeFilter size,
                                                                             const QString& style) {
  return futureFrom([&] {
    std::vector<LibraryPalette> all = CommunitySeed::libraryPalettes();
    // Published palettes come after the seed ones, in the order of publishing.
    all.insert(all.end(), publishedPalettes_.begin(), publishedPalettes_.end());
    std::vector<LibraryPalette> out;
    for (const LibraryPalette& p : all) {
      const int colors = static_cast<int>(p.colors.size());
      if (!PaletteSizeFilters::admits(size, colors)) continue;
      if (style != CommunitySeed::kAnyStyle && style != p.style) continue;
      // The colour count is searchable as text, so the query "16 màu" can find a palette of 16
      // colours whose name does not say so.
      if (!SearchText::matches(query, {p.name, p.style, p.source, QString::number(colors) + u" màu"_s})) continue;
      out.push_back(withSaved(p));
    }
    return out;
  });
}

Future<std::vector<LibraryPalette>> FakeCommunityRepository::featuredPalettes() {
  return futureFrom([&] {
    const std::vector<LibraryPalette> library = CommunitySeed::libraryPalettes();
    std::vector<LibraryPalette> out;
    // The names drive the outer loop, so the result follows featuredNames() and not the library's
    // order. Published palettes are not searched.
    for (const QString& name : CommunitySeed::featuredNames()) {
      for (const LibraryPalette& p : library) {
        if (p.name == name) out.push_back(withSaved(p));
      }
    }
    out.push_back(CommunitySeed::nesLikePalette());
    return out;
  });
}

Future<std::vector<CanvasTemplate>> FakeCommunityRepository::canvasTemplates() {
  return futureFrom([] { return CommunitySeed::canvasTemplates(); });
}

Future<std::vector<TilesetTemplate>> FakeCommunityRepository::tilesetTemplates() {
  return futureFrom([] { return CommunitySeed::tilesetTemplates(); });
}

Future<std::vector<AnimTemplate>> FakeCommunityRepository::animTemplates() {
  return futureFrom([] { return std::vector<AnimTemplate>(kAnimTemplates.begin(), kAnimTemplates.end()); });
}

Future<std::vector<BrushPattern>> FakeCommunityRepository::brushPatterns() {
  return futureFrom([] { return std::vector<BrushPattern>(kBrushPatterns.begin(), kBrushPatterns.end()); });
}

Future<std::vector<MyPalette>> FakeCommunityRepository::myPalettes() {
  return futureFrom([] { return CommunitySeed::myPalettes(); });
}

Future<PublishedPalette> FakeCommunityRepository::publishPalette(const PublishRequest& request,
                                                                 const std::function<void(int)>& onProgress) {
  return futureFrom([&] {
    // The request and the palette id are checked before any progress is reported, so a refused
    // request never calls onProgress.
    if (const std::optional<QString> problem = request.problem()) throw ArgumentError(problem->toStdString());
    const std::vector<MyPalette> own = CommunitySeed::myPalettes();
    const auto mine = std::find_if(own.begin(), own.end(), [&](const MyPalette& p) { return p.id == request.paletteId; });
    if (mine == own.end()) throw BackendErrors::argument("paletteName", "Unknown palette", request.paletteId);
    // An empty callback is allowed. Progress reaches 100 before the palette is stored, so a
    // callback that throws leaves nothing published.
    if (onProgress) {
      for (int percent = 0; percent <= 100; percent += 10) onProgress(percent);
    }
    // The first tag that is a style written in lower case names the style; tags keep their case.
    QString style = u"Tự nhiên"_s;
    // Leaves out the "any" entry, which is a filter choice and not a style a palette can have.
    const QStringList styles = CommunitySeed::paletteStyles().mid(1);
    // The order of the tags decides, not the order of the styles: "rpg", "retro", "pastel" gives
    // Retro. The comparison is exact, so a tag written "Retro" does not match.
    for (const QString& tag : request.tags) {
      const auto match = std::find_if(styles.begin(), styles.end(),
                                      [&](const QString& s) { return SearchText::lowerCased(s) == tag; });
      if (match != styles.end()) {
        style = *match;
        break;
      }
    }
    // The colours come from the user's own palette and the name from the request, without outer
    // spaces. A name already in use is not refused, so publishing twice adds two entries.
    const LibraryPalette palette{request.name.trimmed(), style, u"Của bạn"_s, mine->colors, false};
    publishedPalettes_.push_back(palette);
    return PublishedPalette{palette, request.visibility};
  });
}

}  // namespace quorvel
