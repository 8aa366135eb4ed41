#include "app/src/routing/locations.h"

#include <QUrl>
#include <QUrlQuery>

#include "app/src/routing/route_table.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/routing/screens.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// Every character but the unreserved ones is percent-encoded: QUrlQuery would leave "+" as it is, which
// a location's query reads as a space, and "/" and "?" are kept out of the way of the path.
QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

bool isEditorRoute(const QString& screenId) {
  static const QStringList editors{ScreenIds::kMain,        ScreenIds::kPortrait,     ScreenIds::kIPadMini,
                                   ScreenIds::kPhoneEditor, ScreenIds::kPhoneLandscape, ScreenIds::kDesktop,
                                   ScreenIds::kFoldOpen,    ScreenIds::kFoldTabletop, ScreenIds::kFoldCover,
                                   ScreenIds::kAndroidTab};
  return editors.contains(screenId);
}

// The path of a screen with "id" set when there is one.
QString withId(const QString& screenId, const std::optional<QString>& id) {
  QueryItems query;
  if (id) query.append({QStringLiteral("id"), *id});
  return Locations::withQuery(Locations::of(screenId), query);
}

}  // namespace

QString Locations::of(const QString& screenId) { return Screens::of(screenId).path; }

QString Locations::withQuery(const QString& path, const QueryItems& query) {
  if (query.isEmpty()) return path;
  QUrlQuery items;
  for (const auto& [name, value] : query) items.addQueryItem(encoded(name), encoded(value));
  return path + QLatin1Char('?') + items.toString(QUrl::FullyEncoded);
}

QString Locations::splash() { return of(ScreenIds::kSplash); }

QString Locations::gallery() { return of(ScreenIds::kGallery); }

QString Locations::newCanvas(const QueryItems& formValues) { return withQuery(of(ScreenIds::kNewCanvas), formValues); }

QString Locations::onboard(std::optional<int> step) {
  QueryItems query;
  if (step) query.append({QStringLiteral("step"), QString::number(*step)});
  return withQuery(of(ScreenIds::kOnboard), query);
}

QString Locations::editorLoading(const QString& projectId, const std::optional<QString>& then) {
  QueryItems query{{QStringLiteral("id"), projectId}};
  if (then) query.append({QStringLiteral("then"), *then});
  return withQuery(of(ScreenIds::kEditorLoading), query);
}

QString Locations::editorLoadingFailed(const std::optional<QString>& projectId) {
  QueryItems query;
  if (projectId) query.append({QStringLiteral("id"), *projectId});
  query.append({QStringLiteral("state"), QStringLiteral("error")});
  return withQuery(of(ScreenIds::kEditorLoading), query);
}

QString Locations::editor(const std::optional<QString>& projectId, const QString& editorScreenId) {
  if (!isEditorRoute(editorScreenId)) {
    throw ArgumentError("Invalid argument (editorScreenId): Not an editor route: \"" + editorScreenId.toStdString() +
                        "\"");
  }
  return withId(editorScreenId, projectId);
}

QString Locations::editor(const QString& projectId) { return editor(projectId, ScreenIds::kMain); }

QString Locations::animate(bool play) {
  QueryItems query;
  if (!play) query.append({QStringLiteral("play"), QStringLiteral("0")});
  return withQuery(of(ScreenIds::kAnimate), query);
}

QString Locations::featureSheet(const std::optional<QString>& tab, const std::optional<QString>& variant) {
  QueryItems query;
  if (tab) query.append({QStringLiteral("tab"), *tab});
  if (variant) query.append({QStringLiteral("variant"), *variant});
  return withQuery(of(ScreenIds::kFeatureSheet), query);
}

QString Locations::paletteDetail(const std::optional<QString>& catalogId) {
  return withId(ScreenIds::kPaletteDetail, catalogId);
}

QString Locations::phoneProject(const std::optional<QString>& projectId) {
  QueryItems query;
  if (projectId) query.append({QStringLiteral("id"), *projectId});
  return withQuery(RouteTable::kPhoneProjectPath, query);
}

QString Locations::trash() { return RouteTable::kTrashPath; }

}  // namespace quorvel
