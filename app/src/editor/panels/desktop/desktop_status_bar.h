#pragma once
// The desktop layout's bottom row: the canvas cell under the pointer, the number of undoable steps, the
// command-palette hint and a sync line with the time of day. The cell follows the controller's pulse
// alone, so moving the pointer touches only that text; the rest follows the nearest editor scope
// (followScope).

#include <functional>
#include <optional>

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/commands/key_chord.h"
#include "app/src/editor/common/scope_join.h"
#include "core/src/model/points.h"

class QvStyledText;

namespace quorvel {

class EditorController;

class DesktopStatusBar final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 28;

  // clock gives the current local time.
  explicit DesktopStatusBar(std::function<QDateTime()> clock, QWidget* parent = nullptr);

  // "x 3, y 7", or "x —, y —" without a cell.
  static QString cellText(const std::optional<PixelPoint>& cell);
  // The command palette's key: "Ctrl+K: bảng lệnh" off macOS; macOS keeps its own wording.
  static QString paletteHint(KeyNotation notation);
  // "lịch sử 4 bước".
  static QString historyText(int steps);
  // "iCloud · Google Drive · đồng bộ 09:05": a decoration; nothing is synchronised.
  static QString syncText(const QDateTime& now);

 private:
  // Reads the history and the clock again.
  void sync(EditorController& controller);
  void syncCell();

  QPointer<EditorController> controller_;
  std::function<QDateTime()> clock_;
  NotifierLink pulse_;
  QvStyledText* cell_ = nullptr;
  QvStyledText* history_ = nullptr;
  QvStyledText* sync_ = nullptr;
};

}  // namespace quorvel
