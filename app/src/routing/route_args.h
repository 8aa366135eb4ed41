#pragma once
// Arguments that routes read from a location's query for the screens they build.

#include <optional>

#include <QString>

#include "app/src/routing/route_state.h"

namespace quorvel {

// The onboarding page of query "step": its integer, or 0 when absent or not an integer. Values beyond
// the int range are held at its ends; the screen clamps to its own pages.
int onboardStepOf(const RouteState& state);

// The project of query "id"; none when absent or empty (a demo document).
std::optional<QString> projectIdOf(const RouteState& state);
// The catalogue palette of query "id", as given; none when absent.
std::optional<QString> catalogIdOf(const RouteState& state);
// True when query "state" is "error" (the loading screen's failure frame).
bool loadingFailedOf(const RouteState& state);
// The route of query "then", as given; none when absent. The screen decides what it accepts.
std::optional<QString> thenOf(const RouteState& state);
// Whether the motion editor starts playing: false only when query "play" is "0".
bool autoplayOf(const RouteState& state);
// Whether the autotile editor starts with the 47-variant blob set: false only when query "rules" is "16".
bool autotileBlobOf(const RouteState& state);
// The community project of query "id", "hiep-si" when absent.
QString communityIdOf(const RouteState& state);
// The phone project page's community project of query "id", as given (spaces, "&" and all); none when
// absent.
std::optional<QString> phoneProjectIdOf(const RouteState& state);
// The licence of query "license", "com" when absent.
QString licenseIdOf(const RouteState& state);
// Every query parameter, names to values: the new-canvas page reads its form from them.
QMap<QString, QString> queryParametersOf(const RouteState& state);

}  // namespace quorvel
