#pragma once
// The outermost frame of the window: it listens to the tablet host, imports the documents the host
// hands over and opens them in the editor, offers the editor's keyboard commands to the host's menu,
// and shows its own notices above everything it wraps. With the desktop's inert host it only shows its
// child.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/src/platform/event_stream.h"
#include "app/src/platform/ipad_events.h"

class QTimer;
class QvNoticeBox;

namespace quorvel {

class IpadPlatform;
class ProviderContainer;

class IpadBridge : public QWidget {
  Q_OBJECT

 public:
  // How long a notice stays.
  static constexpr int kNoticeMs = 4000;

  // The child (the desktop shell) fills the bridge. The platform is read from the container at once
  // and kept; the host is subscribed to when the bridge is first shown.
  IpadBridge(ProviderContainer& container, QWidget* child, QWidget* parent = nullptr);
  ~IpadBridge() override;

  QWidget* child() const { return child_; }
  // The notice on screen, or an empty text.
  QString notice() const;
  // The one-shot timer that clears the notice.
  QTimer* noticeTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void start();
  void openFile(const IpadOpenFile& file);
  void showNotice(const QString& text);
  void layoutChildren();

  ProviderContainer& container_;
  std::shared_ptr<IpadPlatform> platform_;
  QPointer<QWidget> child_;
  QvNoticeBox* notice_;
  StreamSubscription events_;
  bool started_ = false;
};

}  // namespace quorvel
