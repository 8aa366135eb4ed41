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

// The gaps shrunk from designed toward least just enough that content fits the screen's height with
// them; spare is what the least gaps leave over, at least 0.
OnboardGaps shrunk(const OnboardGaps& least, const OnboardGaps& designed, int content, int spare) {
  const int shrinkable = fixedHeight(designed, content) - fixedHeight(least, content);
  return between(least, designed, static_cast<double>(spare) / shrinkable);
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
    const OnboardGaps gaps = shrunk(least, designed, textHeight, roomWithLeastGaps - roomy);
    return {gaps, std::min(screenHeight - fixedHeight(gaps, textHeight), maxArt), false};
  }
  if (roomWithLeastGaps >= kLeastArt) return {least, roomWithLeastGaps, false};

  const int body = screenHeight - designed.topBar - designed.bottom;
  return {designed, std::clamp(maxArt, kRoomyArt, std::max(kRoomyArt, body / 2)), true};
}

std::optional<OnboardGaps> OnboardColumn::rowGaps(int screenHeight, int rowHeight) {
  // The row stands in the body as it is: only the top bar and the bottom gap count.
  const OnboardGaps designed{designedGaps(false).topBar, designedGaps(false).bottom, 0, 0};
  const OnboardGaps least{leastGaps().topBar, leastGaps().bottom, 0, 0};
  if (fixedHeight(designed, rowHeight) <= screenHeight) return designed;
  const int spare = screenHeight - fixedHeight(least, rowHeight);
  if (spare < 0) return std::nullopt;
  return shrunk(least, designed, rowHeight, spare);
}

}  // namespace quorvel
