#pragma once
// Background work gives way to the UI thread. A worker that decodes, encodes or counts a large document
// spreads over every core (runInParallel), and two such jobs at once (an import being saved while the
// editor opens it) would otherwise leave the UI thread a third of a core: every event it handles then
// takes two or three times as long on the clock. A worker thread runs at a lower priority than the UI
// thread, whatever the UI thread's own (a session may start the whole program niced), and the helper
// threads it starts inherit that priority; the work itself still gets every core the UI thread leaves
// idle.

namespace quorvel {

// Lowers the calling thread below the UI thread's priority: on Linux ten nice steps below the UI
// thread's current value, at most to the lowest (19). A thread already that low or lower stays as it is,
// so a call costs only the reading of two values. For worker threads only: the UI thread never calls it.
void yieldToUiThread();

}  // namespace quorvel
