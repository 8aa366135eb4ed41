/*
 * Builds one item per entry of kTools in the constructor; from then on sync only restyles them and
 * updates the label in the middle. sync also stores the controller, which a tap needs:
 * setToolAndClose sets the tool on it and then asks the menu to close.
 */
#include "app/src/editor/rings/tool_ring.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/rings/ring_item.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"

namespace quorvel {

// The active tool's label, in light monospaced text.
class ToolRing::Middle final : public QWidget {
 public:
  void setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
  }
  const QString& text() const { return text_; }

  QSize sizeHint() const override {
    const QFontMetrics metrics(style().font());
    // The width is capped at 140 pixels: a label of 150 gets 140 and is shortened with an ellipsis
    // when painted.
    return {std::min(140, metrics.horizontalAdvance(text_) + 8), metrics.height() + 4};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(style().font());
    painter.setPen(style().color());
    painter.drawText(rect(), Qt::AlignCenter, QFontMetrics(style().font()).elidedText(text_, Qt::ElideRight, width()));
  }

 private:
  // Measuring and painting both take this style, so the size hint is worked out with the font that
  // is drawn.
  static QvTextStyle style() { return QvType::mono12().withColor(QColor(QvColors::textStrong)); }

  QString text_;
};

ToolRing::ToolRing(std::function<void()> onClose, std::optional<QPointF> center, QWidget* parent)
    : RingMenu(std::move(onClose), center, parent) {
  setObjectName(QStringLiteral("tool-ring"));
  middleView_ = new Middle;
  setMiddle(middleView_);
  std::vector<QWidget*> items;
  for (EditorTool tool : kTools) {
    QPointer<ToolRing> self(this);
    auto* item = new RingItem([self, tool] {
      if (!self) return;
      self->setToolAndClose(tool);
    });
    item->setObjectName(QStringLiteral("ring-") + EditorTools::name(tool));
    item->setSemanticLabel(EditorTools::label(tool));
    items.push_back(item);
  }
  setItems(std::move(items));
  // Followed last, because sync indexes items() for each entry of kTools and writes to
  // middleView_; both have to exist by then.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

QString ToolRing::middleText() const { return middleView_->text(); }

void ToolRing::setToolAndClose(EditorTool tool) {
  // Null until the first sync and again once the controller is destroyed; the tap then only closes
  // the ring.
  if (controller_) controller_->setTool(tool);
  close();
}

void ToolRing::sync(EditorController& controller) {
  controller_ = &controller;
  const EditorTool active = controller.tool();
  middleView_->setText(EditorTools::label(active));
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    // Items were added in kTools order and are all RingItems, so i means the same tool in both
    // lists and the cast holds.
    auto* item = static_cast<RingItem*>(items()[i]);
    const bool on = kTools[i] == active;
    QColor tint(QvColors::accent);
    tint.setAlpha(36);
    item->setLook({on ? tint : QColor(QvColors::raised), on ? QColor(QvColors::accent) : QColor(QvColors::border),
                   on ? 2.0 : 1.0, EditorTools::icon(kTools[i]),
                   on ? QColor(QvColors::accent) : QColor(QvColors::textMuted)});
    item->setSelected(on);
  }
}

}  // namespace quorvel
