#pragma once
// The desktop layout's bottom row: the canvas cell under the pointer, the number of undoable steps, the
// command-palette hint and a sync line with the time of day. The cell follows the controller's pulse
// alone, so moving the pointer touches only that text; the rest is brought up to date by sync, which
// the layout calls on every change of the controller.

#include <functional>
#include <optional>

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/src/model/points.h"

class QvStyledText;

namespace quorvel {

class EditorController;

class DesktopStatusBar final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 28;

  // The controller must outlive the bar or be deleted first; clock gives the current local time.
  DesktopStatusBar(EditorController& controller, std::function<QDateTime()> clock, QWidget* parent = nullptr);

  // Reads the history and the clock again.
  void sync();

  // "x 3, y 7", or "x —, y —" without a cell.
  static QString cellText(const std::optional<PixelPoint>& cell);
  // "lịch sử 4 bước".
  static QString historyText(int steps);
  // "iCloud · Google Drive · đồng bộ 09:05": a decoration; nothing is synchronised.
  static QString syncText(const QDateTime& now);

 private:
  void syncCell();

  QPointer<EditorController> controller_;
  std::function<QDateTime()> clock_;
  QvStyledText* cell_ = nullptr;
  QvStyledText* history_ = nullptr;
  QvStyledText* sync_ = nullptr;
};

}  // namespace quorvel
