#pragma once
// The locations of the application's routes, one function per route that takes arguments: each builds
// the path from the registry and the query through QUrlQuery, with every value percent-encoded, so that
// RouteState::parse gives the page back exactly the arguments given here. Code that navigates asks
// these for a location instead of writing a path or a query itself.

#include <optional>
#include <utility>

#include <QList>
#include <QString>

namespace quorvel {

// Query parameters in the order they are written.
using QueryItems = QList<std::pair<QString, QString>>;

class Locations {
 public:
  Locations() = delete;

  // The path of a registered screen that is reached without arguments ("/gallery" for
  // ScreenIds::kGallery). ArgumentError "Unknown screen" for an id that is not registered.
  static QString of(const QString& screenId);
  // The path with the query appended ("?" and the items) when there are any; the path alone otherwise.
  static QString withQuery(const QString& path, const QueryItems& query);

  static QString splash();
  static QString gallery();
  // The new-canvas page over the gallery, given its form values ("size", "kind", "name", "palette",
  // "custom") in the order listed.
  static QString newCanvas(const QueryItems& formValues = {});
  // Onboarding at a page ("step"); the first page without one.
  static QString onboard(std::optional<int> step = std::nullopt);
  // The loading screen that opens a stored project ("id") and then continues to the editor route then
  // ("then"; the loading screen accepts only a path of one segment and goes to the editor otherwise).
  static QString editorLoading(const QString& projectId, const std::optional<QString>& then = std::nullopt);
  // The path the loading screen continues to: then when it is one path segment of lower-case letters,
  // digits and hyphens ("/fold-open"), else the editor route's. Any other text could carry a query of its
  // own or lead outside the application's paths.
  static QString loadingThen(const std::optional<QString>& then);
  // Where the loading screen goes once it opened the project: loadingThen(then) with the project ("id").
  static QString afterLoading(const std::optional<QString>& then, const QString& projectId);
  // The loading screen in its failure state ("state" "error"), for the project when one is given.
  static QString editorLoadingFailed(const std::optional<QString>& projectId = std::nullopt);
  // An editor screen for the project ("id"): the editor route (ScreenIds::kMain) unless another route of
  // the editor-route table (editor_routes.h) is named. Without a project the route alone. ArgumentError
  // for an id that names no editor route.
  static QString editor(const std::optional<QString>& projectId, const QString& editorScreenId);
  static QString editor(const QString& projectId);
  // The motion editor; "play" "0" when playback does not start at once.
  static QString animate(bool play);
  // The all-tools sheet open at a tab ("tab") in a variant ("variant"), both by their names.
  static QString featureSheet(const std::optional<QString>& tab, const std::optional<QString>& variant);
  // A palette of the catalogue ("id"); the page without one.
  static QString paletteDetail(const std::optional<QString>& catalogId);
  // The autotile editor with its rule set ("rules": 16 or 47 tiles).
  static QString tileAutotile(int rules);
  // The phone layout's project page ("id"), outside the registry.
  static QString phoneProject(const std::optional<QString>& projectId);
  // Where a phone page goes by screen id: the registry path, or the phone project page's path for an id the
  // registry lacks, with the query items.
  static QString phonePage(const QString& screenId, const QueryItems& query = {});
  // A community project's page ("id").
  static QString projectPage(const QString& communityId);
  // The checkout of a community project ("id") under a licence id ("license"; "tip" for a tip).
  static QString checkout(const QString& communityId, const QString& licenseId);
  // The trash page, outside the registry.
  static QString trash();
};

}  // namespace quorvel
