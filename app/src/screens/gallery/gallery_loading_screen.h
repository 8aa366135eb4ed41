#pragma once
// "/gallery-loading": the gallery's loading placeholders with the offline banner, in the library frame
// with a syncing card. A fixed demonstration page: it loads nothing and never changes; only its
// "Tạo canvas" works.

#include "app/src/screens/library/library_page.h"

namespace quorvel {

class GalleryLoadingBody;

class GalleryLoadingScreen : public LibraryPage {
  Q_OBJECT

 public:
  // The sync card the page shows: 5 of 12 files, 1.8 MB.
  static SyncCard::Content syncShown();

  explicit GalleryLoadingScreen(ProviderContainer& container, QWidget* parent = nullptr);

  GalleryLoadingBody* body() const { return body_; }

 private:
  GalleryLoadingBody* body_ = nullptr;
};

}  // namespace quorvel
