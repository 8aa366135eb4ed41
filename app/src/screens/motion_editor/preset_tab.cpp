/*
 * Builds the preset tab: an introduction, a grid of tappable preset cards, an amplitude chooser
 * and a line for notes. State enters through setState, which stores the actions and the selected
 * preset, then refreshes the cards, the amplitude and the note. Taps go out through the stored
 * actions and don't change the selection themselves; the highlight moves when setState brings a
 * new preset. Cards are looked up by the preset's numeric value, so the order in which they are
 * created matters. The grid positions its cards itself, without a layout.
 */
#include <algorithm>
#include <vector>

#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/src/commands/shortcut_table.h"
#include "app/src/platform/target_platform.h"
#include "app/src/screens/motion_editor/motion_tabs.h"
#include "app/src/screens/motion_editor/motion_tap.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

constexpr int kCardGap = 8;
constexpr int kCardHeight = 76;
constexpr int kWideFrom = 520;

QString presetLabel(MotionPreset preset) {
  const std::string_view label = MotionPresets::label(preset);
  // The view carries its own length and need not end in a zero byte, so the size is passed along.
  return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

QString presetName(MotionPreset preset) {
  // Indexed by the enum value: entries must stay in the enum's order, and a new preset needs an
  // entry here or the lookup runs past the end.
  static const char* const names[] = {"idle", "walk", "run", "jump", "attack", "hurt"};
  return QLatin1String(names[static_cast<int>(preset)]);
}

// The preset cards in rows of two, or three from kWideFrom. Its height follows from its width, so the
// layouts holding it ask for that height (heightForWidth) before they place anything: a height fixed from
// inside a resize arrives after the layouts above have shared out the room, and what sits below the
// cards is left where the old height put it.
class PresetCardGrid final : public QWidget {
 public:
  void addCard(MotionTap* card) { cards_.push_back(card); }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    // Six cards at width 520 make two rows, 2 * 76 + 8 = 160; at 519 they make three, 3 * 76 + 2 *
    // 8 = 244.
    const int rows = rowCount(columnsFor(width));
    return rows * kCardHeight + (rows - 1) * kCardGap;
  }
  // No width of its own: the tab's width decides the columns.
  QSize sizeHint() const override { return {0, heightForWidth(kWideFrom)}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const int columns = columnsFor(width());
    // The division drops the remainder: at width 530, (530 - 16) / 3 gives 171 and one pixel stays
    // free at the right. The floor of 1 covers a grid narrower than its gaps.
    const int cardWidth = std::max(1, (width() - (columns - 1) * kCardGap) / columns);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      const int row = static_cast<int>(i) / columns;
      const int col = static_cast<int>(i) % columns;
      cards_[i]->setFaceSize(QSize(cardWidth, kCardHeight));
      cards_[i]->setGeometry(col * (cardWidth + kCardGap), row * (kCardHeight + kCardGap), cardWidth, kCardHeight);
    }
  }

 private:
  static int columnsFor(int width) { return width >= kWideFrom ? 3 : 2; }
  // Rounds up, so a last row that is only partly filled still counts: seven cards in three columns
  // give (7 + 2) / 3 = 3.
  int rowCount(int columns) const { return (static_cast<int>(cards_.size()) + columns - 1) / columns; }

  std::vector<MotionTap*> cards_;
};

}  // namespace

QvStyledText* MotionText::hint(const QString& text) {
  return new QvStyledText(text, QvType::caption().withColor(QColor(QvColors::textMuted)));
}

QvStyledText* MotionText::body(const QString& text) {
  return new QvStyledText(text, QvType::caption().withSize(13).withColor(QColor(QvColors::text)));
}

QString PresetTab::description(MotionPreset preset) {
  switch (preset) {
    case MotionPreset::idle: return QStringLiteral("4 khung · nhún nhẹ, lông trễ nhịp");
    case MotionPreset::walk: return QStringLiteral("8 khung · chân tay đánh ngược");
    case MotionPreset::run: return QStringLiteral("6 khung · nghiêng người, biên độ lớn");
    case MotionPreset::jump: return QStringLiteral("6 khung · lấy đà, bay, tiếp đất");
    case MotionPreset::attack: return QStringLiteral("6 khung · lấy đà, vung kiếm, thu về");
    case MotionPreset::hurt: return QStringLiteral("4 khung · bật lùi, rung màn hình");
  }
  return {};
}

PresetTab::PresetTab(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addWidget(MotionText::body(
      QStringLiteral("Chọn một mẫu để tự tạo khung khoá cho từng bộ phận. Sau đó chỉnh lại từng khoá ở lưới bên dưới.")));

  auto* cardGrid = new PresetCardGrid;
  for (const MotionPreset preset : kMotionPresets) {
    // The grid is passed as parent because no layout adopts the card; 160 is only a starting
    // width, replaced when the grid is resized.
    auto* card = new MotionTap(QSize(160, kCardHeight), {}, cardGrid);
    card->setObjectName(QStringLiteral("preset-") + presetName(preset));
    card->setBorderRadius(10);
    card->setSemanticLabel(presetLabel(preset));
    card->setToggled(false);
    // actions_ is read at the tap, not when the card is built, so the card follows whatever the
    // latest setState stored.
    card->setOnTap([this, preset] { runMotionAction(actions_.applyPreset, preset); });
    card->setPaint([this, preset](QPainter& painter, const QRectF& face, const QvInteraction&) {
      const bool selected = selected_ == preset;
      painter.setBrush(selected ? QvColors::withAlpha(QvColors::accent, 0x1F) : QColor::fromRgba(QvColors::popup));
      painter.setPen(QPen(selected ? QvColors::withAlpha(QvColors::accent, 0x8C) : QColor::fromRgba(QvColors::border), 1));
      painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
      const QRectF inner = face.adjusted(12, 10, -12, -10);
      const QvTextStyle title = QvType::bodySmall().withWeight(600).withColor(
          QColor(selected ? QvColors::accent : QvColors::textStrong));
      const QvTextStyle caption = QvType::caption().withColor(QColor(QvColors::textMuted));
      const double h1 = title.lineHeightPx();
      const double h2 = caption.lineHeightPx();
      // Centres both lines and the 4 pixels between them: the inner height is 76 - 20 = 56, so
      // line heights of 20 and 16 leave 16, and the text starts 8 down. When the lines need more
      // than there is, they start at the inner top.
      const double top = inner.top() + std::max(0.0, (inner.height() - h1 - 4 - h2) / 2);
      QvText::draw(painter, QRectF(inner.left(), top, inner.width(), h1), presetLabel(preset), title, QvTextOptions::oneLine());
      QvText::draw(painter, QRectF(inner.left(), top + h1 + 4, inner.width(), h2), description(preset), caption,
                   QvTextOptions::oneLine());
    });
    cards_.push_back(card);
    cardGrid->addCard(card);
  }
  column->addWidget(cardGrid);

  auto* amplitudeRow = new QWidget;
  auto* wrap = new QvWrapLayout(8, 8, amplitudeRow);
  wrap->setContentsMargins(0, 0, 0, 0);
  wrap->addWidget(new QvStyledText(QStringLiteral("Biên độ"), QvType::caption().withSize(13).withColor(QColor(QvColors::textMuted))));
  amplitude_ = new QvSegmented({{QVariant(1), QStringLiteral("Nhẹ"), {}}, {QVariant(2), QStringLiteral("Vừa"), {}},
                                {QVariant(3), QStringLiteral("Mạnh"), {}}},
                               QVariant(1), 52);
  amplitude_->setObjectName(QStringLiteral("animate-amplitude"));
  amplitude_->setFixedWidth(200);
  amplitude_->setOnChanged([this](const QVariant& value) { runMotionAction(actions_.setAmplitude, value.toInt()); });
  wrap->addWidget(amplitude_);
  note_ = MotionText::hint(QString());
  note_->setObjectName(QStringLiteral("animate-preset-note"));
  wrap->addWidget(note_);
  column->addWidget(amplitudeRow);
}

// Relies on kMotionPresets listing the presets in enum order, as cards_ was filled in that order;
// setState makes the same assumption.
MotionTap* PresetTab::card(MotionPreset preset) const { return cards_[static_cast<std::size_t>(preset)]; }

QString PresetTab::noteText() const { return note_->text(); }

void PresetTab::setState(const AnimateViewState& state) {
  actions_ = state.actions;
  if (selected_ != state.preset) {
    selected_ = state.preset;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      // The paint function reads selected_ itself, so a card needs only an update after the
      // change. With no preset selected, every card is toggled off.
      cards_[i]->setToggled(selected_ && static_cast<std::size_t>(*selected_) == i);
      cards_[i]->content()->update();
    }
  }
  amplitude_->setValue(QVariant(state.amplitude));
  if (state.note) {
    note_->setText(*state.note);
    note_->setStyle(QvType::caption().withColor(QColor(state.noteWarn ? QvColors::warning : QvColors::success)));
  } else {
    // Without a note the line warns that a preset overwrites existing keys and names the undo
    // shortcut in the current platform's notation.
    note_->setText(QStringLiteral("Mẫu ghi đè khoá hiện có. ") +
                   labelWithKey(QStringLiteral("Hoàn tác"), EditorCommand::undo, keyNotationOf(currentTargetPlatform())) +
                   QStringLiteral(" để lấy lại khoá cũ."));
    note_->setStyle(QvType::caption().withColor(QColor(QvColors::textMuted)));
  }
}

}  // namespace quorvel
