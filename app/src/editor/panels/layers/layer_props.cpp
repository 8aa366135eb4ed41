/*
 * Builds the properties dialog of one node and writes its changes back through the controller.
 * Label and blend taps go straight to the controller, and sync then brings the new state back into
 * the swatches and chips. The opacity takes a slower path: slide stores the value and restarts a
 * timer, and the timeout or flush writes it. Closing flushes first and removes the overlay second,
 * and the destructor flushes once more for a body that goes away by another path.
 */
#include "app/src/editor/panels/layers/layer_props.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_builder.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/common/window_overlay.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_rows.h"
#include "core/src/model/document.h"
#include "core/src/model/layer_label_color.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kMaxWidth = 420;
constexpr int kWindowMargin = 16;
constexpr int kPadding = 22;  // the dialog box's padding
// The order matters beyond the look: sync pairs labels_[i] with kLabels[i], and the constructor
// fills labels_ in this order.
constexpr LayerLabel kLabels[] = {LayerLabel::none,  LayerLabel::red,  LayerLabel::orange, LayerLabel::yellow,
                                  LayerLabel::green, LayerLabel::blue, LayerLabel::purple, LayerLabel::gray};
// Paired by index with blends_ in the same way.
constexpr LayerBlend kBlends[] = {LayerBlend::normal, LayerBlend::multiply, LayerBlend::screen, LayerBlend::add};

// The length is passed along with the data, so the name needs no terminating zero.
QString nameOf(LayerLabel label) { return QString::fromUtf8(layerLabelName(label).data(), static_cast<int>(layerLabelName(label).size())); }
QString nameOf(LayerBlend blend) { return QString::fromUtf8(layerBlendName(blend).data(), static_cast<int>(layerBlendName(blend).size())); }

// A 32 × 32 square in the label's colour (none: the raised fill with a cross), outlined bright while
// it is the node's label.
class LabelSwatch final : public QWidget {
 public:
  // The swatch keeps no selected state of its own. It reads the area's state at each paint, so
  // whoever changes that state must also repaint the swatch, as sync does.
  LabelSwatch(LayerLabel label, QvTapArea* area) : label_(label), area_(area) { setFixedSize(32, 32); }
  QSize sizeHint() const override { return {32, 32}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = area_->selected().value_or(false);
    const QColor fill = label_ == LayerLabel::none ? QColor(QvColors::raised) : QColor::fromRgba(layerLabelColor(label_));
    const double line = selected ? 2 : 1;
    painter.setPen(QPen(QColor(selected ? QvColors::textStrong : QvColors::border), line));
    painter.setBrush(fill);
    // The pen is centred on the outline, so the box is inset by half its width: 1 pixel for the
    // selected line of 2, and 0.5 for the line of 1. The stroke then stays inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), 8, 8);
    if (label_ == LayerLabel::none) {
      // Centres the 14-pixel cross: (32 - 14) / 2 leaves 9 pixels on each side.
      painter.translate((width() - 14) / 2.0, (height() - 14) / 2.0);
      QvIconPainter(QvIcons::close(), QColor(QvColors::textMuted), QvIcons::close()->strokeWidth()).paint(painter, {14, 14});
    }
  }

 private:
  LayerLabel label_;
  QvTapArea* area_;
};

QHBoxLayout* wrapRow() {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  return row;
}

}  // namespace

LayerPropsBody::LayerPropsBody(LayerNodePtr node, double opacity, std::function<void()> close, QWidget* parent)
    : QWidget(parent), node_(std::move(node)), opacity_(opacity), close_(std::move(close)) {
  setObjectName(QStringLiteral("layer-props"));
  debounce_.setSingleShot(true);
  debounce_.setInterval(kDebounceMs);
  // The controller can go, or the node can leave the document, during the wait, so both are
  // checked when the timer fires and not when the slider moves.
  connect(&debounce_, &QTimer::timeout, this, [this] {
    if (controller_ && !controller_->isDisposed() && controller_->document().containsNode(node_)) {
      controller_->setOpacity(node_, opacity_);
    }
  });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  title_ = new QvStyledText(QString(), QvType::titleSmall());
  title_->setObjectName(QStringLiteral("layer-props-title"));
  title_->setHeading(true);
  column->addWidget(title_);
  column->addSpacing(16);
  column->addWidget(new QvSectionLabel(QStringLiteral("Màu nhãn")));
  column->addSpacing(8);
  // The swatches wrap at the dialog's width: as many 44-pixel boxes as fit, 6 apart.
  auto* labelRows = new QGridLayout;
  labelRows->setContentsMargins(0, 0, 0, 0);
  labelRows->setSpacing(6);
  // The added 6 makes up for the last box having no gap after it: (420 - 44 + 6) / 50 gives 7
  // columns. Seven boxes and six gaps take 344 of the 376 pixels, and an eighth would need 394.
  // The eight labels therefore fill one row of seven and start a second.
  constexpr int kLabelColumns = (kMaxWidth - 2 * kPadding + 6) / (44 + 6);
  int at = 0;
  for (LayerLabel label : kLabels) {
    auto* area = new QvTapArea;
    area->setObjectName(QStringLiteral("label-") + nameOf(label));
    area->setSemanticLabel(QStringLiteral("Màu nhãn ") + nameOf(label));
    area->setBorderRadius(8);
    area->setContent(new LabelSwatch(label, area));
    area->setFixedSize(44, 44);  // the whole hit box, so the row never squeezes the swatch
    area->setOnTap(scopeAction(area, [this, label](EditorScope& scope) { scope.controller().setLabel(node_, label); }));
    labels_.push_back(area);
    labelRows->addWidget(area, at / kLabelColumns, at % kLabelColumns);
    ++at;
  }
  // The empty column after the last one takes the spare width, so the swatches stay packed to the
  // left.
  labelRows->setColumnStretch(kLabelColumns, 1);
  column->addLayout(labelRows);
  column->addSpacing(16);
  column->addWidget(new QvSectionLabel(QStringLiteral("Chế độ hoà trộn")));
  column->addSpacing(8);
  auto* blendRow = wrapRow();
  for (LayerBlend blend : kBlends) {
    auto* chip = new ToggleChip(blendLabel(blend), false, nullptr, nullptr, 40, false);
    chip->setObjectName(QStringLiteral("blend-") + nameOf(blend));
    chip->setOnTap(scopeAction(chip, [this, blend](EditorScope& scope) { scope.controller().setBlend(node_, blend); }));
    blends_.push_back(chip);
    blendRow->addWidget(chip);
  }
  blendRow->addStretch(1);
  column->addLayout(blendRow);
  column->addSpacing(16);
  // The slider works in percent and opacity_ in 0 to 1, so 0.35 is shown as 35%. The value text is
  // rounded, not cut.
  slider_ = new QvSlider(QStringLiteral("Độ mờ"), opacity_ * 100, 0, 100, 100,
                         [](double v) { return QString::number(std::lround(v)) + QLatin1Char('%'); });
  slider_->setObjectName(QStringLiteral("layer-opacity"));
  slider_->setOnChanged([this](double percent) { slide(percent); });
  column->addWidget(slider_);
  column->addSpacing(18);
  auto* done = new QvButton(QStringLiteral("Xong"), QvButtonVariant::primary, QvButtonSize::regular);
  done->setObjectName(QStringLiteral("layer-props-done"));
  done->setOnPressed([this] {
    callCopy(close_);
  });
  column->addWidget(done, 0, Qt::AlignRight);
  // sync writes to the title, the swatches and the chips, so the following starts only after they
  // all exist.
  follower_ = followScope(this, [this](EditorController& controller) { sync(controller); });
}

LayerPropsBody::~LayerPropsBody() {
  // The body stops following first, so the last write does not come back into a body going away.
  delete follower_;
  // After a close through the dialog's own callback the timer has already been stopped, and this
  // call returns at once.
  flush();
}

void LayerPropsBody::flush() {
  if (!debounce_.isActive()) return;
  // Stopping the timer before the write means that a value is applied once, by the timeout or by
  // flush, and that a second flush finds nothing pending.
  debounce_.stop();
  if (!controller_ || controller_->isDisposed() || !controller_->document().containsNode(node_)) return;
  // flush also runs from the destructor, where an escaping exception would end the program. The
  // error becomes a notice instead.
  try {
    controller_->setOpacity(node_, opacity_);
  } catch (const std::exception& error) {
    controller_->showNotice(QString::fromUtf8(error.what()));
  }
}

void LayerPropsBody::sync(EditorController& controller) {
  // Kept as a guarded pointer for the timer and flush, which run outside any sync.
  controller_ = &controller;
  // The title is written on each sync, so a rename shows here. The slider is left alone: it holds
  // the user's value, which may be ahead of the node's opacity while the timer runs.
  title_->setText(QStringLiteral("Thuộc tính · ") + QString::fromStdString(node_->name));
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    labels_[i]->setSelected(node_->label == kLabels[i]);
    // The selected state belongs to the area, but the swatch inside draws the outline, so it is
    // repainted explicitly.
    labels_[i]->content()->update();
  }
  for (std::size_t i = 0; i < blends_.size(); ++i) blends_[i]->setOn(node_->blend == kBlends[i]);
}

// Each move restarts the 250 ms wait. Moves at 0, 100 and 200 ms lead to a single write at 450 ms,
// with the last value.
void LayerPropsBody::slide(double percent) {
  opacity_ = percent / 100;
  slider_->setValue(percent);
  debounce_.start();
}

// Returns null, and opens nothing, without a context or a node, or when the node is not in the
// document.
LayerPropsBody* showLayerProps(QWidget* context, EditorController& controller, const LayerNodePtr& node) {
  if (!context || !node || !controller.document().containsNode(node)) return nullptr;
  const EditorScope& scope = EditorScope::of(context);
  // The close callback is needed to build the body, before the body and the overlay exist. It
  // therefore captures shared holders that are filled in further down. The guarded pointers inside
  // become null when their widgets are destroyed, so a late close does not touch a deleted body.
  auto overlay = std::make_shared<QPointer<WindowOverlay>>();
  auto body = std::make_shared<QPointer<LayerPropsBody>>();
  // Closing applies a pending opacity at once, before the dialog goes.
  auto close = [overlay, body] {
    if (*body) (*body)->flush();
    closeOverlay(*overlay);
  };
  // The dialog lives outside the editor's widget tree: it carries a scope of its own with the same members.
  *body = new LayerPropsBody(node, node->opacity, close);
  auto* box = new QWidget;
  fillWithDialogBox(box, *body);
  auto* content = new EditorScope(scope.members(), box);
  // At most 420 pixels, and 16 clear on each side in a narrow window: a window 360 wide gives 328.
  const int width = std::min(kMaxWidth, context->window()->width() - 2 * kWindowMargin);
  content->setMinimumWidth(width);
  // The height is asked of the box only after its layout has been activated, and for the width
  // just chosen, since wrapped content can grow taller as it gets narrower.
  box->layout()->activate();
  content->setMinimumHeight(box->hasHeightForWidth() ? box->heightForWidth(width) : box->sizeHint().height());
  *overlay = new WindowOverlay(context, content, kMaxWidth);
  (*overlay)->setOnOutsideTap(close);
  return *body;
}

}  // namespace quorvel
