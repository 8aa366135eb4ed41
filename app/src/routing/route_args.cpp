/*
 * Turns the query of a parsed location into the typed arguments that screen builders take. The
 * functions keep no state and read through RouteState, so the last value of a repeated name wins.
 * They differ in what absence means: some return none, others a default.
 */
#include "app/src/routing/route_args.h"

#include <algorithm>
#include <limits>

namespace quorvel {

int onboardStepOf(const RouteState& state) {
  const std::optional<QString> text = state.queryParameter(QStringLiteral("step"));
  const std::optional<qint64> step = text ? parseQueryInt(*text) : std::nullopt;
  if (!step) return 0;
  // Clamped before the cast, because narrowing alone could wrap: 4294967297 would become 1 instead
  // of 2147483647.
  return static_cast<int>(std::clamp<qint64>(*step, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<QString> projectIdOf(const RouteState& state) {
  std::optional<QString> id = state.queryParameter(QStringLiteral("id"));
  // "?id=" yields a present but empty string, which counts here as no project; catalogIdOf passes
  // it through.
  if (id && id->isEmpty()) return std::nullopt;
  return id;
}

std::optional<QString> catalogIdOf(const RouteState& state) { return state.queryParameter(QStringLiteral("id")); }

bool loadingFailedOf(const RouteState& state) {
  return state.queryParameter(QStringLiteral("state")) == QStringLiteral("error");
}

std::optional<QString> thenOf(const RouteState& state) { return state.queryParameter(QStringLiteral("then")); }

// An absent parameter is an empty optional, which never equals a string, so autoplay stays on
// without "play".
bool autoplayOf(const RouteState& state) { return state.queryParameter(QStringLiteral("play")) != QStringLiteral("0"); }

bool autotileBlobOf(const RouteState& state) {
  return state.queryParameter(QStringLiteral("rules")) != QStringLiteral("16");
}

QString communityIdOf(const RouteState& state) {
  return state.queryParameter(QStringLiteral("id")).value_or(QStringLiteral("hiep-si"));
}

std::optional<QString> phoneProjectIdOf(const RouteState& state) { return state.queryParameter(QStringLiteral("id")); }

QString licenseIdOf(const RouteState& state) {
  return state.queryParameter(QStringLiteral("license")).value_or(QStringLiteral("com"));
}

QMap<QString, QString> queryParametersOf(const RouteState& state) { return state.queryParameters(); }

}  // namespace quorvel
