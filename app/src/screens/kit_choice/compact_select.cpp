/*
 * Keeps the options and the current value, and paints the field from them at each repaint. A tap
 * opens a menu whose entries carry option indexes as ids; the picked id is turned back into an
 * option and its value is passed to onChanged. The field itself does not adopt the pick: the label
 * changes when the owner calls setValue.
 */
#include "app/src/screens/kit_choice/compact_select.h"

#include <QPointer>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

namespace {
constexpr int kFieldHeight = 36;
constexpr double kFieldRadius = 8;
constexpr int kFieldPadding = 12;
constexpr int kChevron = 16;
}  // namespace

CompactSelect::CompactSelect(QVariant value, std::vector<Option> options, std::function<void(const QVariant&)> onChanged,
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
    // The right inset is 34 px: padding 12, chevron 16 and a gap of 6. A box 120 px wide thus
    // leaves 74 px for the text, which cannot run under the chevron.
    const QRectF text = box.adjusted(kFieldPadding, 0, -(kFieldPadding + kChevron + 6), 0);
    QvText::draw(painter, text, shownLabel(), QvType::bodySmall(), QColor::fromRgba(QvColors::textStrong), QvTextOptions::oneLine());
    painter.save();
    // Moves the origin to the chevron's top left corner, since the icon paints from the origin;
    // the surrounding save and restore keep the shift from leaking out.
    painter.translate(box.right() - kFieldPadding - kChevron, box.center().y() - kChevron / 2.0);
    QvIconPainter(QvIcons::chevronDown(), QColor::fromRgba(QvColors::textMuted), QvIcons::chevronDown()->strokeWidth())
        .paint(painter, QSizeF(kChevron, kChevron));
    painter.restore();
  });
  field_->setOnTap([this] { openMenu(); });
  layout->addWidget(field_);
}

// Repaints without calling onChanged, so an owner may call this from its own onChanged handler
// without looping.
void CompactSelect::setValue(const QVariant& value) {
  value_ = value;
  field_->content()->update();
}

// The first option with an equal value wins, so a later duplicate's label is never shown here.
QString CompactSelect::shownLabel() const {
  for (const auto& [value, label] : options_) {
    if (value == value_) return label;
  }
  return {};
}

void CompactSelect::openMenu() {
  std::vector<QvMenuEntry> entries;
  // The index serves as id because a value is an arbitrary QVariant, while a menu id is a string.
  for (size_t i = 0; i < options_.size(); ++i) entries.push_back({QString::number(i), options_[i].second});
  // In the window's coordinates, as the menu opens inside the window and not inside this widget.
  const QRect anchor(field_->mapTo(window(), QPoint(0, 0)), field_->size());
  // The choice may arrive after this widget is deleted; the guarded pointer then reads null and
  // the callback returns.
  const QPointer<CompactSelect> self(this);
  QvOverflowMenu::open(window(), anchor, std::nullopt, entries, [self](const QString& id) {
    bool ok = false;
    const int index = id.toInt(&ok);
    // An empty or unknown choice changes nothing.
    if (!self || !ok || index < 0 || index >= static_cast<int>(self->options_.size()) || !self->onChanged_) return;
    callCopy(self->onChanged_, self->options_[static_cast<size_t>(index)].first);
  });
}

}  // namespace quorvel
