#pragma once
// The application's table of screen builders: the one place where screens join the route table, above
// the screens it builds. A route whose screen has no builder here shows the placeholder of its registry
// entry.

#include "app/src/routing/screen_builder.h"

class QWidget;

namespace quorvel {

class PageStackView;
class ProviderContainer;

// The builders of the application's screens.
const ScreenBuilders& appScreenBuilders();
// The page of a route without a screen: the placeholder of its registry entry.
QWidget* placeholderPage(ProviderContainer& container, const ScreenSpec& spec);
// A page stack that shows the application's screens, and the placeholder for the rest.
PageStackView* appPageStack(ProviderContainer& container, QWidget* parent = nullptr);

}  // namespace quorvel
