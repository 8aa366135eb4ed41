#pragma once
// The pill near the bottom of the canvas that lists the pen and touch gestures of the platform: a pencil
// icon and one line of text, cut with "…" when the canvas is narrower. It lets every pointer event
// through to the canvas below.

#include <QWidget>

#include "app/src/platform/target_platform.h"

class QvElidedLine;

namespace quorvel {

class GestureHint final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPaddingX = 18;
  static constexpr int kPaddingY = 8;

  explicit GestureHint(TargetPlatform platform = currentTargetPlatform(), QWidget* parent = nullptr);

  QString text() const;

  // The whole line in one pill; narrower, the line is cut.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QvElidedLine* line_ = nullptr;
  int textWidth_ = 0;
};

}  // namespace quorvel
