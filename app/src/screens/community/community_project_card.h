#pragma once
// The project card of the community pages with what it shows: the community controls' sprite thumbnail
// (a namesake of the phone kit's, kept apart in namespace community), the like button and the card.

#include <functional>

#include <QString>
#include <QWidget>

#include "app/src/data/community/community_records.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace community {

// The sprite's 16 × 16 picture at a whole pixel scale, over the deep and bar checkerboard when asked.
class SpriteThumb : public QvPixelImage {
  Q_OBJECT

 public:
  SpriteThumb(PreviewSprite sprite, double pixelScale, bool checker, QWidget* parent = nullptr);

  PreviewSprite sprite() const { return sprite_; }

 private:
  PreviewSprite sprite_;
};

}  // namespace community

// The heart and the count: likes + 1 when the user likes it, in the accent; else likes, muted. Spoken as
// "Bỏ thích <title>" when liked, else "Thích <title>".
class LikeButton : public QvTapArea {
  Q_OBJECT

 public:
  // onTap must not throw: pages hand over a guarded callback.
  LikeButton(const CommunityProject& project, std::function<void()> onTap, QWidget* parent = nullptr);

  // The count shown for a project.
  static int shownCount(const CommunityProject& project);
};

// A card of corner radius 12 with a one-pixel border: the pressable top (the thumbnail area with the
// kind's tag and, for a remixable project, "remix được"; the title and "author · meta") keyed tapKey,
// and below it the price and the like button.
class CommunityProjectCard : public QWidget {
  Q_OBJECT

 public:
  struct Parts {
    CommunityProject project;
    std::function<void()> onOpen;  // must not throw: pages hand over guarded callbacks
    std::function<void()> onLike;
    double thumbHeight = 160;
    QString tapKey;
  };

  explicit CommunityProjectCard(Parts parts, QWidget* parent = nullptr);

  QvTapArea* openArea() const { return open_; }
  LikeButton* likeButton() const { return like_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QvTapArea* open_ = nullptr;
  LikeButton* like_ = nullptr;
};

}  // namespace quorvel
