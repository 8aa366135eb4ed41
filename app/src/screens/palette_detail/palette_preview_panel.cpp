/*
 * Shows four recoloured sprites on a chosen background, with the palette's origin and the apply
 * button below. The widgets are built once, and setState() fills them from one state. A background
 * choice is not applied here but reported through onBg; the box and pictures change when the owner
 * answers with a new state.
 */
#include "app/src/screens/palette_detail/palette_preview_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

QvStyledText* muted(const QString& text) {
  return new QvStyledText(text, QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textMuted)));
}

}  // namespace

// The rounded box the previews stand on, filled near-black or near-white.
class PalettePreviewPanel::Box : public QWidget {
 public:
  Box() { setFixedHeight(kBoxHeight); }
  void setLight(bool light) {
    light_ = light;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The checker choice has no fill of its own: the box stays dark and the pictures draw the
    // checkerboard.
    painter.setBrush(QColor::fromRgba(light_ ? QvColors::textStrong : QvColors::inset));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
  }

 private:
  bool light_ = false;
};

PalettePreviewPanel::PalettePreviewPanel(QWidget* parent) : QWidget(parent) {
  auto* heading = new QvStyledText(QStringLiteral("Xem trước trên sprite"), QvType::titleSmall());
  heading->setHeading(true);
  // The segment values are the PreviewBg numbers, which setState() casts back, so both sides must
  // use the same enum.
  background_ = new QvSegmented({{int(PreviewBg::dark), QStringLiteral("Tối"), {}},
                                 {int(PreviewBg::light), QStringLiteral("Sáng"), {}},
                                 {int(PreviewBg::checker), QStringLiteral("Ô cờ"), {}}},
                                int(PreviewBg::dark), 40);
  background_->setObjectName(QStringLiteral("palette-preview-bg"));
  background_->setFixedWidth(kBackgroundControlWidth);
  auto* head = new QHBoxLayout;
  head->addWidget(heading, 1);
  head->addWidget(background_);

  box_ = new Box;
  auto* grid = new QGridLayout(box_);
  grid->setContentsMargins(kBoxInset, kBoxInset, kBoxInset, kBoxInset);
  grid->setSpacing(kBoxInset);
  // Fills a two by two grid row by row: picture 3 lands in row 1, column 1. The order is that of
  // State::previews.
  for (int i = 0; i < 4; ++i) {
    auto* picture = new FitPixels({});
    picture->setObjectName(QStringLiteral("palette-preview"));
    grid->addWidget(picture, i / 2, i % 2);
    pictures_.push_back(picture);
  }

  auto* info = new QWidget;
  auto* rows = new QGridLayout(info);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setHorizontalSpacing(16);
  rows->setVerticalSpacing(6);
  source_ = new QvStyledText(QString(), QvType::bodySmall());
  license_ = new QvStyledText(QString(), QvType::bodySmall());
  rows->addWidget(muted(QStringLiteral("Nguồn")), 0, 0);
  rows->addWidget(source_, 0, 1);
  rows->addWidget(muted(QStringLiteral("Giấy phép")), 1, 0);
  rows->addWidget(license_, 1, 1);
  // The value column takes the spare width, so the labels stay as narrow as their text.
  rows->setColumnStretch(1, 1);

  apply_ = new QvButton(QString(), QvButtonVariant::secondary, QvButtonSize::large);
  apply_->setExpand(true);
  apply_->setObjectName(QStringLiteral("palette-apply-copy"));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  column->addLayout(head);
  column->addWidget(box_);
  column->addWidget(muted(kCaption));
  column->addWidget(new PanelCard(info, QMargins(14, 12, 14, 12), QColor::fromRgba(QvColors::inset)));
  column->addWidget(apply_);
  // Takes the leftover height, which keeps the parts above together at the top.
  column->addStretch(1);
}

// state_ is replaced first because everything below, the background handler included, reads from
// it.
void PalettePreviewPanel::setState(State state) {
  state_ = std::move(state);
  background_->setValue(int(state_.bg));
  background_->setOnChanged([this](const QVariant& value) {
    // The callback is copied before the call, since choosing a background can lead straight back
    // into setState(), which replaces state_.onBg while it would still be running.
    if (const auto choose = state_.onBg) choose(PreviewBg(value.toInt()));
  });
  box_->setLight(state_.bg == PreviewBg::light);
  // With fewer than four previews the remaining pictures get null, so none keeps a sprite from an
  // earlier state; previews beyond the fourth are ignored.
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    pictures_[i]->setState({i < state_.previews.size() ? state_.previews[i] : nullptr, state_.bg == PreviewBg::checker,
                            std::nullopt});
  }
  source_->setText(state_.source);
  license_->setText(state_.license);
  apply_->setLabel(state_.applyLabel);
  apply_->setOnPressed(state_.onApply);
}

}  // namespace quorvel
