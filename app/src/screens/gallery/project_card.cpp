#include "app/src/screens/gallery/project_card.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "app/src/screens/gallery/thumbnail_images.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_pixel_blocks.h"
#include "design/src/widgets/qv_tag.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
constexpr int kSide = 16;
constexpr int kVertical = 14;
constexpr int kLineGap = 4;
constexpr int kTagGap = 12;
constexpr double kIconSize = 32;
constexpr double kIconStroke = 1.75;
}  // namespace

// The thumbnail area: a dark fill with a divider under it, and the finished picture centred, or the
// "projects" icon for a project without a thumbnail (none made, or a file missing or unreadable).
class ProjectCard::ThumbnailArea : public QWidget {
 public:
  explicit ThumbnailArea(ThumbnailImages& images, QWidget* parent) : QWidget(parent), images_(images) {
    setFixedHeight(kThumbnailHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

  void setSource(ThumbnailImages::Source source) {
    source_ = std::move(source);
    ratio_ = devicePixelRatioF();
    const std::optional<QImage> made = images_.imageFor(source_, ratio_);
    picture_ = made.value_or(QImage());
    placeholder_ = made && made->isNull();
    update();
  }
  void pictureReady(const ThumbnailImages::Source& source) {
    if (source != source_) return;
    const std::optional<QImage> made = images_.imageFor(source_, ratio_);
    if (!made) return;
    // Until the picture for a new ratio is made, the one shown stays.
    if (!made->isNull() || !placeholder_) {
      picture_ = *made;
      placeholder_ = made->isNull();
    }
    update();
  }
  bool showsPicture() const { return !picture_.isNull(); }
  bool showsPlaceholder() const { return placeholder_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::inset));
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(QvColors::divider));
    const QRect area(0, 0, width(), height() - 1);
    const double ratio = QvPixelBlocks::ratioOf(painter.deviceTransform());
    if (!source_.isEmpty() && ratio != ratio_) {
      // Painted for another screen (the window moved, or a picture of it is taken): its own picture is
      // asked for, and pictureReady shows it.
      ratio_ = ratio;
      pictureReady(source_);
    }
    if (!picture_.isNull()) {
      const QSizeF shown = picture_.deviceIndependentSize();
      const QPointF at = QPointF(area.center()) - QPointF(std::floor(shown.width() / 2), std::floor(shown.height() / 2));
      // One picture pixel a device pixel, from a whole device pixel.
      const QvDevicePixels device(painter);
      const QPointF corner = device.toDevice().map(at);
      painter.drawImage(QRectF(QPointF(std::round(corner.x()), std::round(corner.y())), QSizeF(picture_.size())), picture_,
                        QRectF(picture_.rect()));
    } else if (placeholder_) {
      const QvIconPainter icon(QvIcons::projects(), QColor::fromRgba(QvColors::textMuted), kIconStroke);
      painter.translate(area.center() - QPointF(kIconSize / 2, kIconSize / 2));
      painter.setRenderHint(QPainter::Antialiasing);
      icon.paint(painter, QSizeF(kIconSize, kIconSize));
    }
  }

 private:
  ThumbnailImages& images_;
  ThumbnailImages::Source source_;
  double ratio_ = 1;
  QImage picture_;
  bool placeholder_ = true;  // no picture to make: the icon shows
};

ProjectCard::ProjectCard(ThumbnailImages& images, QWidget* parent) : QvCard(new QWidget, parent), images_(images) {
  setPadding(QMargins());
  setRadius(12);
  QWidget* content = child();
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  thumbnail_ = new ThumbnailArea(images_, content);
  column->addWidget(thumbnail_);

  // The tag sits beside the name only: the meta line under them has the card's whole width, so the
  // size, count and time ("16×16 · 4 khung · 3 phút trước") show whole in three columns at 1280 px.
  auto* info = new QGridLayout;
  info->setContentsMargins(kSide, kVertical, kSide, kVertical);
  info->setHorizontalSpacing(kTagGap);
  info->setVerticalSpacing(kLineGap);
  name_ = new QvElidedLine(QString(), QvType::mono().withSize(14).withWeight(700).withColor(QColor::fromRgba(QvColors::textStrong)), content);
  name_->setFixedHeight(static_cast<int>(std::ceil(QvType::mono().withSize(14).lineHeightPx())));
  meta_ = new QvElidedLine(QString(), QvType::mono12(), content);
  meta_->setFixedHeight(static_cast<int>(std::ceil(QvType::mono12().lineHeightPx())));
  tag_ = new QvTag(QString(), content);
  info->addWidget(name_, 0, 0, Qt::AlignVCenter);
  info->addWidget(tag_, 0, 1, Qt::AlignVCenter);
  info->addWidget(meta_, 1, 0, 1, 2);
  info->setColumnStretch(0, 1);
  column->addLayout(info);

  connect(&images_, &ThumbnailImages::ready, this,
          [this](const ThumbnailImages::Source& done) { thumbnail_->pictureReady(done); });
}

void ProjectCard::setProject(const ProjectSummary& project, const QString& meta, std::function<void()> onTap) {
  projectId_ = project.id();
  setObjectName(u"project-"_s + project.id());
  thumbnail_->setSource(ThumbnailImages::Source::of(project));
  name_->setText(project.name());
  meta_->setText(meta);
  tag_->setText(project.tag());
  setSemanticLabel(labelFor(project, meta));
  setOnTap(std::move(onTap));
}

QString ProjectCard::labelFor(const ProjectSummary& project, const QString& meta) {
  return project.name() + u", "_s + meta + u", "_s + project.tag();
}

bool ProjectCard::showsPicture() const { return thumbnail_->showsPicture(); }

bool ProjectCard::showsPlaceholder() const { return thumbnail_->showsPlaceholder(); }

}  // namespace quorvel
