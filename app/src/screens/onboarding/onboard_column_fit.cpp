#include "app/src/screens/onboarding/onboard_column_fit.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Everything in the column's height but the picture.
int fixedHeight(const OnboardGaps& gaps, int textHeight) {
  return gaps.topBar + gaps.bottom + 2 * gaps.padding + gaps.between + textHeight;
}

// The gaps a fraction t of the way from least (0) to designed (1).
OnboardGaps between(const OnboardGaps& least, const OnboardGaps& designed, double t) {
  const auto mix = [t](int from, int to) { return from + static_cast<int>(std::floor((to - from) * t)); };
  return {mix(least.topBar, designed.topBar), mix(least.bottom, designed.bottom),
          mix(least.padding, designed.padding), mix(least.between, designed.between)};
}

}  // namespace

OnboardGaps OnboardColumn::designedGaps(bool compact) { return {80, compact ? 16 : 80, 16, 32}; }

OnboardGaps OnboardColumn::leastGaps() { return {60, 16, 8, 16}; }

OnboardColumnFit OnboardColumn::fit(int screenHeight, int textHeight, int maxArt, bool compact) {
  const OnboardGaps designed = designedGaps(compact);
  const OnboardGaps least = leastGaps();
  const int roomy = std::min(kRoomyArt, maxArt);

  const int roomWithDesignedGaps = screenHeight - fixedHeight(designed, textHeight);
  if (roomWithDesignedGaps >= roomy) return {designed, std::min(roomWithDesignedGaps, maxArt), false};

  const int roomWithLeastGaps = screenHeight - fixedHeight(least, textHeight);
  if (roomWithLeastGaps >= roomy) {
    // Shrink the gaps just enough to keep a roomy picture.
    const int spare = roomWithLeastGaps - roomy;
    const int shrinkable = fixedHeight(designed, textHeight) - fixedHeight(least, textHeight);
    const OnboardGaps gaps = between(least, designed, static_cast<double>(spare) / shrinkable);
    return {gaps, std::min(screenHeight - fixedHeight(gaps, textHeight), maxArt), false};
  }
  if (roomWithLeastGaps >= kLeastArt) return {least, roomWithLeastGaps, false};

  const int body = screenHeight - designed.topBar - designed.bottom;
  return {designed, std::clamp(maxArt, kRoomyArt, std::max(kRoomyArt, body / 2)), true};
}

}  // namespace quorvel
