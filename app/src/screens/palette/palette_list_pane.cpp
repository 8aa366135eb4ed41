/*
 * Shows the palette library as a column of cards between a heading with the import button and a
 * foot with the paste button. setState() is the single way in: it decides whether the cards must
 * be remade, stores the new State, and then updates the selection on whatever cards exist. Clicks
 * look their action up in the stored State, so cards that outlive a State still call the newest
 * action.
 */
#include "app/src/screens/palette/palette_list_pane.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/screens/kit_palette/palette_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// Compares palettes by pointer, not by content, and in order. An edited palette is a new object,
// so it counts as different and its card is remade with the new colours and count.
bool samePalettes(const std::vector<PaletteListPane::Item>& a, const std::vector<PaletteListPane::Item>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.palette == y.palette && x.builtIn == y.builtIn;
  });
}

}  // namespace

PaletteListPane::PaletteListPane(QWidget* parent) : QWidget(parent) {
  auto* title = new QvStyledText(kTitle, QvType::titleSmall());
  title->setHeading(true);
  import_ = new QvIconButton(QvIcons::importIcon(), kImportTooltip);
  import_->setObjectName(QStringLiteral("palette-import"));
  import_->setBodySize(44);
  import_->setIconSize(22);
  auto* head = new QHBoxLayout;
  head->setContentsMargins(0, 0, 0, 0);
  head->addWidget(title, 1);
  head->addWidget(import_);

  auto* cards = new QWidget;
  cardColumn_ = new QVBoxLayout(cards);
  cardColumn_->setContentsMargins(0, 0, 0, 0);
  cardColumn_->setSpacing(8);
  // This stretch stays the last item of the column, keeping a short list at the top; new cards are
  // inserted in front of it.
  cardColumn_->addStretch(1);

  auto* note = new QvStyledText(kFootNote, QvType::caption().withColor(QColor::fromRgba(QvColors::textMuted)));
  paste_ = new QvButton(kPasteLabel, QvButtonVariant::secondary, QvButtonSize::small);
  paste_->setObjectName(QStringLiteral("palette-paste"));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addLayout(head);
  column->addWidget(quietScroll(cards, Qt::Vertical), 1);
  column->addWidget(note);
  column->addWidget(paste_, 0, Qt::AlignLeft);
}

void PaletteListPane::setState(State state) {
  // Must be worked out before state_ is overwritten, since it compares the old items with the new
  // ones.
  const bool rebuild = !samePalettes(state.items, state_.items) || cards_.empty() != state.items.empty();
  state_ = std::move(state);
  import_->setOnPressed(state_.onImport);
  paste_->setOnPressed(state_.onPaste);
  if (rebuild) {
    for (PaletteCard* card : cards_) {
      cardColumn_->removeWidget(card);
      // Deletion is deferred because this rebuild can be started from a card's own click handler,
      // which is still running; deleting it directly would pull the object from under that call.
      card->deleteLater();
    }
    cards_.clear();
    for (const Item& item : state_.items) {
      const PalettePtr palette = item.palette;
      auto* card = new PaletteCard(
          palette,
          [this, palette] {
            // A copy: selecting rebuilds the state that holds the action.
            if (const auto select = state_.onSelect) select(palette);
          },
          QString::number(palette->colors().size()) + QStringLiteral(" màu"),
          item.builtIn ? QStringLiteral("Có sẵn") : QStringLiteral("Bảng màu của bạn"));
      card->setObjectName(QStringLiteral("palette-card"));
      // Inserts just before the stretch: with only the stretch present count() is 1, so the first
      // card goes to 0, the second to 1.
      cardColumn_->insertWidget(cardColumn_->count() - 1, card);
      cards_.push_back(card);
    }
  }
  // Runs on kept cards too, so a change of selection alone needs no rebuild. The match is by name.
  for (PaletteCard* card : cards_) {
    card->setOptionSelected(QString::fromStdString(card->palette()->name()) == state_.selectedName);
  }
}

}  // namespace quorvel
