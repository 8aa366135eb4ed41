/*
 * Gives a menu key its short identity, its host map and a readable text.
 */
#include "app/src/platform/menu_key.h"

namespace quorvel {

// The modifiers come in a fixed order and the input is a single character, so the last character
// is the input: "cs" is Command S.
QString MenuKey::id() const {
  QString id;
  if (cmd) id += QLatin1Char('c');
  if (shift) id += QLatin1Char('s');
  if (alt) id += QLatin1Char('a');
  return id + input;
}

QVariantMap MenuKey::toMap() const {
  return {
      {QStringLiteral("menu"), menu},
      {QStringLiteral("title"), title},
      {QStringLiteral("command"), EditorCommands::name(command)},
      {QStringLiteral("input"), input},
      {QStringLiteral("cmd"), cmd},
      {QStringLiteral("shift"), shift},
      {QStringLiteral("alt"), alt},
  };
}

QString MenuKey::toString() const {
  return QStringLiteral("MenuKey(%1: %2)").arg(EditorCommands::name(command), id());
}

}  // namespace quorvel
