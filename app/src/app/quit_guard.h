#pragma once
// Keeps the window open until nothing is lost: the first close request ends the running stroke, saves
// the live editor and waits for the stores' queues and workers, showing "Đang lưu…" over the window;
// then the window closes by itself. When a save failed, the window stays and asks instead: "Ở lại" keeps
// it, "Vẫn thoát" closes it without that save. Everything is driven by the event loop; a close request
// made while saving or asking changes nothing.

#include <QObject>
#include <QPointer>

namespace quorvel {

class ProviderContainer;
class QuitView;
class WindowOverlay;

class QuitGuard : public QObject {
  Q_OBJECT

 public:
  QuitGuard(ProviderContainer& container, QWidget* window);

  // Called by the window's close handling: true when the window may close now; otherwise the guard has
  // started (or is still in) the save and closes the window itself when it may.
  bool allowClose();

  bool isSaving() const { return phase_ == Phase::saving; }
  bool isAsking() const { return phase_ == Phase::asking; }
  // The saving notice or the question, while shown.
  QuitView* view() const;

 signals:
  // A save failed and the question is shown.
  void asking();

 private:
  enum class Phase { open, saving, asking, closing };

  void saved(const QStringList& unsaved);
  void stay();
  void closeNow();

  ProviderContainer& container_;
  QPointer<QWidget> window_;
  QPointer<WindowOverlay> overlay_;
  Phase phase_ = Phase::open;
};

}  // namespace quorvel
