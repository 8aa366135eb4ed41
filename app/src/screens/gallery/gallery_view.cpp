/*
 * Shows one body widget at a time and swaps it only when the state's kind changes. setState stores
 * the new state, replaces the body if needed, then passes the matching part of the state to
 * whichever body is shown. The last body info is remembered, so a body created later is laid out
 * like the one before it.
 */
#include "app/src/screens/gallery/gallery_view.h"

#include <QVBoxLayout>

#include "app/src/screens/gallery/gallery_loading_body.h"
#include "app/src/screens/gallery/load_error_view.h"
#include "design/src/widgets/call_copy.h"

namespace quorvel {

GalleryView::GalleryView(QWidget* parent) : LibraryBody(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  setState({});
}

void GalleryView::setState(State state) {
  // The check of shown_ matters for the constructor's call: the default state is already loading,
  // so comparing kinds alone would build nothing.
  const bool sameKind = shown_ && state.body == state_.body;
  state_ = std::move(state);
  if (!sameKind) {
    switch (state_.body) {
      case Body::loading:
        replaceBody(new GalleryLoadingBody(false, [this] {
          callCopy(state_.onNewCanvas);
        }));
        break;
      case Body::empty: replaceBody(new EmptyBody); break;
      case Body::error: replaceBody(new LoadErrorView); break;
      case Body::projects: replaceBody(new GalleryBody); break;
    }
  }
  // The casts return null for the bodies not shown, so at most one of these three calls runs, and
  // none while loading.
  if (auto* empty = emptyBody()) empty->setState(state_.empty);
  if (auto* error = errorView()) error->setError(state_.error, state_.onRetry);
  if (auto* projects = projectsBody()) projects->setState(state_.projects);
}

void GalleryView::setBodyInfo(const QvBodyInfo& info) {
  info_ = info;
  if (auto* body = qobject_cast<LibraryBody*>(shown_.data())) body->setBodyInfo(info);
}

GalleryLoadingBody* GalleryView::loadingBody() const { return qobject_cast<GalleryLoadingBody*>(shown_.data()); }
EmptyBody* GalleryView::emptyBody() const { return qobject_cast<EmptyBody*>(shown_.data()); }
LoadErrorView* GalleryView::errorView() const { return qobject_cast<LoadErrorView*>(shown_.data()); }
GalleryBody* GalleryView::projectsBody() const { return qobject_cast<GalleryBody*>(shown_.data()); }

void GalleryView::replaceBody(QWidget* body) {
  if (shown_) {
    layout()->removeWidget(shown_);
    shown_->hide();
    // Deletion is deferred because the swap can be set off by a callback of this very body, such
    // as the retry button.
    shown_->deleteLater();
  }
  shown_ = body;
  layout()->addWidget(body);
  if (info_) {
    if (auto* adaptive = qobject_cast<LibraryBody*>(body)) adaptive->setBodyInfo(*info_);
  }
}

}  // namespace quorvel
