/*
 * Builds location strings in two steps: a path, looked up by screen id or taken from the route
 * table's constants, and then a list of query items that withQuery encodes and appends. Optional
 * arguments add an item only when present, so a location without any is the bare path. Functions
 * that take just an optional id share withId.
 */
#include "app/src/routing/locations.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include "app/src/routing/editor_routes.h"
#include "app/src/routing/route_table.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/routing/screens.h"

namespace quorvel {

namespace {

// Every character but the unreserved ones is percent-encoded: QUrlQuery would leave "+" as it is, which
// a location's query reads as a space, and "/" and "?" are kept out of the way of the path.
QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// The path with "id" set when there is one.
QString withId(const QString& path, const std::optional<QString>& id) {
  // Tests for presence, not content: an id that is present but empty still becomes a query item.
  QueryItems query;
  if (id) query.append({QStringLiteral("id"), *id});
  return Locations::withQuery(path, query);
}

}  // namespace

QString Locations::of(const QString& screenId) { return Screens::of(screenId).path; }

QString Locations::withQuery(const QString& path, const QueryItems& query) {
  if (query.isEmpty()) return path;
  QUrlQuery items;
  // Names and values are encoded before QUrlQuery gets them, and the fully encoded output keeps
  // the escapes: "a+b" is written as "a%2Bb" and "a b" as "a%20b". The path has to come without a
  // query, since a "?" is always put between the two.
  for (const auto& [name, value] : query) items.addQueryItem(encoded(name), encoded(value));
  return path + QLatin1Char('?') + items.toString(QUrl::FullyEncoded);
}

QString Locations::splash() { return of(ScreenIds::kSplash); }

QString Locations::gallery() { return of(ScreenIds::kGallery); }

QString Locations::newCanvas(const QueryItems& formValues) { return withQuery(of(ScreenIds::kNewCanvas), formValues); }

QString Locations::onboard(std::optional<int> step) {
  QueryItems query;
  // Step 0 is written as "step=0"; only a missing step leaves the item out.
  if (step) query.append({QStringLiteral("step"), QString::number(*step)});
  return withQuery(of(ScreenIds::kOnboard), query);
}

QString Locations::editorLoading(const QString& projectId, const std::optional<QString>& then) {
  QueryItems query{{QStringLiteral("id"), projectId}};
  if (then) query.append({QStringLiteral("then"), *then});
  return withQuery(of(ScreenIds::kEditorLoading), query);
}

// The id comes first when there is one, as in "?id=p1&state=error"; the state item is written
// either way.
QString Locations::editorLoadingFailed(const std::optional<QString>& projectId) {
  QueryItems query;
  if (projectId) query.append({QStringLiteral("id"), *projectId});
  query.append({QStringLiteral("state"), QStringLiteral("error")});
  return withQuery(of(ScreenIds::kEditorLoading), query);
}

QString Locations::loadingThen(const std::optional<QString>& then) {
  // The anchored pattern must match the whole text, so "/fold-open" passes while "/a/b", "/Fold"
  // and "/main?id=2" fall back to the editor's path. The expression is static, so it is built
  // once.
  static const QRegularExpression onePathSegment(QRegularExpression::anchoredPattern(QStringLiteral("/[a-z0-9-]+")));
  return then && onePathSegment.match(*then).hasMatch() ? *then : of(ScreenIds::kMain);
}

// Whatever loadingThen returns for then holds no "?" of its own, which is what lets withId append
// the project's query.
QString Locations::afterLoading(const std::optional<QString>& then, const QString& projectId) {
  return withId(loadingThen(then), projectId);
}

// The lookup in the editor-route table serves as the check: it throws for an id outside the table
// before a path is built.
QString Locations::editor(const std::optional<QString>& projectId, const QString& editorScreenId) {
  return withId(of(EditorRoutes::of(editorScreenId).screenId), projectId);
}

QString Locations::editor(const QString& projectId) { return editor(projectId, ScreenIds::kMain); }

QString Locations::animate(bool play) {
  QueryItems query;
  // Only the exception is written: play true gives the bare path, false adds "play=0".
  if (!play) query.append({QStringLiteral("play"), QStringLiteral("0")});
  return withQuery(of(ScreenIds::kAnimate), query);
}

// The two items are independent, so a variant may be given without a tab; when both are there, the
// tab comes first.
QString Locations::featureSheet(const std::optional<QString>& tab, const std::optional<QString>& variant) {
  QueryItems query;
  if (tab) query.append({QStringLiteral("tab"), *tab});
  if (variant) query.append({QStringLiteral("variant"), *variant});
  return withQuery(of(ScreenIds::kFeatureSheet), query);
}

QString Locations::paletteDetail(const std::optional<QString>& catalogId) {
  return withId(of(ScreenIds::kPaletteDetail), catalogId);
}

QString Locations::tileAutotile(int rules) {
  return withQuery(of(ScreenIds::kTileAutotile), {{QStringLiteral("rules"), QString::number(rules)}});
}

QString Locations::phoneProject(const std::optional<QString>& projectId) {
  return withId(RouteTable::kPhoneProjectPath, projectId);
}

QString Locations::phonePage(const QString& screenId, const QueryItems& query) {
  // Uses pathOf, whose result may be empty, where of would throw for an unregistered id; the
  // fallback path gets the same query items.
  return withQuery(Screens::pathOf(screenId).value_or(RouteTable::kPhoneProjectPath), query);
}

QString Locations::projectPage(const QString& communityId) { return withId(of(ScreenIds::kProjectPage), communityId); }

QString Locations::checkout(const QString& communityId, const QString& licenseId) {
  return withQuery(of(ScreenIds::kCheckout), {{QStringLiteral("id"), communityId}, {QStringLiteral("license"), licenseId}});
}

QString Locations::trash() { return RouteTable::kTrashPath; }

}  // namespace quorvel
