/*
 * Lays out three changing labels and one fixed hint in a single row, and refreshes them by two
 * routes. followScope hands the controller to sync, which remembers it, links to its pulse and
 * rewrites the history and time labels. Each ping of the pulse then runs syncCell alone. The
 * static text functions touch no widget, so the wording can be worked out without a bar.
 */
#include "app/src/editor/panels/desktop/desktop_status_bar.h"

#include <QHBoxLayout>

#include "app/src/commands/shortcut_table.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_history.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/src/platform/target_platform.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// The label is made without a parent; adding it to the row's layout gives it to the bar.
QvStyledText* mutedText(const QString& text, const QString& key = QString()) {
  auto* label = new QvStyledText(text, QvType::mono12().withColor(QColor(QvColors::textMuted)));
  if (!key.isEmpty()) label->setObjectName(key);
  return label;
}

// Pads with a zero to two decimal digits: 5 gives "05", 12 stays "12".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

DesktopStatusBar::DesktopStatusBar(std::function<QDateTime()> clock, QWidget* parent)
    : QWidget(parent), clock_(std::move(clock)) {
  setObjectName(QStringLiteral("desktop-status-bar"));
  setFixedHeight(kHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 0, 14, 0);
  row->setSpacing(18);
  // These three labels start empty and get their text from sync.
  cell_ = mutedText(QString(), QStringLiteral("desktop-coord"));
  history_ = mutedText(QString(), QStringLiteral("desktop-history"));
  sync_ = mutedText(QString(), QStringLiteral("desktop-sync"));
  row->addWidget(cell_, 0, Qt::AlignVCenter);
  row->addWidget(history_, 0, Qt::AlignVCenter);
  // The stretch takes the spare width, which keeps cell and history on the left and pushes the
  // hint and the sync line to the right.
  row->addStretch(1);
  row->addWidget(mutedText(paletteHint(keyNotationOf(currentTargetPlatform()))), 0, Qt::AlignVCenter);
  row->addWidget(sync_, 0, Qt::AlignVCenter);

  followScope(this, [this](EditorController& controller) { sync(controller); });
}

QString DesktopStatusBar::paletteHint(KeyNotation notation) {
  // Apple's keyboards carry both keys, so the hint there names both, as written for macOS; elsewhere the
  // table's caption alone.
  if (notation == KeyNotation::mac) return QStringLiteral("⌘/Ctrl + K: bảng lệnh");
  return commandCaption(EditorCommand::allTools, notation) + QStringLiteral(": bảng lệnh");
}

QString DesktopStatusBar::cellText(const std::optional<PixelPoint>& cell) {
  if (!cell) return QStringLiteral("x —, y —");
  return QStringLiteral("x ") + QString::number(cell->x) + QStringLiteral(", y ") + QString::number(cell->y);
}

QString DesktopStatusBar::historyText(int steps) {
  return QStringLiteral("lịch sử ") + QString::number(steps) + QStringLiteral(" bước");
}

QString DesktopStatusBar::syncText(const QDateTime& now) {
  const QTime time = now.time();
  return QStringLiteral("iCloud · Google Drive · đồng bộ ") + twoDigits(time.hour()) + QLatin1Char(':') +
         twoDigits(time.minute());
}

void DesktopStatusBar::sync(EditorController& controller) {
  controller_ = &controller;
  // The cell is rewritten here only when follow returns true; at other times the pings keep it
  // current.
  if (pulse_.follow(&controller.pulse(), &EditorPulse::pinged, this, [this] { syncCell(); })) syncCell();
  history_->setText(historyText(static_cast<int>(controller.history().undoStack().size())));
  // Calling an empty std::function throws, so without a clock the label stays blank. The time
  // moves on only when sync runs, not by itself.
  if (clock_) sync_->setText(syncText(clock_()));
}

void DesktopStatusBar::syncCell() {
  // The QPointer turns null once the controller is destroyed, and the cell then keeps its last
  // text.
  if (!controller_) return;
  cell_->setText(cellText(controller_->hover()));
}

}  // namespace quorvel
