#pragma once
// The keys of a tool frame: Escape leads back unless the screen binds it itself, and a later binding of
// an equal chord wins over an earlier one.

#include <functional>
#include <utility>
#include <vector>

#include "app/src/commands/key_chord.h"

class QKeyEvent;

namespace quorvel {

using ScreenShortcuts = std::vector<std::pair<KeyChord, std::function<void()>>>;

// Runs what the press is bound to and accepts it; leaves an unbound press ignored, for the parent.
void runScreenKey(QKeyEvent* event, const std::function<void()>& onBack, const ScreenShortcuts& shortcuts);

}  // namespace quorvel
