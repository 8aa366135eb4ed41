/*
 * Connects the empty body to the library frame and the knight sample. sync() turns the sample's
 * busy flag and the page's navigation into one body state, at the start and again on each
 * busyChanged.
 */
#include "app/src/screens/gallery/empty_screen.h"

#include "app/src/async/exception_boundary.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/gallery/empty_body.h"
#include "app/src/screens/gallery/knight_sample.h"
#include "app/src/screens/library/library_shell.h"

namespace quorvel {

EmptyScreen::EmptyScreen(ProviderContainer& container, QWidget* parent)
    : LibraryPage(container, ScreenIds::kGallery, std::nullopt, parent) {
  body_ = new EmptyBody;
  shell()->setBody(body_);
  knight_ = new KnightSample(container, *this);
  connect(knight_, &KnightSample::busyChanged, this, guarded(this, &EmptyScreen::showNotice, [this] { sync(); }));
  // Needs both body_ and knight_ in place; the signal reports later changes only, so the first
  // state is pushed by hand.
  sync();
}

// The body replaces its whole state, so each callback is supplied every time; one left out would
// leave its control without an action.
void EmptyScreen::sync() {
  EmptyBody::State state;
  state.busy = knight_->busy();
  state.onNewCanvas = guarded(this, &EmptyScreen::showNotice, [this] { go(Locations::newCanvas()); });
  state.onKnightSample = guarded(this, &EmptyScreen::showNotice, [this] { knight_->start(); });
  state.onEntry = guarded(this, &EmptyScreen::showNotice, [this](const QString& id) { goTo(id); });
  body_->setState(std::move(state));
}

}  // namespace quorvel
