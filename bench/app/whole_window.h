#pragma once
// The whole window of the application brought to where a user starts from, for the benchmarks that
// time it.

namespace quorvel {
class ProviderContainer;
class QuorvelApp;
}  // namespace quorvel

namespace quorvel::bench {

// Shows the window at 1280 x 800 and skips the splash's drawing; whatever page the splash leaves for, goes
// on to the gallery (the router of container) and lets it settle.
void showOnGallery(QuorvelApp& app, ProviderContainer& container);

}  // namespace quorvel::bench
