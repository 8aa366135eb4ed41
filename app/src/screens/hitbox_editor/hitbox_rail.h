#pragma once
// The tool rail of the hit-box editor: one 72 × 64 button per tool, 8 apart, in a scrolling column 92
// wide. Each shows a small swatch in the tool's colour above its label; the active tool's button has an
// accent border and tint and is announced as selected.

#include <array>
#include <functional>

#include <QWidget>

#include "app/src/screens/hitbox_editor/hitbox_tool.h"
#include "app/src/screens/hitbox_editor/hitbox_tile.h"

namespace quorvel {

class HitboxToolButton : public HitboxTile {
  Q_OBJECT

 public:
  static constexpr int kWidth = 72;
  static constexpr int kHeight = 64;

  explicit HitboxToolButton(HitboxTool tool, QWidget* parent = nullptr);

  HitboxTool tool() const { return tool_; }

 protected:
  void paintInside(QPainter& painter, const QRect& rect) const override;

 private:
  HitboxTool tool_;
};

class HitboxRail : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 92;
  static constexpr int kGap = 8;

  explicit HitboxRail(QWidget* parent = nullptr);

  void setState(HitboxTool active, std::function<void(HitboxTool)> onTool);
  HitboxToolButton* button(HitboxTool tool) const { return buttons_[static_cast<std::size_t>(tool)]; }

 private:
  std::array<HitboxToolButton*, HitboxTools::kAll.size()> buttons_{};
};

}  // namespace quorvel
