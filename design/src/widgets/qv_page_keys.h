#pragma once
// The keys that scroll a page, as on any desktop page: Page Up, Page Down, Home, End, Up and Down that no
// control takes scroll the page under the window's focus, whether the focus is inside it, beside it or
// nowhere; Left and Right do so for a strip that holds the focus and scrolls only sideways.

namespace quorvel {

// Starts the application's one watcher of those keys, once; it goes with the application object.
void watchPageKeys();

}  // namespace quorvel
