#pragma once
// Asks about the projects the editor session holds because their last save failed as the editor let
// them go (editor_session.h): over the window, "Chưa lưu được" with the project and the failure, then
// "Thử lại" saves it again and "Bỏ thay đổi" drops its edits. While a retry runs it shows "Đang lưu…";
// a retry that fails asks again, one that stores the project goes on to the next held one or closes.
// The overlay takes every press below it: those edits exist only in memory, so the user decides before
// working on. Driven by callbacks; nothing runs an event loop of its own.

#include <QObject>
#include <QPointer>
#include <QString>

namespace quorvel {

class EditorController;
class EditorSession;
class ProviderContainer;
class QuitView;
class WindowOverlay;

class HeldSavePrompt : public QObject {
  Q_OBJECT

 public:
  static inline const QString kRetry = QStringLiteral("Thử lại");
  static inline const QString kDiscard = QStringLiteral("Bỏ thay đổi");

  HeldSavePrompt(ProviderContainer& container, QWidget* window);

  // The question (or "Đang lưu…" during a retry), while shown.
  QuitView* view() const;
  bool isRetrying() const { return retrying_; }

 signals:
  // The question is shown, first or again after a failed retry.
  void asking();

 private:
  void sync();
  void retry(EditorController* controller);
  void discard(EditorController* controller);
  void failed(const QString& text);

  QPointer<EditorSession> session_;
  QPointer<QWidget> window_;
  QPointer<WindowOverlay> overlay_;
  bool retrying_ = false;
};

}  // namespace quorvel
