#pragma once
// The game preview's workspace as a view: the game screen in a dark device frame, centred, with the hint
// below it, the whole scrolling vertically. The game screen stacks the painted level (shifted while it
// shakes), the event line, the coin and fall counter, the frame rate, the touch pads and, once won, the
// veil with the win text and "Chơi lại". The stage holds the keyboard focus of the game: it turns presses
// and releases of the game keys into pad changes (key repeats ignored, R on press only) and passes every
// other key on. Stateless between frames: it shows the State it is given.

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/screens/game_preview/game_painter.h"
#include "app/src/screens/game_preview/game_run.h"
#include "core/src/model/pixel_buffer.h"
#include "design/src/widgets/qv_tap_area.h"

class QvButton;
class QvStyledText;
class QLabel;

namespace quorvel {

// A round touch pad: down on a pointer press, up on its release or cancel; to assistive technology a
// button whose activation presses and releases at once. It never takes the focus from the stage.
class GameTouchPad : public QvTapArea {
  Q_OBJECT

 public:
  GameTouchPad(const QString& glyph, const QString& label, int size, QColor color, QWidget* parent = nullptr);

  void setOnChange(std::function<void(bool down)> onChange) { onChange_ = std::move(onChange); }
  bool isDown() const { return down_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void change(bool down);

  QString glyph_;
  QColor color_;
  std::function<void(bool)> onChange_;
  bool down_ = false;
};

class GameStage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWideFrameExtra = 80;
  static constexpr int kNarrowFrameExtra = 48;
  static constexpr int kFrameExtraHeight = 60;
  static constexpr int kHintGap = 14;
  static inline const QString kHint = QStringLiteral(
      "Giữ ◀ ▶ để chạy, chạm A để nhảy — giữ lâu nhảy cao hơn. Rơi xuống nước hoặc chạm gai sẽ quay lại điểm "
      "xuất phát.");

  struct State {
    GamePainter::Frame frame;
    PixelBufferPtr sprite;               // keeps frame.sprite alive while it is shown
    int shift = 0;                       // the level's horizontal shake, in screen pixels
    std::optional<QString> eventLine;    // none: hidden
    QString hud;                         // "● 3/9  × 1"
    QString fps;                         // "60 fps"
    QString canvasLabel;                 // what assistive technology reads for the level
    std::optional<QString> winText;      // none: not won
    std::function<void(GamePad, bool)> onPad;
    std::function<void()> onRestart;
    // The keys of the stage; true when the key was the game's.
    std::function<bool(int key, bool down, bool repeat)> onKey;
  };

  explicit GameStage(QWidget* parent = nullptr);

  // Told the stage's width whenever it changes.
  void setOnWidth(std::function<void(int)> onWidth) { onWidth_ = std::move(onWidth); }
  void setState(State state);
  const State& state() const { return state_; }

  QWidget* gameScreen() const { return screen_; }
  QWidget* canvas() const { return canvas_; }
  GameTouchPad* pad(GamePad pad) const;

  // The game screen's size for a frame: whole level pixels only.
  static QSize screenSize(const GamePainter::Frame& frame);
  // The device frame around a screen, for the width a the stage offers.
  static QSize deviceSize(QSize screen, int offered);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Canvas;
  class Device;
  class Screen;

  void key(QKeyEvent* event, bool down);
  void place();

  State state_;
  std::function<void(int)> onWidth_;
  QWidget* device_ = nullptr;
  QWidget* screen_ = nullptr;
  QWidget* canvas_ = nullptr;
  QvStyledText* eventLine_ = nullptr;
  QvStyledText* hud_ = nullptr;
  QvStyledText* fps_ = nullptr;
  GameTouchPad* left_ = nullptr;
  GameTouchPad* right_ = nullptr;
  GameTouchPad* jump_ = nullptr;
  QWidget* veil_ = nullptr;
  QvStyledText* winText_ = nullptr;
  QvButton* winRestart_ = nullptr;
  QWidget* column_ = nullptr;
  int offered_ = 0;
};

}  // namespace quorvel
