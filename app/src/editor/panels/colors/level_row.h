#pragma once
// The levels of the primary colour's ramp under the heading "Bậc sáng của màu đang chọn", with where the
// primary stands ("level-info"). With a ramp: one cell per level ("level-<index>", the primary's cell
// outlined), a tap making that level primary, and the captions from deep shadow to highlight. Without
// one: the button that makes a 7-step ramp for the primary ("make-ramp"), unless the primary is the
// outline colour every ramp starts with. The controller's swatch note, when set, ends the row
// ("color-note").

#include <QWidget>

class QvStyledText;
class QvTapArea;

namespace quorvel {

class EditorController;
class RampStrip;

class LevelRow final : public QWidget {
  Q_OBJECT

 public:
  // Follows the nearest editor scope (followScope).
  explicit LevelRow(QWidget* parent = nullptr);

  QvStyledText* info() const { return info_; }
  RampStrip* levels() const { return levels_; }
  QWidget* levelBlock() const { return levelBlock_; }
  QvTapArea* makeRamp() const { return makeRamp_; }
  QvStyledText* note() const { return note_; }

 private:
  void sync(EditorController& controller);

  QvStyledText* info_ = nullptr;
  QWidget* levelBlock_ = nullptr;
  RampStrip* levels_ = nullptr;
  QvTapArea* makeRamp_ = nullptr;
  QWidget* noteBlock_ = nullptr;
  QvStyledText* note_ = nullptr;
};

}  // namespace quorvel
