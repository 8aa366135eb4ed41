/*
 * Builds the panel that shows the animation data as text for one chosen engine format. The
 * constructor makes the widgets once; setState then feeds them from the view state and can be
 * called repeatedly. Taps change nothing here: they go out through the stored actions, and the
 * chosen pill and the text move only when a later setState brings the new state.
 */
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/src/screens/motion_editor/motion_tabs.h"
#include "app/src/screens/motion_editor/motion_tap.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

DataTab::DataTab(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* chooser = new QWidget;
  auto* wrap = new QvWrapLayout(6, 6, chooser);
  wrap->setContentsMargins(0, 0, 0, 0);
  for (const EngineFormat format : kEngineFormats) {
    auto* toggle = new PillToggle(engineFormatLabel(format));
    toggle->setObjectName(QStringLiteral("engine-") + engineFormatName(format));
    // The handler looks up actions_ at tap time, so each setState swaps the action without wiring
    // the pills again.
    toggle->setOnTap([this, format] { runMotionAction(actions_.setEngine, format); });
    wrap->addWidget(toggle);
    // Kept in kEngineFormats order, because setState pairs pill and format by index alone.
    formats_.push_back(toggle);
  }
  auto* copy = new PillToggle(QStringLiteral("Chép"));
  copy->setObjectName(QStringLiteral("engine-copy"));
  copy->setOnTap([this] { runMotionAction(actions_.copyData); });
  wrap->addWidget(copy);
  column->addWidget(chooser);

  // Long lines stay whole and scroll sideways; the text can be selected but not edited.
  text_ = new QPlainTextEdit;
  text_->setObjectName(QStringLiteral("engine-data"));
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setFixedHeight(196);
  QFont font = QvType::mono().font();
  font.setPixelSize(11);
  text_->setFont(font);
  text_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 1px solid %3;"
                                      " border-radius: 8px; padding: 12px; }")
                           .arg(QColor(QvColors::inset).name(), QColor(QvColors::text).name(), QColor(QvColors::border).name()));
  column->addWidget(text_);
  column->addWidget(MotionText::hint(
      QStringLiteral("Sprite sheet ghép sẵn mọi lớp; dữ liệu này dùng khi muốn ghép bộ phận ngay trong engine.")));
}

void DataTab::setState(const AnimateViewState& state) {
  actions_ = state.actions;
  for (std::size_t i = 0; i < formats_.size(); ++i) formats_[i]->setChosen(kEngineFormats[i] == state.engine);
  const QString text = state.engineText;
  // setPlainText resets the cursor, selection and scroll position, so unchanged text is left alone
  // and a selection survives unrelated state updates.
  if (text_->toPlainText() != text) text_->setPlainText(text);
}

}  // namespace quorvel
