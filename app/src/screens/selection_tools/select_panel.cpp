/*
 * Builds the panel's widgets once and refills them from each new state. The constructor lays out
 * the sections and makes the four arrow buttons, but leaves the two operation grids and the swatch
 * area empty. setState() brings the number of buttons and swatches into line with the state, then
 * writes names, labels and actions into them by position. Lookup by key goes through the object
 * names written there, so a button can be found only after a state has been set.
 */
#include "app/src/screens/selection_tools/select_panel.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/commands/shortcut_table.h"
#include "app/src/platform/target_platform.h"
#include "app/src/screens/kit_panel/mono_note.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// Serves both as the slider's range, -180 to 180, and as the limit for angles arriving in
// setState(). The step follows from it: 360 / 72 = 5, so a new range needs a new step count to
// stay at 5°.
constexpr double kMaxAngle = 180;
constexpr int kAngleSteps = 72;  // 5° each
constexpr QSize kArrowSize{52, 44};

}  // namespace

// A labelled box; dimmed without an action, with a hover fill when it has one. Its height follows its
// width when it sits in a grid.
class SelectPanel::OpButton : public QvTapArea {
 public:
  // keepRatio is true for the grid buttons, whose height follows their width, and false for the
  // arrows, which get a fixed size from the panel.
  explicit OpButton(bool keepRatio) : keepRatio_(keepRatio) {
    body_ = new Body(this);
    setContent(body_);
    setMinSize({0, 0});
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(keepRatio);
    setSizePolicy(policy);
    // The body reads the hover state from the button while painting, so it has to be repainted
    // whenever that state changes.
    connect(this, &QvTapArea::interactionChanged, body_, qOverload<>(&QWidget::update));
  }
  bool hasHeightForWidth() const override { return keepRatio_; }
  // The layout asks this for each column width: 110 px gives 110 / 2.2 = 50 px, and 97 px gives
  // 44.09, rounded to 44.
  int heightForWidth(int width) const override { return static_cast<int>(std::lround(width / kButtonRatio)); }

  // Rebinds an existing button to another operation. The key becomes the object name that
  // SelectPanel::button() searches for, and an empty action leaves the button dimmed. The repaint
  // is needed because the body holds no copy of the text or of the enabled state.
  void setOp(const QString& key, const QString& text, const QString& label, std::function<void()> action) {
    setObjectName(key);
    text_ = text;
    setSemanticLabel(label);
    setOnTap(std::move(action));
    body_->update();
  }

 private:
  // Paints the button's face from the button's present state. It is a child of the button, so its
  // back pointer stays valid for as long as it lives.
  class Body : public QWidget {
   public:
    explicit Body(OpButton* button) : button_(button) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      const bool enabled = button_->isTapEnabled();
      QColor fill = QColor::fromRgba(QvColors::surface);
      // Hover shows only on a button that can be tapped, so a dimmed one gives no response to the
      // pointer.
      if (enabled && button_->interaction().hovered) fill = QColor::fromRgba(QvColors::raised);
      painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
      painter.setBrush(fill);
      // The half-pixel inset puts the centre of the 1 px pen in the middle of a pixel row; on
      // whole coordinates the smoothed line would spread over two rows.
      painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
      painter.setPen(QColor::fromRgba(enabled ? QvColors::textStrong : QvColors::textDisabled));
      painter.setFont(QvType::bodySmall().font());
      painter.drawText(rect(), Qt::AlignCenter, button_->text_);
    }

   private:
    OpButton* button_;
  };

  Body* body_ = nullptr;
  QString text_;
  bool keepRatio_;
};

SelectPanel::SelectPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("select-panel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  column->addWidget(new QvSectionLabel(QStringLiteral("Vùng chọn")));
  // Stays empty until setState() knows how many operations there are.
  selectionGrid_ = new QGridLayout;
  selectionGrid_->setSpacing(kGap);
  column->addLayout(selectionGrid_);
  column->addWidget(new QvSectionLabel(QStringLiteral("Biến đổi")));
  transformGrid_ = new QGridLayout;
  transformGrid_->setSpacing(kGap);
  column->addLayout(transformGrid_);

  auto* sliderBox = new QWidget;
  auto* sliderColumn = new QVBoxLayout(sliderBox);
  sliderColumn->setContentsMargins(0, 0, 0, 0);
  // The formatter rounds only the text: a value of 44.6 reads 45°, while the value itself stays as
  // it is.
  slider_ = new QvSlider(QStringLiteral("Xoay tự do · không nhoè"), 0, -kMaxAngle, kMaxAngle, kAngleSteps,
                         [](double value) { return QString::number(std::lround(value)) + QStringLiteral("°"); });
  slider_->setObjectName(QStringLiteral("select-angle"));
  sliderColumn->addWidget(slider_);
  sliderColumn->addWidget(new QvStyledText(QStringLiteral("Lấy mẫu pixel gần nhất nên màu vẫn đúng bảng màu."),
                                           QvType::caption().withColor(QColor::fromRgba(QvColors::textMuted))));
  column->addWidget(new PanelCard(sliderBox, QMargins(14, 12, 14, 12), QColor::fromRgba(QvColors::raised)));

  column->addWidget(new QvSectionLabel(QStringLiteral("Dịch từng pixel")));
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(kGap);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(kGap);
  // The arrows are created here once and never replaced. Their order is up, left, down, right, and
  // the state's arrows must come in the same order, since setState() pairs them by index.
  for (int i = 0; i < 4; ++i) {
    auto* button = new OpButton(false);
    button->setFixedSize(kArrowSize);
    arrowButtons_.push_back(button);
  }
  // Index 0 stands alone above the row of the other three, as on a keyboard's arrow block.
  arrows->addWidget(arrowButtons_[0], 0, Qt::AlignHCenter);
  bottom->addStretch();
  for (int i = 1; i < 4; ++i) bottom->addWidget(arrowButtons_[static_cast<std::size_t>(i)]);
  bottom->addStretch();
  arrows->addLayout(bottom);
  column->addLayout(arrows);

  column->addWidget(new QvSectionLabel(QStringLiteral("Màu viền / tô vùng")));
  auto* swatchBox = new QWidget;
  swatchBox->setObjectName(QStringLiteral("select-palette"));
  swatchLayout_ = new QvWrapLayout(4, 4, swatchBox);
  column->addWidget(swatchBox);

  // The copy and paste hints are written in the platform's own key notation; the other keys in the
  // note are fixed text.
  const KeyNotation notation = keyNotationOf(currentTargetPlatform());
  column->addWidget(new MonoNote({commandHint(EditorCommand::copy, notation) + QStringLiteral(" / ") +
                                      commandHint(EditorCommand::paste, notation) + QStringLiteral(" · sao chép, dán"),
                                  QStringLiteral("M · chọn chữ nhật · W · đũa thần · V · di chuyển"),
                                  QStringLiteral("Enter · đặt xuống · Esc · bỏ chọn")}));
  column->addStretch();
}

// Fills the grid row by row: with three columns, index 4 lands in row 1, column 1. The caller must
// have deleted the previous buttons, which also takes them out of the layout and frees their
// cells.
std::vector<SelectPanel::OpButton*> SelectPanel::grid(QGridLayout* layout, int count) {
  std::vector<OpButton*> buttons;
  for (int i = 0; i < count; ++i) {
    auto* button = new OpButton(true);
    layout->addWidget(button, i / kColumns, i % kColumns);
    buttons.push_back(button);
  }
  return buttons;
}

// Searches the three lists in turn and returns the first match.
QvTapArea* SelectPanel::button(const QString& key) const {
  for (const auto* list : {&selectionButtons_, &transformButtons_, &arrowButtons_}) {
    for (OpButton* button : *list) {
      if (button->objectName() == key) return button;
    }
  }
  return nullptr;
}

// Keeps the state, then updates the widgets in place wherever the counts allow it.
void SelectPanel::setState(SelectPanelState state) {
  state_ = std::move(state);
  // Buttons are replaced only when the number of operations changes. Otherwise the same widgets
  // are reused, so hover and focus survive an ordinary update.
  if (selectionButtons_.size() != state_.selectionOps.size()) {
    qDeleteAll(selectionButtons_);
    selectionButtons_ = grid(selectionGrid_, static_cast<int>(state_.selectionOps.size()));
  }
  if (transformButtons_.size() != state_.transformOps.size()) {
    qDeleteAll(transformButtons_);
    transformButtons_ = grid(transformGrid_, static_cast<int>(state_.transformOps.size()));
  }
  // Indexing the state is valid here because the sizes were made equal above.
  for (std::size_t i = 0; i < selectionButtons_.size(); ++i) {
    const SelectOp& op = state_.selectionOps[i];
    selectionButtons_[i]->setOp(op.key, op.label, op.label, op.action);
  }
  for (std::size_t i = 0; i < transformButtons_.size(); ++i) {
    const SelectOp& op = state_.transformOps[i];
    transformButtons_[i]->setOp(op.key, op.label, op.label, op.action);
  }
  // The arrow buttons are fixed in number, so the loop stops at the shorter of the two lists.
  // Their visible text is only a glyph, hence the separate semantic label.
  for (std::size_t i = 0; i < arrowButtons_.size() && i < state_.arrows.size(); ++i) {
    const SelectArrow& arrow = state_.arrows[i];
    arrowButtons_[i]->setOp(arrow.key, arrow.text, arrow.label, arrow.action);
  }

  // An angle outside the slider's range is held at its end: 200 becomes 180.
  slider_->setValue(std::clamp(state_.angle, -kMaxAngle, kMaxAngle));
  slider_->setOnChanged(state_.onAngle);

  // At most one of these two loops runs. Going from 16 colours to 4 deletes the last twelve
  // swatches and keeps the first four.
  while (swatches_.size() > state_.palette.size()) {
    delete swatches_.back();
    swatches_.pop_back();
  }
  while (swatches_.size() < state_.palette.size()) {
    swatches_.push_back(new QvColorSwatch(QColor(), kSwatch));
    swatchLayout_->addWidget(swatches_.back());
  }
  for (std::size_t i = 0; i < swatches_.size(); ++i) {
    const Color color = state_.palette[i];
    QvColorSwatch* swatch = swatches_[i];
    swatch->setObjectName(QStringLiteral("select-color-") + QString::number(i));
    swatch->setColor(QColor::fromRgba(color));
    swatch->setSemanticLabel(QStringLiteral("Màu ") + QString::fromStdString(Rgba::toHex(color)));
    // Compared by colour, not by position: equal palette entries are all marked, and none is when
    // the primary colour is not in the palette.
    swatch->setSwatchSelected(color == state_.primary);
    // The tap handler takes its own copies of the callback and the colour, so it does not depend
    // on state_, which the next setState() replaces.
    const auto onPrimary = state_.onPrimary;
    swatch->setOnTap(onPrimary ? std::function<void()>([onPrimary, color] { onPrimary(color); }) : nullptr);
  }
}

}  // namespace quorvel
