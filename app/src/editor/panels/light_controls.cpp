/*
 * Builds the five controls of the light settings as children of one hand-laid row, puts that row
 * in a sideways scroll strip and ties the controls to the controller. Input goes out through
 * callbacks that call the controller; state comes back when the scope's callback runs sync(),
 * which copies the document's light settings into the controls. Both directions test controller_,
 * which is null until the scope delivers a controller and again once that controller is destroyed.
 */
#include "app/src/editor/panels/light_controls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/lighting.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_string.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

// With this padding the five controls and their 8-pixel gaps take exactly the 800 pixels of the one-row
// width, so the strip starts to scroll where the row stops stretching.
constexpr double kActionPadding = 9.5;
// Shared by the painted box and the tap area, so both have the same corners.
constexpr double kActionRadius = 10;

// A function-local static, so the style is built on first use and not during program start.
const QvTextStyle& captionStyle() {
  static const QvTextStyle style = QvType::caption().withSize(12).withColor(QColor(QvColors::textMuted));
  return style;
}

const QvTextStyle& actionStyle() {
  static const QvTextStyle style = QvType::caption().withWeight(600);
  return style;
}

// One string serves the measured width, the painted text and the semantic label, so a new wording
// changes all three together.
const QString& actionLabel() {
  static const QString label = QStringLiteral("Đổ sáng cả khung");
  return label;
}

// The unlimited width keeps the text on one line, and rounding up keeps the last fraction of a
// pixel: 91.2 gives 92.
int textWidth(const QString& text, const QvTextStyle& style) {
  return static_cast<int>(std::ceil(QvText::measure(text, style, std::numeric_limits<double>::infinity(),
                                                    QvTextOptions::oneLine())
                                        .width()));
}

// The face of the action: accent text on a translucent accent box that grows stronger under the pointer.
class ActionFace final : public QWidget {
 public:
  // The face does not own the area and reads it at each paint, so the area must live as long as
  // the face is painted.
  explicit ActionFace(QvTapArea* area) : area_(area) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
  }

  // The width follows the measured label: a text of 100 pixels gives 100 + 2 * 9.5 = 119.
  QSize sizeHint() const override {
    return {static_cast<int>(std::ceil(textWidth(actionLabel(), actionStyle()) + 2 * kActionPadding)),
            LightControls::kControlHeight};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QvInteraction state = area_->interaction();
    // Pressed is tested first because a pressed pointer usually hovers too; in the other order the
    // stronger press fill would not show.
    const int fillAlpha = state.pressed ? 0x40 : state.hovered ? 0x33 : QvColors::accentTintAlpha;
    QvPainting::roundedBox(painter, rect(), kActionRadius, QvColors::withAlpha(QvColors::accent, fillAlpha),
                           QvColors::withAlpha(QvColors::accent, QvColors::accentSelectionAlpha));
    QvText::draw(painter, QRectF(rect()), actionLabel(), actionStyle(), QColor(QvColors::accent),
                 QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
  }

 private:
  QvTapArea* area_;
};

std::vector<QvSegment> directionSegments() {
  std::vector<QvSegment> segments;
  for (LightDir dir : kLightDirs) {
    // The value is the enum's number, and the handler in the constructor uses it as an index into
    // kLightDirs. Each direction's number must therefore equal its position in that array.
    segments.push_back({QVariant(static_cast<int>(dir)), qvString(arrow(dir)),
                        QStringLiteral("Nguồn sáng ") + qvString(label(dir))});
  }
  return segments;
}

// A control of fixed size keeps it; the others take their size hint.
QSize sizeOf(const QWidget* control) {
  // Equal minimum and maximum sizes are what setFixedSize() leaves behind, so this test recognises
  // a fixed control without a separate flag.
  return control->minimumSize() == control->maximumSize() ? control->minimumSize()
                                                          : control->sizeHint().expandedTo(control->minimumSize());
}

// The one row of the five controls, centred vertically, never narrower than they are with their gaps: the
// first four from the left, the action at the right end, the space before it stretching.
class LightRow final : public QWidget {
 public:
  // The minimum width is worked out once, here, so the controls must have their final sizes before
  // the call. The last one is taken as the action.
  void setControls(std::vector<QWidget*> controls) {
    controls_ = std::move(controls);
    // Starting one gap below zero makes n controls count n - 1 gaps: widths that add up to 760
    // give 760 + 4 * 8 = 792, which the next step raises to 800.
    int width = -LightControls::kGap;
    for (const QWidget* control : controls_) width += sizeOf(control).width() + LightControls::kGap;
    setMinimumSize(std::max(width, LightControls::kOneRowWidth), LightControls::kControlHeight);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    int x = 0;
    for (QWidget* control : controls_) {
      const QSize size = sizeOf(control);
      // The last control ignores the running x and is set from the right edge: in a row of 1000
      // pixels an action 150 wide starts at 850. The minimum width keeps it from overlapping the
      // fourth control.
      const int left = control == controls_.back() ? width() - size.width() : x;
      control->setGeometry(QRect(QPoint(left, (height() - size.height()) / 2), size));
      x += size.width() + LightControls::kGap;
    }
  }

 private:
  std::vector<QWidget*> controls_;  // the action last
};

}  // namespace

LightControls::LightControls(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kControlHeight);
  auto* row = new LightRow;

  caption_ = new QvElidedLine(QStringLiteral("Hướng sáng"), captionStyle(), row);
  // One pixel more than the rounded text width gives the elided line some slack before it would
  // cut the caption.
  caption_->setFixedSize(textWidth(caption_->text(), captionStyle()) + 1,
                         static_cast<int>(std::ceil(captionStyle().lineHeightPx())));

  // Starts with an invalid value, as the hardness control does; sync() sets the real one once
  // there is a controller.
  directions_ = new QvSegmented(directionSegments(), QVariant(), kControlHeight, row);
  directions_->setObjectName(QStringLiteral("light-dirs"));
  directions_->setFixedSize(kDirectionsWidth, kControlHeight);
  directions_->setOnChanged([this](const QVariant& value) {
    // Only the field this control changes is named in the argument; the hardness and reflection
    // callbacks do the same with theirs.
    if (controller_) controller_->setLight({.dir = kLightDirs[static_cast<std::size_t>(value.toInt())]});
  });

  hardness_ = new QvSegmented({{QVariant(false), QStringLiteral("Mềm"), {}}, {QVariant(true), QStringLiteral("Gắt"), {}}},
                              QVariant(), kControlHeight, row);
  hardness_->setObjectName(QStringLiteral("light-hard"));
  hardness_->setFixedSize(kHardnessWidth, kControlHeight);
  hardness_->setOnChanged([this](const QVariant& value) {
    if (controller_) controller_->setLight({.hard = value.toBool()});
  });

  reflect_ = new ToggleChip(QStringLiteral("Ánh phản xạ"), false, [this] {
    // The new value is the opposite of what the document holds at the moment of the click, not of
    // what the chip shows.
    if (controller_) controller_->setLight({.reflect = !controller_->document().light.reflect()});
  }, nullptr, kControlHeight, false, row);
  reflect_->setObjectName(QStringLiteral("light-reflect"));

  lightFrame_ = new QvTapArea(row);
  lightFrame_->setObjectName(QStringLiteral("light-frame"));
  lightFrame_->setSemanticLabel(actionLabel());
  lightFrame_->setMinSize({44, 44});
  lightFrame_->setBorderRadius(kActionRadius);
  auto* face = new ActionFace(lightFrame_);
  lightFrame_->setContent(face);
  // The area's state decides the fill in ActionFace::paintEvent, so each change of it must ask for
  // a repaint. With face as the context object the connection ends when the face is destroyed.
  connect(lightFrame_, &QvTapArea::interactionChanged, face, [face] { face->update(); });
  lightFrame_->setOnTap([this] {
    if (controller_) controller_->lightWholeFrame();
  });

  // Comes after the fixed sizes are set, since the row measures its controls here. The order is
  // the order on screen, and lightFrame_ must stay last to get the right end.
  row->setControls({caption_, directions_, hardness_, reflect_, lightFrame_});
  strip_ = quietScroll(row, Qt::Horizontal);
  auto* frame = new QHBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(strip_);
  followScope(this, [this](EditorController& controller) {
    // Stored before sync(), which returns at once while the pointer is null.
    controller_ = &controller;
    sync();
  });
}

void LightControls::sync() {
  if (!controller_) return;
  const LightSettings& light = controller_->document().light;
  directions_->setValue(QVariant(static_cast<int>(light.dir())));
  hardness_->setValue(QVariant(light.hard()));
  reflect_->setOn(light.reflect());
}

QSize LightControls::sizeHint() const { return {kOneRowWidth, kControlHeight}; }

// Any width: the strip scrolls what it cannot show.
QSize LightControls::minimumSizeHint() const { return {0, kControlHeight}; }

}  // namespace quorvel
