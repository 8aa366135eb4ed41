#pragma once
// The empty view's "Mở mẫu hiệp sĩ 16×16": creates the knight sample project (createAndOpen, which lists
// it first), then opens it through the loading screen. Busy while the creation runs, so a second press
// cannot start another; a failure becomes the notice "Không tạo được dự án mẫu: …".

#include <QObject>

namespace quorvel {

class LibraryPage;
class ProviderContainer;

class KnightSample : public QObject {
  Q_OBJECT

 public:
  static inline const QString kFailurePrefix = QStringLiteral("Không tạo được dự án mẫu: ");

  // The page leaves for the editor or shows the notice; the action ends with it.
  KnightSample(ProviderContainer& container, LibraryPage& page);

  bool busy() const { return busy_; }
  // Starts the creation unless one is running.
  void start();

 signals:
  void busyChanged(bool busy);

 private:
  void setBusy(bool busy);

  ProviderContainer& container_;
  LibraryPage& page_;
  bool busy_ = false;
};

}  // namespace quorvel
