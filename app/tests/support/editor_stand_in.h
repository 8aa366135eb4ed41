#pragma once
// For a shell tested over a plain page (a label) instead of the page stack: the editor's location takes
// the opened project into the session, as the editor page does when it is built, so that the editor
// counts as showing it.

#include <optional>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include "app/src/async/provider_container.h"
#include "app/src/data/projects/opened_project_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/screen/editor_controller_choice.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/router.h"

namespace quorvel::test {

inline void standInForTheEditorPage(ProviderContainer& container, Router& router) {
  QObject::connect(&router, &Router::locationChanged, &router, [&container](const QString& location) {
    const QUrl url(location);
    if (url.path() != QStringLiteral("/main")) return;
    EditorControllerChoice::obtain(*container.read(editorSessionProvider),
                                   {QUrlQuery(url).queryItemValue(QStringLiteral("id")), std::nullopt},
                                   container.read(openedProjectProvider)->state(),
                                   container.read(projectRepositoryProvider), {});
  });
}

}  // namespace quorvel::test
