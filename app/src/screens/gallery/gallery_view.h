#pragma once
// The gallery page's body, stateless: one of the loading placeholders, the empty view, the load-error
// view or the projects, as its state says. The shown body is kept while the state keeps its kind, so the
// search field keeps its focus and the grid its scroll.

#include <functional>

#include <QPointer>

#include "app/src/screens/gallery/empty_body.h"
#include "app/src/screens/gallery/gallery_body.h"
#include "app/src/screens/library/library_body.h"

namespace quorvel {

class GalleryLoadingBody;
class LoadErrorView;

class GalleryView : public LibraryBody {
  Q_OBJECT

 public:
  enum class Body { loading, empty, error, projects };

  struct State {
    Body body = Body::loading;
    QString error;                      // the error's text, for Body::error
    std::function<void()> onRetry;      // for Body::error
    std::function<void()> onNewCanvas;  // for Body::loading
    EmptyBody::State empty;             // for Body::empty
    GalleryBody::State projects;        // for Body::projects
  };

  explicit GalleryView(QWidget* parent = nullptr);

  void setState(State state);
  Body shownBody() const { return state_.body; }
  void setBodyInfo(const QvBodyInfo& info) override;

  // The body now shown; null for the others.
  GalleryLoadingBody* loadingBody() const;
  EmptyBody* emptyBody() const;
  LoadErrorView* errorView() const;
  GalleryBody* projectsBody() const;

 private:
  void replaceBody(QWidget* body);

  State state_;
  QPointer<QWidget> shown_;
  std::optional<QvBodyInfo> info_;
};

}  // namespace quorvel
