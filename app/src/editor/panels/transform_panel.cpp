/*
 * Builds a row of tap areas from the kButtons table, one per entry, each with a painted face as
 * its content. The area handles input and the spoken label, while the face only draws, reading the
 * area's interaction state as it paints. A tap goes through scopeAction to the scope's controller,
 * which is told to transform the layer. The panel itself keeps no state after construction.
 */
#include "app/src/editor/panels/transform_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_string.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr double kRadius = 8;
constexpr double kIconSize = 18;
constexpr double kIconGap = 4;
constexpr int kLabelSize = 11;
constexpr int kHeadingGap = 10;

// The icon is a function pointer, so the table can be constexpr and the icon is fetched only when
// the panel is built. The name becomes part of the object name, so changing it changes the key
// that keyOf returns.
struct TransformButton {
  LayerTransform transform;
  const char* name;
  const QvIconDataPtr& (*icon)();
};

constexpr TransformButton kButtons[] = {
    {LayerTransform::flipHorizontal, "flipHorizontal", &QvIcons::flipH},
    {LayerTransform::flipVertical, "flipVertical", &QvIcons::flipV},
    {LayerTransform::rotate90, "rotate90", &QvIcons::rotate},
    {LayerTransform::outline, "outline", &QvIcons::outline},
};

const QvTextStyle& labelStyle() {
  static const QvTextStyle style = QvType::caption().withSize(kLabelSize).withHeight(1.1);
  return style;
}

QString labelOf(LayerTransform transform) { return qvString(layerTransformLabel(transform)); }

// The icon over the label in a bordered box that lightens under the pointer.
class ButtonFace final : public QWidget {
 public:
  // The area is borrowed, not owned, and has to live as long as the face, which reads it at each
  // paint.
  ButtonFace(QvTapArea* area, const QvIconDataPtr& icon, QString label)
      : area_(area), icon_(icon), label_(std::move(label)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(TransformPanel::kButtonHeight);
  }

  QSize sizeHint() const override { return {44, TransformPanel::kButtonHeight}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor fill = qvStateColor(QColor(QvColors::raised), area_->interaction());
    QvPainting::roundedBox(painter, rect(), kRadius, fill, QColor(QvColors::border));
    const double textHeight = labelStyle().lineHeightPx();
    // Icon, gap and label are centred as one block: with a height of 56 and a text height of 12,
    // the top is (56 - 18 - 4 - 12) / 2 = 11.
    const double top = (height() - kIconSize - kIconGap - textHeight) / 2;
    // Saving and restoring keeps the icon's shift away from the label, whose rectangle is in
    // widget coordinates. The division is in doubles, so a width of 61 puts the icon at 21.5.
    painter.save();
    painter.translate((width() - kIconSize) / 2, top);
    QvIconPainter(icon_, QColor(QvColors::text), icon_->strokeWidth()).paint(painter, {kIconSize, kIconSize});
    painter.restore();
    QvText::draw(painter, QRectF(2, top + kIconSize + kIconGap, width() - 4, textHeight), label_, labelStyle(),
                 QColor(QvColors::textMuted), QvTextOptions::oneLine(Qt::AlignHCenter));
  }

 private:
  QvTapArea* area_;
  QvIconDataPtr icon_;
  QString label_;
};

}  // namespace

// Searches the table: rotate90 gives layer-fx-rotate90, and a transform without an entry gives an
// empty string.
QString TransformPanel::keyOf(LayerTransform transform) {
  for (const TransformButton& button : kButtons) {
    if (button.transform == transform) return QStringLiteral("layer-fx-") + QLatin1String(button.name);
  }
  return {};
}

TransformPanel::TransformPanel(QMargins insets, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(insets);
  column->setSpacing(kHeadingGap);
  column->addWidget(new QvSectionLabel(QStringLiteral("Biến đổi lớp đang chọn"), this));

  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kButtonGap);
  for (const TransformButton& button : kButtons) {
    auto* area = new QvTapArea(this);
    area->setObjectName(keyOf(button.transform));
    area->setBorderRadius(kRadius);
    area->setMinSize({44, 44});
    // The outline is drawn in the current colour, which its spoken label says.
    area->setSemanticLabel(button.transform == LayerTransform::outline ? QStringLiteral("Thêm viền bằng màu đang chọn")
                                                                       : labelOf(button.transform));
    // Ignored drops the width hint, so with equal stretch the buttons share the row evenly however
    // long their labels are.
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* face = new ButtonFace(area, button.icon(), labelOf(button.transform));
    area->setContent(face);
    // The face has no pointer state of its own, so this signal brings about its repaint; with the
    // face as context, the connection ends when the face is destroyed.
    connect(area, &QvTapArea::interactionChanged, face, [face] { face->update(); });
    // Copied out of the table entry so that the handler holds the value itself. The controller is
    // asked for at the tap, not while the panel is being built.
    const LayerTransform transform = button.transform;
    area->setOnTap(scopeAction(this, [transform](EditorScope& scope) { scope.controller().transformLayer(transform); }));
    row->addWidget(area, 1);
  }
  column->addLayout(row);
}

}  // namespace quorvel
