#pragma once
// The navigation card of the all-tools sheet: a title above a subtitle, at least max(minHeight, 44)
// high; both texts wrap in the card's width. Announced as "title: subtitle".

#include <functional>

#include <QString>

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class SheetLink final : public QvTapArea {
  Q_OBJECT

 public:
  SheetLink(const QString& title, const QString& subtitle, bool active, double minHeight, std::function<void()> onTap,
            QWidget* parent = nullptr);

  // A link to a registered screen: a tap asks the nearest editor scope to go to the screen's path (the
  // editor saves before it leaves). Keyed by the caller.
  static SheetLink* toScreen(const QString& screenId, const QString& title, const QString& subtitle, bool active,
                             double minHeight);

  const QString& title() const { return title_; }
  const QString& subtitle() const { return subtitle_; }

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 private:
  class Face;

  QString title_;
  QString subtitle_;
  bool active_;
  double minHeight_;
  Face* face_;
};

}  // namespace quorvel
