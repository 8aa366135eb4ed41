/*
 * Builds the controls that show a value without taking input. The key–value row and the section
 * heading put text widgets into a layout, while the tag, the price and the stars paint themselves
 * and report their size through sizeHint. For the tag and the price, one style helper serves both
 * the measuring and the painting, which matters because their text is drawn uncut: a style changed
 * in only one of the two would no longer fit its box.
 */
#include "app/src/screens/community/community_labels.h"

#include <cmath>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/community/community_look.h"
#include "app/src/util/currency_text.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kBoxPadding = 8;
constexpr double kBoxRadius = 6;
constexpr int kStarGap = 2;

QvTextStyle tagStyle() { return QvType::mono().withSize(12).withWeight(600).withHeight(1.1); }
QvTextStyle priceStyle() { return QvType::mono().withSize(13).withWeight(700); }

// Only the width follows the text: 40.3 rounds up to 41 and gains 8 px on both sides, 57 in all.
// The height is the caller's.
QSize boxHint(const QString& text, const QvTextStyle& style, int height) {
  return {static_cast<int>(std::ceil(QvText::measure(text, style).width())) + 2 * kBoxPadding, height};
}

}  // namespace

KeyValueRow::KeyValueRow(Content content, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 3, 0, 3);
  row->setSpacing(12);
  const QvTextStyle labelStyle = content.total ? QvType::body().withWeight(700).withColor(CommunityTones::text())
                                               : QvType::bodySmall().withSize(13).withColor(CommunityTones::soft());
  const QColor valueColor = content.color.value_or(CommunityTones::text());
  QvTextStyle valueStyle = labelStyle.withColor(valueColor);
  // Mono replaces the whole style, so the colour has to be applied again. Size 16 needs both mono
  // and total; without mono the value keeps the label's size and weight.
  if (content.mono) valueStyle = QvType::mono().withSize(content.total ? 16 : 13).withWeight(content.total ? 700 : 500).withColor(valueColor);
  row->addWidget(new QvStyledText(content.label, labelStyle), 1);
  value_ = new QvStyledText(content.value, valueStyle);
  row->addWidget(value_, 0, Qt::AlignRight | Qt::AlignVCenter);
}

// Changes the text alone: the colour and font chosen in the constructor stay, even if the new
// value would call for others.
void KeyValueRow::setValue(const QString& value) { value_->setText(value); }

CommunityTag::CommunityTag(const QString& text, bool accent, QWidget* parent) : QWidget(parent), text_(text), accent_(accent) {
  // Fixed in both directions, so a layout neither stretches nor squeezes the box away from
  // sizeHint.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CommunityTag::sizeHint() const { return boxHint(text_, tagStyle(), 24); }

void CommunityTag::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (accent_) {
    QvPainting::roundedBox(painter, box, kBoxRadius, CommunityTones::at(CommunityTones::kRemix, 46));
  } else {
    QvPainting::roundedBox(painter, box, kBoxRadius, CommunityTones::at(QvColors::inset, 230), CommunityTones::border());
  }
  QvText::draw(painter, QRectF(rect()), text_, tagStyle(), accent_ ? QColor::fromRgba(CommunityTones::kRemix) : CommunityTones::soft(),
               QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
}

PriceLabel::PriceLabel(Vnd priceVnd, const QString& prefix, QWidget* parent)
    : QWidget(parent), text_(textOf(priceVnd, prefix)), free_(priceVnd == 0) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// A price of 0 drops the prefix, so a prefix such as "+" never stands before the word for free.
// The constructor sets free_ by the same test, which keeps the text and the green tint in step.
QString PriceLabel::textOf(Vnd priceVnd, const QString& prefix) {
  if (priceVnd == 0) return u"Miễn phí"_s;
  return prefix + formatVnd(static_cast<double>(priceVnd));
}

QSize PriceLabel::sizeHint() const { return boxHint(text_, priceStyle(), 26); }

void PriceLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A price above 0 gets no box, yet sizeHint keeps the padding for it, so both kinds take up
  // their room alike.
  if (free_) QvPainting::roundedBox(painter, QRectF(rect()), kBoxRadius, CommunityTones::at(CommunityTones::kSuccess, 36));
  QvText::draw(painter, QRectF(rect()), text_, priceStyle(), free_ ? QColor::fromRgba(CommunityTones::kSuccess) : CommunityTones::text(),
               QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
}

StarRating::StarRating(int value, double size, int count, QWidget* parent)
    : QWidget(parent), value_(value), size_(size), count_(count) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAccessibleName(spokenText(value));
}

QString StarRating::spokenText(int value) { return QString::number(value) + u" trên 5 sao"_s; }

QSize StarRating::sizeHint() const {
  const int star = static_cast<int>(std::ceil(size_));
  // Five stars of size 14 take 5 * 14 + 4 * 2 = 78 px. With a count of 0 the gap term gives -2,
  // which max turns into 0.
  return {std::max(0, count_ * star + (count_ - 1) * kStarGap), star};
}

void StarRating::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QvIconDataPtr& star = QvIcons::star();
  for (int i = 0; i < count_; ++i) {
    // Saved and restored for every star, because translate adds to the current transform and the
    // offsets would otherwise pile up.
    painter.save();
    // The step uses the rounded size just as sizeHint does: stars of 14 start at 0, 16, 32, 48 and
    // 64, and the last ends at 78.
    painter.translate(i * (std::ceil(size_) + kStarGap), 0);
    // A value of 3 lights the indexes 0, 1 and 2; a value above count lights them all, and 0 or
    // less lights none.
    const QColor color = i < value_ ? QColor::fromRgba(CommunityTones::kWarning) : CommunityTones::border();
    QvIconPainter(star, color, star->strokeWidth()).paint(painter, QSizeF(size_, size_));
    painter.restore();
  }
}

CommunitySection::CommunitySection(const QString& title, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 10);
  column->addWidget(new QvSectionLabel(title));
}

}  // namespace quorvel
