#pragma once
// The work area of the hit-box editor, top to bottom: the status row (the hovered cell, the active
// tool's hint), the canvas of the current frame with its marks, and the bar of Play, the strip's
// thumbnails and the button that copies the frame's hurt boxes to every frame.

#include <vector>

#include <QWidget>

#include "app/src/screens/hitbox_editor/hitbox_state.h"
#include "app/src/screens/hitbox_editor/hitbox_tile.h"

class QHBoxLayout;
class QvButton;
class QvElidedLine;
class QvPixelImage;

namespace quorvel {

class DocCanvas;

// A thumbnail of one strip frame: its picture fitted into 64 above "<frame + 1> · <n> hit".
class HitboxThumbTile : public HitboxTile {
  Q_OBJECT

 public:
  static constexpr int kWidth = 84;
  static constexpr int kHeight = 100;
  static constexpr int kPicture = 64;

  explicit HitboxThumbTile(QWidget* parent = nullptr);

  void setThumb(const HitboxThumb& thumb);
  QString caption() const;

 protected:
  void paintInside(QPainter& painter, const QRect& rect) const override;

 private:
  HitboxThumb thumb_;
  QvPixelImage* picture_ = nullptr;
};

class HitboxWork : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kCanvasFill = 0.8;
  static constexpr int kBarHeight = 132;
  static constexpr int kThumbGap = 10;
  static constexpr int kPadding = 16;
  // From this bar width the copy button spells out where the boxes go.
  static constexpr int kLongCopyLabelFrom = 640;
  static inline const QString kCopyLong = QStringLiteral("Chép hộp nhận đòn sang mọi khung");
  static inline const QString kCopyShort = QStringLiteral("Chép hộp nhận đòn");

  explicit HitboxWork(QWidget* parent = nullptr);

  void setState(const HitboxState& state);

  DocCanvas* canvas() const { return canvas_; }
  QvButton* playButton() const { return play_; }
  QvButton* copyButton() const { return copy_; }
  const std::vector<HitboxThumbTile*>& thumbs() const { return thumbs_; }
  QString positionText() const;
  QString hintText() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void syncCopyLabel();

  QvElidedLine* position_ = nullptr;
  QvElidedLine* hint_ = nullptr;
  DocCanvas* canvas_ = nullptr;
  QWidget* bar_ = nullptr;
  QvButton* play_ = nullptr;
  QWidget* strip_ = nullptr;
  QHBoxLayout* stripLayout_ = nullptr;
  std::vector<HitboxThumbTile*> thumbs_;
  QvButton* copy_ = nullptr;
};

}  // namespace quorvel
