#include "design/src/qv_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

const QString QvFonts::sansKey = QStringLiteral("packages/quorvel_ui/IBMPlexSans");
const QString QvFonts::monoKey = QStringLiteral("packages/quorvel_ui/JetBrainsMono");
const QString QvFonts::plexSans = QStringLiteral("IBM Plex Sans");
const QString QvFonts::jetBrainsMono = QStringLiteral("JetBrains Mono");

static void initFontResource() { Q_INIT_RESOURCE(quorvel_fonts); }

namespace {

// Weights the type scale and the controls use; the build embeds exactly these files.
constexpr const char* kFontFiles[] = {
    "IBMPlexSans-Regular.woff",  "IBMPlexSans-Medium.woff",   "IBMPlexSans-SemiBold.woff",
    "IBMPlexSans-Bold.woff",     "JetBrainsMono-Regular.ttf", "JetBrainsMono-Medium.ttf",
    "JetBrainsMono-SemiBold.ttf", "JetBrainsMono-Bold.ttf",
};

bool registerAll() {
  initFontResource();
  bool allLoaded = true;
  for (const char* file : kFontFiles) {
    const QString path = QStringLiteral(":/quorvel/fonts/") + QLatin1String(file);
    if (QFontDatabase::addApplicationFont(path) < 0) allLoaded = false;
  }
  QFont::insertSubstitutions(QvFonts::sansKey, QvFonts::sansFamilies());
  QFont::insertSubstitution(QvFonts::monoKey, QvFonts::jetBrainsMono);
  return allLoaded;
}

}  // namespace

bool QvFonts::ensureRegistered() {
  // UI thread only, like all font work; the static makes it run once.
  static const bool loaded = registerAll();
  return loaded;
}

QStringList QvFonts::sansFamilies() { return {plexSans, jetBrainsMono}; }
