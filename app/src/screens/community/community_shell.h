#pragma once
// The page frame of the community pages (community, seller studio): the adaptive navigation scaffold
// with the community's destinations, the page's own marked, and a body told the window's information and
// its hinge. Choosing "owned" runs the page's onOwned; any other destination navigates to its registry
// route, and one without a route does nothing. Every choice ends in the frame's boundary: a failure shows
// as its notice, which also carries the page's own short notes.

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "design/src/widgets/qv_adaptive_scaffold.h"

class QvNoticeBox;

namespace quorvel {

class Router;

class CommunityShell : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNoticeMs = 4000;

  using BodyInfoSlot = std::function<void(const QvBodyInfo& info)>;

  struct Options {
    std::optional<int> ownedCount;    // none: no "owned" entry
    std::function<void()> onOwned;    // may throw: it runs inside the frame's boundary
  };

  // active: the id of the page's own destination.
  CommunityShell(std::shared_ptr<Router> router, QString active, Options options = {}, QWidget* parent = nullptr);
  ~CommunityShell() override;

  // Takes ownership of the body and tells onInfo the body information now and whenever it changes.
  void setBody(QWidget* body, BodyInfoSlot onInfo);
  QWidget* body() const { return body_; }
  QvAdaptiveScaffold* scaffold() const { return scaffold_; }
  // Updates the count of the "owned" entry (none removes it).
  void setOwnedCount(std::optional<int> ownedCount);

  // Runs the destination's action or goes to its route, as a tap on it does.
  void choose(const QString& id);

  // A short notice over the body's bottom edge that hides by itself.
  void showNotice(const QString& text);
  QvNoticeBox* notice() const { return notice_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeNotice();

  std::shared_ptr<Router> router_;
  Options options_;
  QvAdaptiveScaffold* scaffold_ = nullptr;
  QPointer<QWidget> body_;
  QvNoticeBox* notice_ = nullptr;
};

}  // namespace quorvel
