/*
 * Builds the shared pieces of the settings pages: a heading, a card title, a card, and the box
 * painted behind a choice tile. The widgets are put together once in their constructors, and the
 * layouts take over the widgets handed to them. Only the card can change afterwards, through its
 * border colour, which paintEvent() reads on the next repaint.
 */
#include "app/src/screens/settings/settings_blocks.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {
constexpr double kCardRadius = 12;
constexpr int kCardPadding = 18;
}  // namespace

void paintSettingsChoice(QPainter& painter, const QRectF& box, bool selected, bool hovered, const QColor& fill) {
  // A one-pixel pen is centred on its path, so the path moves in by half a pixel. For a box from 0
  // to 100 it runs from 0.5 to 99.5, and the stroke covers exactly the outermost pixels without
  // spilling over.
  const QRectF inside = box.adjusted(0.5, 0.5, -0.5, -0.5);
  // Selection wins over both hover and fill: a selected tile looks the same with or without the
  // pointer on it.
  painter.setBrush(selected ? QvColors::withAlpha(QvColors::accent, 26) : fill);
  painter.setPen(QPen(selected  ? QvColors::withAlpha(QvColors::accent, 140)
                      : hovered ? QColor::fromRgba(QvColors::textDisabled)
                                : QColor::fromRgba(QvColors::border),
                      1));
  painter.drawRoundedRect(inside, 8, 8);
}

SettingsHeading::SettingsHeading(const QString& title, const QString& subtitle, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(new QvStyledText(title, QvType::title().withSize(26).withWeight(700).withColor(QColor::fromRgba(QvColors::textStrong))));
  column->addWidget(new QvStyledText(subtitle, QvType::bodySmall().withSize(13).withColor(QColor::fromRgba(QvColors::textMuted))));
}

SettingsCardTitle::SettingsCardTitle(const QString& title, QWidget* parent) : QWidget(parent) {
  auto* row = new QVBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QvStyledText(title, QvType::body().withWeight(600).withColor(QColor::fromRgba(QvColors::textStrong))));
}

SettingsCard::SettingsCard(Parts parts, QWidget* parent)
    : QWidget(parent), border_(parts.borderColor.value_or(QColor::fromRgba(QvColors::border))) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  column->setSpacing(0);
  // gap belongs to the title row, so a card without a title starts directly with its child, at the
  // padding.
  if (parts.title) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new SettingsCardTitle(*parts.title), 1, Qt::AlignVCenter);
    if (parts.action) row->addWidget(parts.action, 0, Qt::AlignVCenter);
    column->addLayout(row);
    column->addSpacing(parts.gap);
  }
  if (parts.child) column->addWidget(parts.child);
}

void SettingsCard::setBorderColor(const QColor& color) {
  // An equal colour returns early and saves a repaint.
  if (color == border_) return;
  border_ = color;
  update();
}

void SettingsCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QvPainting::roundedBox(painter, QRectF(rect()), kCardRadius, QColor::fromRgba(QvColors::raised), border_);
}

}  // namespace quorvel
