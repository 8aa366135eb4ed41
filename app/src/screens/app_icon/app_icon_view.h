#pragma once
// The pieces of the app-icon generator: the source column (character, size in the source, background,
// colours, outline and safe-zone switches), the sizes column (scaling mode and the Android and iOS
// targets) and the preview (mask choice, the large icon and a mock home screen). Each is fed a state value
// and reports through the callbacks in it; the screen places them by the window's room.

#include <functional>
#include <memory>
#include <vector>

#include <QPainterPath>
#include <QString>
#include <QWidget>

#include "app/src/screens/app_icon/app_icon_rules.h"
#include "design/src/widgets/qv_tap_area.h"

class QScrollArea;
class QVBoxLayout;
class QvColorSwatch;
class QvPixelImage;
class QvSegmented;
class QvStyledText;
class QvTapFace;

namespace quorvel {

class SwitchRow;

// The clip of an icon mask over a w × w square: the inscribed circle, or a rounded square with the
// mask's corner radii (the drop's bottom-right corner much tighter than its other three).
QPainterPath iconMaskPath(IconMask mask, double w);

// One size to produce: its check box, label and caption, a tap toggling it.
class IconTargetRow : public QvTapArea {
  Q_OBJECT

 public:
  explicit IconTargetRow(const IconTarget& target, QWidget* parent = nullptr);
  void setState(bool chosen, IconFit fit, std::function<void()> onTap);
  QString caption() const { return caption_; }
  QRgb captionColor() const { return color_; }
  bool showsCheck() const { return check_; }

 private:
  IconTarget target_;
  QString caption_;
  QRgb color_ = 0;
  bool check_ = false;
  QvTapFace* face_ = nullptr;
};

class AppIconSource : public QWidget {
  Q_OBJECT

 public:
  struct State {
    AppIconState choices;
    std::function<void(IconSprite)> onSprite;
    std::function<void(int)> onScale;
    std::function<void(IconBackground)> onBackground;
    std::function<void(char)> onPrimary;
    std::function<void(char)> onSecondary;
    std::function<void(bool)> onOutline;
    std::function<void(bool)> onSafeZone;
  };

  explicit AppIconSource(QWidget* parent = nullptr);
  void setState(State state);
  QvTapArea* spriteTile(IconSprite sprite) const;
  QvSegmented* scale() const { return scale_; }
  QvSegmented* background() const { return background_; }
  // Swatch i of the primary (or secondary) colours, in palette order.
  QvColorSwatch* swatch(bool primary, int index) const;
  SwitchRow* outline() const { return outline_; }
  SwitchRow* safeZone() const { return safeZone_; }

 private:
  State state_;
  std::vector<QvTapArea*> tiles_;
  QvSegmented* scale_ = nullptr;
  QvSegmented* background_ = nullptr;
  std::vector<QvColorSwatch*> primary_;
  std::vector<QvColorSwatch*> secondary_;
  SwitchRow* outline_ = nullptr;
  SwitchRow* safeZone_ = nullptr;
};

class AppIconSizes : public QWidget {
  Q_OBJECT

 public:
  struct State {
    IconFit fit = IconFit::integer;
    std::set<int> targets;
    std::function<void(IconFit)> onFit;
    std::function<void(int size)> onTarget;
  };

  explicit AppIconSizes(QWidget* parent = nullptr);
  void setState(State state);
  QvSegmented* fit() const { return fit_; }
  QvStyledText* explanation() const { return explanation_; }
  IconTargetRow* row(int size) const;

 private:
  State state_;
  QvSegmented* fit_ = nullptr;
  QvStyledText* explanation_ = nullptr;
  std::vector<IconTargetRow*> rows_;
};

class AppIconPreview : public QWidget {
  Q_OBJECT

 public:
  struct State {
    int size = 384;  // the large icon's side: 384 wide, 288 otherwise
    IconMask mask = IconMask::squircle;
    QString spriteLabel;
    bool safeZone = false;
    std::shared_ptr<const PixelBuffer> big;   // render at size, integer fit, masked
    std::shared_ptr<const PixelBuffer> home;  // render at 60, fill fit, masked
    std::function<void(IconMask)> onMask;
  };

  explicit AppIconPreview(QWidget* parent = nullptr);
  void setState(State state);
  QvSegmented* masks() const { return masks_; }
  QvPixelImage* big() const { return big_; }
  QWidget* safeZone() const { return safeZone_; }
  QvPixelImage* homeIcon() const { return homeIcon_; }
  QWidget* homeScreen() const { return home_; }

 private:
  class SafeZone;
  class HomeScreen;
  class PlaceholderApp;

  State state_;
  QvSegmented* masks_ = nullptr;
  QWidget* bigBox_ = nullptr;
  QvPixelImage* big_ = nullptr;
  QWidget* safeZone_ = nullptr;  // a SafeZone
  QWidget* home_ = nullptr;      // a HomeScreen
  std::vector<PlaceholderApp*> placeholders_;
  QvPixelImage* homeIcon_ = nullptr;
  QvStyledText* homeLabel_ = nullptr;
};

}  // namespace quorvel
