#pragma once
// The frame around the pages of the window. Every page the router shows sits inside it; screens never
// build it themselves.

class QWidget;

namespace quorvel {

class ProviderContainer;

// Wraps the page stack in the platform frame and returns the outermost widget. From the outside in, the
// frame is: the tablet host bridge, the desktop shell (menu bar, window channel, file drops, notices),
// on iOS a safe-area box, then the pages. Those wrappers are added here, and only here.
QWidget* wrapInPageFrame(ProviderContainer& container, QWidget* pages);

}  // namespace quorvel
