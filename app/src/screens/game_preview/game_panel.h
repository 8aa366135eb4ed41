#pragma once
// The game preview's side panel as a view: the pixel zoom, the visible area it gives, the run speed and
// jump height sliders, the four switches (collision box, slow motion, tile grid, parallax) and the card
// naming the data the preview uses. Stateless: it shows the State it is given.

#include <functional>

#include <QString>
#include <QWidget>

class QvSegmented;
class QvSlider;
class QvStyledText;

namespace quorvel {

class SwitchRow;

class GamePanel : public QWidget {
  Q_OBJECT

 public:
  struct State {
    int zoom = 3;
    QString visibleArea;
    int speed = 14;
    int jump = 4;
    bool showHitbox = false;
    bool slow = false;
    bool grid = false;
    bool parallax = true;
    std::function<void(int)> onZoom;
    std::function<void(int)> onSpeed;
    std::function<void(int)> onJump;
    std::function<void(bool)> onShowHitbox;
    std::function<void(bool)> onSlow;
    std::function<void(bool)> onGrid;
    std::function<void(bool)> onParallax;
  };

  explicit GamePanel(QWidget* parent = nullptr);

  void setState(State state);

  QvSegmented* zoomControl() const { return zoom_; }
  QvStyledText* visibleArea() const { return visibleArea_; }
  QvSlider* speedSlider() const { return speed_; }
  QvSlider* jumpSlider() const { return jump_; }
  SwitchRow* hitboxSwitch() const { return hitbox_; }
  SwitchRow* slowSwitch() const { return slow_; }
  SwitchRow* gridSwitch() const { return grid_; }
  SwitchRow* parallaxSwitch() const { return parallax_; }

 private:
  State state_;
  QvSegmented* zoom_ = nullptr;
  QvStyledText* visibleArea_ = nullptr;
  QvSlider* speed_ = nullptr;
  QvSlider* jump_ = nullptr;
  SwitchRow* hitbox_ = nullptr;
  SwitchRow* slow_ = nullptr;
  SwitchRow* grid_ = nullptr;
  SwitchRow* parallax_ = nullptr;
};

}  // namespace quorvel
