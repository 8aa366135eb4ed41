#pragma once
// The controls of the platformer editor's two columns. The left ones choose the tile kind (eleven options
// with their animated pictures), the tool and the four view switches; the right ones show the chosen kind
// enlarged with its properties, the jump note, the way to the game preview and what the export writes.
// Each set makes its widgets once, for the tile frame to hold in its columns, and shows the State it is
// given in them.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

class QWidget;

#include "app/src/screens/tile_platform/platform_tool.h"
#include "core/src/game/platformer/platform_tiles.h"

class QvPixelImage;
class QvSectionLabel;
class QvSegmented;
class QvStyledText;

namespace quorvel {

class PlatformProps;
class SwitchRow;
class TileOption;

class PlatformLeftControls {
 public:
  struct State {
    PlatformTileKind kind = PlatformTileKind::grass;
    PlatformTool tool = PlatformTool::brush;
    int phase = 0;  // of the animated kinds
    bool collision = false;
    bool arcs = true;
    bool animate = true;
    bool grid = false;
    std::function<void(PlatformTileKind)> onKind;
    std::function<void(PlatformTool)> onTool;
    std::function<void(bool)> onCollision;
    std::function<void(bool)> onArcs;
    std::function<void(bool)> onAnimate;
    std::function<void(bool)> onGrid;
  };

  PlatformLeftControls();
  PlatformLeftControls(const PlatformLeftControls&) = delete;
  PlatformLeftControls& operator=(const PlatformLeftControls&) = delete;

  // In order; the frame takes ownership of them.
  const std::vector<QWidget*>& widgets() const { return widgets_; }
  void setState(State state);

  // The palette's tile picture of a kind, as shown now.
  QvPixelImage* kindIcon(PlatformTileKind kind) const { return kindIcons_.at(static_cast<std::size_t>(kind)); }

 private:
  std::vector<QWidget*> widgets_;
  std::vector<TileOption*> kindOptions_;
  std::vector<QvPixelImage*> kindIcons_;
  std::vector<QvStyledText*> kindLabels_;
  QvSegmented* tools_ = nullptr;
  std::vector<SwitchRow*> switches_;
  std::optional<int> phaseShown_;
};

class PlatformRightControls {
 public:
  struct State {
    PlatformTileKind kind = PlatformTileKind::grass;
    int phase = 0;
    QStringList props;  // collision, animation, auto-join, use
    QString jumpNote;
    std::function<void()> onPlay;
    std::function<void()> onSpriteSheet;
  };

  PlatformRightControls();
  PlatformRightControls(const PlatformRightControls&) = delete;
  PlatformRightControls& operator=(const PlatformRightControls&) = delete;

  // In order; the frame takes ownership of them.
  const std::vector<QWidget*>& widgets() const { return widgets_; }
  void setState(State state);

  QvPixelImage* sample() const { return sample_; }
  PlatformProps* props() const { return props_; }

 private:
  std::vector<QWidget*> widgets_;
  QvSectionLabel* sampleTitle_ = nullptr;
  QvPixelImage* sample_ = nullptr;
  PlatformProps* props_ = nullptr;
  QvStyledText* jumpNote_ = nullptr;
  std::function<void()> onPlay_;
  std::function<void()> onSpriteSheet_;
  std::optional<std::pair<PlatformTileKind, int>> sampleOf_;
};

}  // namespace quorvel
