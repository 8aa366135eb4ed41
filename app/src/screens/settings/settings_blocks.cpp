#include "app/src/screens/settings/settings_blocks.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

namespace {
constexpr double kCardRadius = 12;
constexpr int kCardPadding = 18;
constexpr int kFieldHeight = 36;
constexpr double kFieldRadius = 8;
constexpr int kFieldPadding = 12;
constexpr int kChevron = 16;
}  // namespace

void paintSettingsChoice(QPainter& painter, const QRectF& box, bool selected, bool hovered, const QColor& fill) {
  const QRectF inside = box.adjusted(0.5, 0.5, -0.5, -0.5);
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
  if (color == border_) return;
  border_ = color;
  update();
}

void SettingsCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QvPainting::roundedBox(painter, QRectF(rect()), kCardRadius, QColor::fromRgba(QvColors::raised), border_);
}

SettingsSelect::SettingsSelect(QVariant value, std::vector<Option> options, std::function<void(const QVariant&)> onChanged,
                               const QString& label, int width, QWidget* parent)
    : QWidget(parent), value_(std::move(value)), options_(std::move(options)), onChanged_(std::move(onChanged)) {
  setFixedSize(width, 44);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  field_ = new QvTapArea;
  field_->setSemanticLabel(label);
  field_->setMinSize({44, 44});
  field_->setBorderRadius(kFieldRadius);
  new QvTapFace(field_, 0, kFieldHeight, [this](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    const QColor line = QColor::fromRgba(state.hovered ? QvColors::textDisabled : QvColors::border);
    QvPainting::roundedBox(painter, box, kFieldRadius, QColor::fromRgba(QvColors::inset), line);
    const QRectF text = box.adjusted(kFieldPadding, 0, -(kFieldPadding + kChevron + 6), 0);
    QvText::draw(painter, text, shownLabel(), QvType::bodySmall(), QColor::fromRgba(QvColors::textStrong), QvTextOptions::oneLine());
    painter.save();
    painter.translate(box.right() - kFieldPadding - kChevron, box.center().y() - kChevron / 2.0);
    QvIconPainter(QvIcons::chevronDown(), QColor::fromRgba(QvColors::textMuted), QvIcons::chevronDown()->strokeWidth())
        .paint(painter, QSizeF(kChevron, kChevron));
    painter.restore();
  });
  field_->setOnTap([this] { openMenu(); });
  layout->addWidget(field_);
}

void SettingsSelect::setValue(const QVariant& value) {
  value_ = value;
  field_->content()->update();
}

QString SettingsSelect::shownLabel() const {
  for (const auto& [value, label] : options_) {
    if (value == value_) return label;
  }
  return {};
}

void SettingsSelect::openMenu() {
  std::vector<QvMenuEntry> entries;
  for (size_t i = 0; i < options_.size(); ++i) entries.push_back({QString::number(i), options_[i].second});
  const QRect anchor(field_->mapTo(window(), QPoint(0, 0)), field_->size());
  const QPointer<SettingsSelect> self(this);
  QvOverflowMenu::open(window(), anchor, std::nullopt, entries, [self](const QString& id) {
    bool ok = false;
    const int index = id.toInt(&ok);
    // An empty or unknown choice changes nothing.
    if (!self || !ok || index < 0 || index >= static_cast<int>(self->options_.size()) || !self->onChanged_) return;
    callCopy(self->onChanged_, self->options_[static_cast<size_t>(index)].first);
  });
}

}  // namespace quorvel
