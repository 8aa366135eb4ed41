/*
 * Fills the library frame with a GalleryLoadingBody and a fixed sync card; no provider is read
 * here, and the one action wired up is the jump to the new-canvas page.
 */
#include "app/src/screens/gallery/gallery_loading_screen.h"

#include "app/src/async/exception_boundary.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/gallery/gallery_loading_body.h"
#include "app/src/screens/library/library_shell.h"

namespace quorvel {

using namespace Qt::StringLiterals;

SyncCard::Content GalleryLoadingScreen::syncShown() { return {u"Đang đồng bộ"_s, 5, 12, u"1.8 MB"_s}; }

GalleryLoadingScreen::GalleryLoadingScreen(ProviderContainer& container, QWidget* parent)
    : LibraryPage(container, ScreenIds::kGallery, syncShown(), parent) {
  // The true argument turns the offline banner on.
  body_ = new GalleryLoadingBody(true, guarded(this, &GalleryLoadingScreen::showNotice, [this] { go(Locations::newCanvas()); }));
  shell()->setBody(body_);
}

}  // namespace quorvel
