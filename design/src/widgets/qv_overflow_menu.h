#pragma once
// The scaffold's overflow menu: an overlay over the whole window (never a nested event loop) with
// a popup panel anchored to the tapped control. An optional disabled section heading comes
// first, then one 44 px entry per destination keyed "menu-" + id, with its caption (if any) at the
// right. Picking an entry calls onPick with its id and closes the menu; a click outside or Escape
// dismisses it and calls nothing.

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

struct QvMenuEntry {
  QString id;
  QString label;
  QString caption = {};  // shown right-aligned, muted and monospaced (a shortcut); empty for none
};

class QvOverflowMenu : public QWidget {
  Q_OBJECT

 public:
  // Opens over window; anchor is the tapped control's rectangle in window coordinates.
  static QvOverflowMenu* open(QWidget* window, const QRect& anchor, const std::optional<QString>& sectionTitle,
                              const std::vector<QvMenuEntry>& entries, std::function<void(const QString&)> onPick);

  QWidget* panel() const { return panel_; }
  void dismiss();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QvOverflowMenu(QWidget* window, const QRect& anchor, const std::optional<QString>& sectionTitle,
                 const std::vector<QvMenuEntry>& entries, std::function<void(const QString&)> onPick);
  void pick(const QString& id);

  QWidget* panel_ = nullptr;
  std::function<void(const QString&)> onPick_;
};
