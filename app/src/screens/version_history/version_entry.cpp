/*
 * Builds one version's card once, from the values passed to the constructor, and afterwards
 * changes only its look. The entry holds the chosen flag and the pointer interaction, while an
 * inner body widget reads both from it at paint time. Each change of either therefore has to ask
 * the body for a repaint.
 */
#include "app/src/screens/version_history/version_entry.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/version_history/history_texts.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_tag.h"

namespace quorvel {

namespace {

constexpr int kSelectedFillAlpha = 36;
constexpr int kSelectedLineAlpha = 115;
constexpr double kRadius = 10;

QColor withAlpha(QRgb rgb, int alpha) {
  QColor color = QColor::fromRgba(rgb);
  // Replaces whatever alpha the packed colour carried, so the theme's accent can serve as a
  // translucent tint.
  color.setAlpha(alpha);
  return color;
}

}  // namespace

// The card's look, painted from the entry's chosen state and its interaction.
class VersionEntry::Body : public QWidget {
 public:
  // Takes the width offered but keeps the height its layout asks for, so cards do not stretch in a
  // tall panel.
  explicit Body(VersionEntry* entry) : entry_(entry) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the whole border
    // inside the widget and on the pixel grid.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = QColor::fromRgba(QvColors::surface);
    QColor line = QColor::fromRgba(QvColors::border);
    // Being chosen wins over hovering: a chosen card keeps its accent look under the pointer.
    if (entry_->chosen_) {
      fill = withAlpha(QvColors::accent, kSelectedFillAlpha);
      line = withAlpha(QvColors::accent, kSelectedLineAlpha);
    } else if (entry_->interaction().hovered) {
      fill = QColor::fromRgba(QvColors::raised);
    }
    painter.setPen(QPen(line, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, kRadius, kRadius);
  }

 private:
  VersionEntry* entry_;
};

VersionEntry::VersionEntry(const DocVersion& version, QWidget* parent) : QvTapArea(parent), id_(version.id) {
  setObjectName(QStringLiteral("history-version-") + version.id);
  setSemanticLabel(version.label + QLatin1Char(' ') + HistoryTexts::hm(version.at));
  // The same radius as the painted card, so the tap area's corners match it.
  setBorderRadius(kRadius);

  body_ = new Body(this);
  auto* row = new QHBoxLayout(body_);
  row->setContentsMargins(8, 8, 10, 8);
  row->setSpacing(10);
  auto* thumbnail = new FitPixels({version.thumbnail, false, std::nullopt});
  thumbnail->setFixedSize(kThumbnailSide, kThumbnailSide);
  row->addWidget(thumbnail);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* label = new QvElidedLine(version.label, QvType::body().withColor(QColor::fromRgba(QvColors::textStrong)));
  label->setObjectName(QStringLiteral("history-version-label"));
  texts->addWidget(label);
  auto* meta = new QvElidedLine(HistoryTexts::hm(version.at) + QStringLiteral(" · ") +
                                    QString::number(version.pixels) + QStringLiteral(" px"),
                                QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)));
  meta->setObjectName(QStringLiteral("history-version-meta"));
  texts->addWidget(meta);
  // The texts take all spare width, while the thumbnail keeps its fixed side and the badge its own
  // size.
  row->addLayout(texts, 1);
  if (version.milestone) {
    auto* badge = new QvTag(kMilestoneBadge);
    badge->setObjectName(QStringLiteral("history-version-badge"));
    row->addWidget(badge, 0, Qt::AlignVCenter);
  }
  setContent(body_);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The hover state lives in the entry but is painted by the body, which would otherwise keep its
  // old fill. qOverload picks the update() without arguments among its overloads.
  connect(this, &QvTapArea::interactionChanged, body_, qOverload<>(&QWidget::update));
}

void VersionEntry::setChosen(bool chosen) {
  // The list calls this for every entry on each state it takes, so an unchanged flag must not cost
  // a repaint.
  if (chosen == chosen_) return;
  chosen_ = chosen;
  setSelected(chosen);
  body_->update();
}

}  // namespace quorvel
