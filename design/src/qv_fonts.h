#pragma once
// The two embedded font families and their registration with the font database.

#include <QString>
#include <QStringList>

class QvFonts {
 public:
  QvFonts() = delete;

  // Family keys under which the text face and the monospaced face are registered.
  static const QString sansKey;  // "packages/quorvel_ui/IBMPlexSans"
  static const QString monoKey;  // "packages/quorvel_ui/JetBrainsMono"
  // The families the embedded files declare.
  static const QString plexSans;       // "IBM Plex Sans"
  static const QString jetBrainsMono;  // "JetBrains Mono"

  // Loads the embedded font files and maps the family keys to them: the sans key resolves to
  // IBM Plex Sans and falls back to JetBrains Mono for characters Plex lacks; the mono key
  // resolves to JetBrains Mono. Needs a QGuiApplication; repeated calls do nothing.
  // Returns false when a font file could not be loaded (the build embeds them all).
  static bool ensureRegistered();

  // The families that a font set in the sans key tries, in order.
  static QStringList sansFamilies();
};
