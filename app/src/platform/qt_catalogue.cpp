/*
 * Registers the embedded resource, loads a translator from it and installs that on the
 * application.
 */
#include "app/src/platform/qt_catalogue.h"

#include <QCoreApplication>
#include <QTranslator>

// Outside the namespace, as Q_INIT_RESOURCE requires.
static void initCatalogueResource() { Q_INIT_RESOURCE(quorvel_qt_catalogue); }

namespace quorvel {

bool installQtCatalogue(QCoreApplication& app) {
  // Must come before load, which looks the catalogue up under its resource path.
  initCatalogueResource();
  // Installing takes no ownership, so the application as parent keeps the translator alive after
  // this function returns.
  auto* catalogue = new QTranslator(&app);
  if (!catalogue->load(QStringLiteral(":/translations/qt_vi.qm"))) {
    qWarning("The Vietnamese catalogue of Qt's texts could not be read; Qt's own texts stay English.");
    delete catalogue;
    return false;
  }
  return QCoreApplication::installTranslator(catalogue);
}

}  // namespace quorvel
