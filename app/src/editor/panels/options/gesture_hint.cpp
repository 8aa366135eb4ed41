/*
 * Lays out a pencil icon and one elided line inside a rounded box that it paints itself. The
 * constructor measures the full text once, and sizeHint() builds on that width, so the pill asks
 * for the whole line even while the shown line is cut.
 */
#include "app/src/editor/panels/options/gesture_hint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QHBoxLayout>
#include <QPainter>

#include "app/src/editor/panels/options/options_texts.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kIconSize = 16;
constexpr int kIconGap = 10;

}  // namespace

GestureHint::GestureHint(TargetPlatform platform, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("gesture-hint"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY);
  row->setSpacing(kIconGap);
  auto* icon = new QvIcon(QvIcons::pencil(), kIconSize);
  icon->setColor(QColor(QvColors::accent));
  row->addWidget(icon, 0, Qt::AlignVCenter);
  const QString text = OptionsTexts::gestureText(platform);
  line_ = new QvElidedLine(text, QvType::caption().withColor(QColor(QvColors::text)));
  line_->setObjectName(QStringLiteral("gesture-text"));
  // Measured without the colour, which does not change the width, and rounded up so that the hint
  // is never narrower than the text.
  textWidth_ = static_cast<int>(std::ceil(QvText::measure(text, QvType::caption(),
                                                          std::numeric_limits<double>::infinity(),
                                                          QvTextOptions::oneLine())
                                               .width()));
  row->addWidget(line_, 1, Qt::AlignVCenter);
  // Maximum lets a layout make the pill narrower than its hint but not wider, so it hugs its text;
  // the height stays at the hint.
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize GestureHint::sizeHint() const {
  const int line = line_->height();
  return {2 * kPaddingX + static_cast<int>(kIconSize) + kIconGap + textWidth_,
          2 * kPaddingY + std::max(static_cast<int>(kIconSize), line)};
}

// Leaves out the text width, so the pill may shrink to 62 pixels with the line cut away
// completely.
QSize GestureHint::minimumSizeHint() const {
  return {2 * kPaddingX + static_cast<int>(kIconSize) + kIconGap, sizeHint().height()};
}

QString GestureHint::text() const { return line_->text(); }

void GestureHint::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The radius is far larger than half the height, which makes the ends fully round.
  QvPainting::roundedBox(painter, QRectF(rect()), 9999, QColor(QvColors::popup), QColor(QvColors::border));
}

}  // namespace quorvel
