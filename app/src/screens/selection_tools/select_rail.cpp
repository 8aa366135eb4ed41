#include "app/src/screens/selection_tools/select_rail.h"

#include <QPainter>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr QSize kTile{56, 60};
constexpr int kActiveFillAlpha = 0x24;

}  // namespace

// A tool's tile: the letter and the label, on an accent tint while active.
class SelectRail::Tile : public QWidget {
 public:
  Tile(QvTapArea* area, const SelectToolInfo& info) : area_(area), info_(info) { setFixedSize(kTile); }
  QSize sizeHint() const override { return kTile; }
  void setActive(bool active) {
    active_ = active;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = Qt::transparent;
    if (active_) {
      fill = QColor::fromRgba(QvColors::accent);
      fill.setAlpha(kActiveFillAlpha);
    } else if (area_->interaction().hovered) {
      fill = QColor::fromRgba(QvColors::raised);
    }
    painter.setPen(active_ ? QPen(QColor::fromRgba(QvColors::accent), 1) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.setPen(QColor::fromRgba(active_ ? QvColors::accent : QvColors::textStrong));
    painter.setFont(QvType::titleSmall().font());
    painter.drawText(QRectF(0, 6, width(), 30), Qt::AlignCenter, info_.letter);
    painter.setPen(QColor::fromRgba(QvColors::textMuted));
    QFont small = QvType::caption().font();
    painter.setFont(small);
    painter.drawText(QRectF(0, 36, width(), 20), Qt::AlignCenter, info_.label);
  }

 private:
  QvTapArea* area_;
  SelectToolInfo info_;
  bool active_ = false;
};

SelectRail::SelectRail(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("select-rail"));
  setFixedWidth(kWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 12, 10, 12);
  column->setSpacing(8);
  for (const SelectToolInfo& info : SelectTools::all()) {
    auto* area = new QvTapArea;
    area->setMinSize(QSizeF(kTile));
    area->setObjectName(QStringLiteral("select-tool-") + info.letter.toLower());
    area->setSemanticLabel(info.label + QStringLiteral(" (") + info.letter + QStringLiteral(")"));
    auto* tile = new Tile(area, info);
    area->setContent(tile);
    connect(area, &QvTapArea::interactionChanged, tile, qOverload<>(&QWidget::update));
    column->addWidget(area, 0, Qt::AlignHCenter);
    tiles_.push_back(area);
  }
  column->addStretch();
}

void SelectRail::setState(SelectRailState state) {
  state_ = std::move(state);
  for (const SelectToolInfo& info : SelectTools::all()) {
    QvTapArea* area = tile(info.tool);
    const bool active = info.tool == state_.tool;
    area->setSelected(active);
    static_cast<Tile*>(area->content())->setActive(active);
    const auto onTool = state_.onTool;
    const SelectTool tool = info.tool;
    area->setOnTap(onTool ? std::function<void()>([onTool, tool] { onTool(tool); }) : nullptr);
  }
}

}  // namespace quorvel
