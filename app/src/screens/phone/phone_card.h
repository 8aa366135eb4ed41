#pragma once
// The card of the phone grids and what it shows: the phone kit's own sprite thumbnail (a namesake of the
// community controls' thumbnail, kept apart in namespace phone), the monospaced badges, and the card
// with its thumbnail area over a body.

#include <functional>
#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>

#include "app/src/data/community/preview_sprite.h"
#include "app/src/screens/community/community_project_card.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel::phone {

// The phone kit's sprite thumbnail: the same picture as the community controls' namesake (the sprite at
// a whole pixel scale over the deep and bar checkerboard), kept a type of its own so that each kit names
// its own thumbnail.
class SpriteThumb : public community::SpriteThumb {
  Q_OBJECT

 public:
  using community::SpriteThumb::SpriteThumb;
};

// A monospaced badge: the text centred vertically, as wide as it is, in a box of corner radius 6.
class MonoBadge : public QWidget {
  Q_OBJECT

 public:
  struct Look {
    QColor color;
    QColor fill;
    double height = 22;
    int fontSize = 12;
    int weight = 700;
  };

  MonoBadge(const QString& text, Look look, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  // The price badge: 22 high, 12 px bold; free: success green on a green tint, else primary text on no fill.
  static MonoBadge* price(bool free, const QString& text);
  // "remix" in the light remix tint on a remix tint, 20 high, 10 px, semi-bold.
  static MonoBadge* remix();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  Look look_;
};

// A tappable card of corner radius 14 with a one-pixel border (lighter while hovered): a thumbTall
// deep-filled area with a line at its bottom, the sprite thumbnail centred and the badge 8 from the top
// and right, then the body at full width.
class PhoneCard : public QvTapArea {
  Q_OBJECT

 public:
  struct Parts {
    PreviewSprite sprite = PreviewSprite::knight;
    double thumbHeight = 150;
    double pixelScale = 6;
    QWidget* body = nullptr;        // the card takes ownership
    std::function<void()> onTap;    // must not throw: pages hand over a guarded callback
    QString semanticLabel;
    MonoBadge* badge = nullptr;     // optional; the card takes ownership
  };

  explicit PhoneCard(Parts parts, QWidget* parent = nullptr);

  SpriteThumb* thumb() const { return thumb_; }
  MonoBadge* badge() const { return badge_; }

 private:
  class Face;

  SpriteThumb* thumb_ = nullptr;
  MonoBadge* badge_ = nullptr;
};

}  // namespace quorvel::phone
