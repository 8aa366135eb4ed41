/*
 * Creates one tile per tool, all of one size measured from the labels, and afterwards only changes
 * their highlight and tap action. Each tile is a tap area, which handles the input, around a
 * painted face, which reads the hover state back from it. The tiles are stored in the order of
 * SelectTools::all() but looked up by the tool's enum value, so the two orders must agree.
 */
#include "app/src/screens/selection_tools/select_rail.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr QSize kTile{56, 60};  // the design's tile, widened where a label needs it
// 36 of 255, a tint of about 14 % that leaves the accent-coloured letter readable on top.
constexpr int kActiveFillAlpha = 0x24;
constexpr int kClear = QvTapArea::kTextClearOfRing;

// Used both for measuring and for drawing; the tile width fits the labels only while the two share
// one style.
QvTextStyle labelStyle() { return QvType::caption().withColor(QColor::fromRgba(QvColors::textMuted)); }

// The tiles' size: wide enough for the longest label clear of the focus ring on either side, within the
// rail.
QSize tileSize() {
  // Measured without a width limit, so that each label reports its full one-line length.
  double widest = 0;
  for (const SelectToolInfo& info : SelectTools::all()) {
    widest = std::max(widest, QvText::measure(info.label, labelStyle(), std::numeric_limits<double>::infinity(),
                                              QvTextOptions::oneLine()).width());
  }
  // Rounded up before the clearance is added on both sides, so that a fraction of a pixel does not
  // cut into the label.
  const int width = static_cast<int>(std::ceil(widest)) + 2 * kClear;
  // Held between the design's 56 px and the rail's 76 px: 40 becomes 56, 63 stays, 90 becomes 76.
  // The height does not vary.
  return {std::clamp(width, kTile.width(), SelectRail::kWidth), kTile.height()};
}

}  // namespace

// A tool's tile: the letter and the label, on an accent tint while active.
class SelectRail::Tile : public QWidget {
 public:
  Tile(QvTapArea* area, const SelectToolInfo& info, QSize size) : area_(area), info_(info) { setFixedSize(size); }
  // A plain widget without a layout has no size hint of its own, so the fixed size is reported to
  // whoever asks.
  QSize sizeHint() const override { return size(); }
  void setActive(bool active) {
    active_ = active;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = Qt::transparent;
    // The active look wins over hover, so the current tool does not change under the pointer.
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
    // The letter takes the band from y 6 to 36 and the label the one from 36 to 56, which leaves 4
    // px at the bottom of the 60 px tile. A change of the tile's height must move both.
    painter.drawText(QRectF(0, 6, width(), 30), Qt::AlignCenter, info_.letter);
    // Clear of the focus ring, which would otherwise run over the label's first and last letters.
    QvText::draw(painter, QRectF(kClear, 36, width() - 2 * kClear, 20), info_.label, labelStyle(),
                 QvTextOptions::oneLine(Qt::AlignCenter));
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
  // The tiles stand centred in the rail's width.
  column->setContentsMargins(0, 12, 0, 12);
  column->setSpacing(8);
  const QSize tile = tileSize();
  for (const SelectToolInfo& info : SelectTools::all()) {
    auto* area = new QvTapArea;
    area->setMinSize(QSizeF(tile));
    // The object name uses the letter in lower case: a tool with the letter M is named
    // select-tool-m.
    area->setObjectName(QStringLiteral("select-tool-") + info.letter.toLower());
    area->setSemanticLabel(info.label + QStringLiteral(" (") + info.letter + QStringLiteral(")"));
    auto* face = new Tile(area, info, tile);
    area->setContent(face);
    // The face paints the hover state but does not receive its changes itself.
    connect(area, &QvTapArea::interactionChanged, face, qOverload<>(&QWidget::update));
    column->addWidget(area, 0, Qt::AlignHCenter);
    tiles_.push_back(area);
  }
  column->addStretch();
}

// Goes through all tools, not only the old and the new one, so exactly the tile of the state's
// tool ends up active.
void SelectRail::setState(SelectRailState state) {
  state_ = std::move(state);
  for (const SelectToolInfo& info : SelectTools::all()) {
    QvTapArea* area = tile(info.tool);
    const bool active = info.tool == state_.tool;
    area->setSelected(active);
    // The cast relies on the constructor having given every area a Tile as its content; another
    // kind of content would make it invalid.
    static_cast<Tile*>(area->content())->setActive(active);
    // Copied into the handler together with the tool, so that a tap does not read state_. Without
    // a callback the tile gets no tap action.
    const auto onTool = state_.onTool;
    const SelectTool tool = info.tool;
    area->setOnTap(onTool ? std::function<void()>([onTool, tool] { onTool(tool); }) : nullptr);
  }
}

}  // namespace quorvel
