#include "app/src/screens/gallery/skeleton_card.h"

#include <QVariantAnimation>  // qv_skeleton.h holds a QPointer to one
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/gallery/project_card.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_share_row.h"
#include "design/src/widgets/qv_skeleton.h"

namespace quorvel {

namespace {

constexpr int kInner = 16;
constexpr int kLineGap = 8;

// The project card's thumbnail area: a dark fill over a divider line.
class ThumbnailGhost : public QWidget {
 public:
  explicit ThumbnailGhost(QWidget* parent) : QWidget(parent) {
    setFixedHeight(ProjectCard::kThumbnailHeight);
    auto* centre = new QVBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 1);
    centre->addWidget(new QvSkeleton(160, 160, 4, this), 0, Qt::AlignCenter);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::inset));
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(QvColors::divider));
  }
};

}  // namespace

SkeletonCard::SkeletonCard(QWidget* parent) : QvCard(new QWidget, parent) {
  setPadding(QMargins());
  setRadius(12);
  // Darker than a project card, so that the shimmering lines (drawn in the raised tone) show on it.
  setColor(QColor::fromRgba(QvColors::popup));
  auto* column = new QVBoxLayout(child());
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new ThumbnailGhost(child()));
  auto* lines = new QVBoxLayout;
  lines->setContentsMargins(kInner, kInner, kInner, kInner);
  lines->setSpacing(kLineGap);
  lines->addWidget(new QvShareRow(new QvSkeleton(std::nullopt, 14, 6), 55));
  lines->addWidget(new QvShareRow(new QvSkeleton(std::nullopt, 12, 6), 80));
  column->addLayout(lines);
}

}  // namespace quorvel
