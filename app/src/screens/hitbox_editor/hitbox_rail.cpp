/*
 * Builds the column of tool buttons and keeps it in step with the active tool. The rail creates
 * one button per tool and stores it under the tool's numeric value, which is how it is found again
 * later. It does not remember the active tool: setState marks the matching button as on and gives
 * each one a tap callback that reports its own tool, so a tap shows only once the owner passes the
 * new tool back.
 */
#include "app/src/screens/hitbox_editor/hitbox_rail.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {

namespace {

constexpr QSizeF kSwatch(24, 18);
constexpr double kSwatchTop = 12;
constexpr double kAnchorSwatchRadius = 9;
constexpr double kSwatchRadius = 3;
constexpr int kActiveSwatchAlpha = 77;  // 30 %
constexpr int kSwatchAlpha = 46;        // 18 %
constexpr int kLabelSize = 11;

// Part of the button's object name: the hit tool's button is "hitbox-tool-hit". The empty result
// is for a value outside the enumeration.
const char* keyOf(HitboxTool tool) {
  switch (tool) {
    case HitboxTool::hit: return "hit";
    case HitboxTool::hurt: return "hurt";
    case HitboxTool::pivot: return "pivot";
    case HitboxTool::anchor: return "anchor";
    case HitboxTool::erase: return "erase";
  }
  return "";
}

}  // namespace

HitboxToolButton::HitboxToolButton(HitboxTool tool, QWidget* parent)
    : HitboxTile(QSize(kWidth, kHeight), parent), tool_(tool) {
  setObjectName(QStringLiteral("hitbox-tool-") + QLatin1String(keyOf(tool)));
  setSemanticLabel(HitboxTools::label(tool));
}

// In a 72 × 64 tile the swatch starts at x = (72 − 24) / 2 = 24 and ends at y = 30; the label runs
// from 36 to 60, leaving 4 below. The anchor's radius is half the swatch height, which rounds its
// ends fully.
void HitboxToolButton::paintInside(QPainter& painter, const QRect& rect) const {
  const bool active = isOn();
  const QColor colour = HitboxTools::colour(tool_);
  QColor swatchFill = colour;
  swatchFill.setAlpha(active ? kActiveSwatchAlpha : kSwatchAlpha);
  const QRectF swatch(QPointF((rect.width() - kSwatch.width()) / 2, kSwatchTop), kSwatch);
  const double radius = tool_ == HitboxTool::anchor ? kAnchorSwatchRadius : kSwatchRadius;
  painter.setPen(QPen(colour, 1.5));
  painter.setBrush(swatchFill);
  painter.drawRoundedRect(swatch, radius, radius);

  const QRectF text(2, swatch.bottom() + 6, rect.width() - 4, rect.height() - swatch.bottom() - 10);
  QvText::draw(painter, text, HitboxTools::label(tool_), QvType::caption().withSize(kLabelSize),
               QColor(active ? QvColors::accent : QvColors::text), QvTextOptions::oneLine(Qt::AlignHCenter));
}

HitboxRail::HitboxRail(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("hitbox-rail"));
  setFixedWidth(kWidth);
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, kGap * 2, 0, kGap * 2);
  layout->setSpacing(kGap);
  for (HitboxTool tool : HitboxTools::kAll) {
    auto* button = new HitboxToolButton(tool);
    // The values of the tools must run from 0 without gaps, or an index would leave the array or a
    // slot would stay null, and setState uses every slot.
    buttons_[static_cast<std::size_t>(tool)] = button;
    layout->addWidget(button, 0, Qt::AlignHCenter);
  }
  layout->addStretch(1);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(quietScroll(column, Qt::Vertical));
}

void HitboxRail::setState(HitboxTool active, std::function<void(HitboxTool)> onTool) {
  for (HitboxToolButton* button : buttons_) {
    const HitboxTool tool = button->tool();
    button->setOn(tool == active);
    // The callback and the tool are captured by value, as the tap comes later. An empty onTool
    // clears the earlier callback instead of wrapping a function that cannot be called.
    if (onTool) button->setOnTap([onTool, tool] { onTool(tool); });
    else button->setOnTap({});
  }
}

}  // namespace quorvel
