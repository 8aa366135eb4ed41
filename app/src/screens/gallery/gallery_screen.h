#pragma once
// The gallery ("/gallery"): the user's projects in the library frame. Watches the project list and shows
// its loading placeholders, the empty view, the load-error view with retry, or the projects filtered by
// the search; cards open a project through the loading screen, "Tạo canvas" and the quick-start presets
// open the new-canvas page.

#include <QPointer>

#include "app/src/screens/library/library_page.h"

namespace quorvel {

class GalleryView;
class KnightSample;
class ProjectsNotifier;

class GalleryScreen : public LibraryPage {
  Q_OBJECT

 public:
  explicit GalleryScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~GalleryScreen() override;

  GalleryView* view() const { return view_; }
  const QString& search() const { return search_; }

 private:
  void sync();

  QPointer<ProjectsNotifier> projects_;
  GalleryView* view_ = nullptr;
  KnightSample* knight_ = nullptr;
  QString search_;
  // The notice that the project index could not be updated is shown once per screen.
  bool indexNoticeShown_ = false;
};

}  // namespace quorvel
