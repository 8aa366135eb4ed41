#pragma once
// Lets the work already started finish before the process exits: background workers, and every
// continuation queued behind them on the UI thread (the store writes that follow an encode, the next
// step of a store's queue). Called once the window is gone, from the top of the program, never from
// inside the event loop.

namespace quorvel {

// Runs the UI thread's queue until a full round of it runs nothing new and no worker is busy. Returns
// false when work was still arriving after timeoutMs (something that re-queues itself for ever).
bool finishPendingWork(int timeoutMs = 120000);

}  // namespace quorvel
