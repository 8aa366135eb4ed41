/*
 * Builds and paints the three panels of the icon generator and turns what the user does in them
 * into callback calls. Each panel's constructor creates its child widgets once with starting
 * values; setState then stores a new state and pushes it into those widgets, so it has to run
 * before a panel shows real choices. A tap or a segment change goes out through a callback from
 * the last state, and the stored choices change only with the next setState. The panels find
 * tiles, swatches and target rows by position, so the order in which the constructors fill those
 * lists matters later.
 */
#include "app/src/screens/app_icon/app_icon_view.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/kit_panel/check_box_paint.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_face.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

constexpr int kTileHeight = 56;
constexpr int kRowHeight = 44;
constexpr int kHomeIcon = 60;
constexpr int kSelectedFillAlpha = 31;    // 0.12
constexpr int kSelectedBorderAlpha = 140; // 0.55
constexpr int kSwatchSize = 44;
// The mock home screen's wallpaper and its four stand-in apps: colours of the picture it draws.
constexpr QRgb kWallpaperLeft = 0xFF3B3F7A;
constexpr QRgb kWallpaperRight = 0xFF5D275D;
constexpr int kPlaceholderDotAlpha = 242;  // 0.95

// fromRgba keeps the alpha byte, which QColor's plain QRgb constructor would ignore.
QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

// The length is passed along because a string_view need not end in a zero byte.
QString text(std::string_view view) { return QString::fromUtf8(view.data(), qsizetype(view.size())); }

// Zero margins and spacing leave the gaps to the callers. Giving the owner to the layout installs
// it, so widgets added to the column become the owner's children.
QVBoxLayout* bareColumn(QWidget* owner) {
  auto* column = new QVBoxLayout(owner);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  return column;
}

QWidget* captionText(const QString& caption) { return new QvStyledText(caption, QvType::caption()); }

// Each segment carries its enum value as an int, because the change handlers read the value with
// toInt and cast it back to the enum.
template <class Table>
std::vector<QvSegment> segmentsOf(const Table& table) {
  std::vector<QvSegment> segments;
  for (const auto& row : table.rows()) segments.push_back({QVariant(static_cast<int>(row.value)), text(row.label), {}});
  return segments;
}

}  // namespace

// The radii are shares of w, so a mask keeps its shape at any size, and none exceeds w / 2, beyond
// which neighbouring corners would overlap. With w = 60 the drop has three corners of radius 30
// and a bottom-right one of 7.2: its top edge shrinks to a point and its right edge runs straight
// from (60, 30) to (60, 52.8).
QPainterPath iconMaskPath(IconMask mask, double w) {
  QPainterPath path;
  const auto rounded = [&path, w](double r, double bottomRight) {
    // Clockwise from the top edge: top-right, bottom-right, bottom-left, top-left corners.
    path.moveTo(r, 0);
    path.lineTo(w - r, 0);
    // Qt counts arc angles counter-clockwise from three o'clock, so 90 is the top of the corner's
    // circle and a sweep of -90 runs clockwise to its right side. The rectangle bounds the whole
    // circle, hence two radii a side.
    path.arcTo(QRectF(w - 2 * r, 0, 2 * r, 2 * r), 90, -90);
    path.lineTo(w, w - bottomRight);
    path.arcTo(QRectF(w - 2 * bottomRight, w - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight), 0, -90);
    path.lineTo(r, w);
    path.arcTo(QRectF(0, w - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(0, r);
    path.arcTo(QRectF(0, 0, 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
  };
  switch (mask) {
    case IconMask::circle: path.addEllipse(QRectF(0, 0, w, w)); break;
    case IconMask::squircle: rounded(0.34 * w, 0.34 * w); break;
    case IconMask::rounded: rounded(0.22 * w, 0.22 * w); break;
    case IconMask::drop: rounded(w / 2, 0.12 * w); break;
    case IconMask::ios: rounded(0.225 * w, 0.225 * w); break;
  }
  return path;
}

// The row stretches with its column but keeps its height. Its face gets its drawing from setState,
// so a new row has no content until that is called.
IconTargetRow::IconTargetRow(const IconTarget& target, QWidget* parent) : QvTapArea(parent), target_(target) {
  setObjectName(QStringLiteral("icon-target-") + QString::number(target.size));
  setSemanticLabel(text(target.platform) + QLatin1Char(' ') + text(target.label));
  setMinSize({44, 44});
  setBorderRadius(0);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  face_ = new QvTapFace(this, 0, kRowHeight, {});
}

// Derives the caption, its colour and the check mark from the target and the scaling mode, keeps
// them for the accessors and hands copies to the paint closure. The tick box follows chosen alone,
// while the check mark follows the scaling mode, so a row can show either without the other.
void IconTargetRow::setState(bool chosen, IconFit fit, std::function<void()> onTap) {
  caption_ = AppIconRules::sizeCaption(target_, fit);
  color_ = AppIconRules::statusColor(target_, fit);
  check_ = AppIconRules::showsCheck(target_, fit);
  setToggled(chosen);
  face_->setPaint([label = text(target_.label), caption = caption_, color = color_, check = check_, chosen](
                      QPainter& painter, const QRectF& box, const QvInteraction&) {
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), 1), token(QvColors::divider));
    const double middle = box.center().y();
    // The row fills from both ends and the label takes the rest. In a 300 px row starting at 0,
    // the label begins at 14 + 18 + 10 = 42; with a check mark the right limit drops from 286 to
    // 270, an 80 px caption then starts at 190, and the label gets 190 - 8 - 42 = 140 px.
    double left = box.left() + 14;
    double right = box.right() - 14;
    paintCheckBox(painter, QRectF(left, middle - 9, 18, 18), chosen, 4, 13);
    left += 18 + 10;
    if (check) {
      // The mark is drawn from the painter's origin, so the origin moves to its corner; restoring
      // it keeps the shift away from the texts drawn next.
      painter.save();
      painter.translate(right - 12, middle - 6);
      const QvIconDataPtr& mark = QvIcons::check();
      QvIconPainter(mark, token(color), mark->strokeWidth()).paint(painter, {12, 12});
      painter.restore();
      right -= 12 + 4;
    }
    // The caption is measured before the label is placed because it is drawn uncut and the label
    // has to give way to it. The extra pixel in its box leaves room for a fractional width.
    const QvTextStyle captionStyle = QvType::mono().withSize(11);
    const double captionWidth = QvText::measure(caption, captionStyle).width();
    QvText::draw(painter, QRectF(right - captionWidth, box.top(), captionWidth + 1, box.height()), caption, captionStyle,
                 token(color), QvTextOptions::oneLine().uncut());
    QvText::draw(painter, QRectF(left, box.top(), right - captionWidth - 8 - left, box.height()), label,
                 QvType::bodySmall(), token(QvColors::textStrong), QvTextOptions::oneLine());
  });
  setOnTap(std::move(onTap));
}

AppIconSource::AppIconSource(QWidget* parent) : QWidget(parent) {
  auto* column = bareColumn(this);
  column->addWidget(new QvSectionLabel(QStringLiteral("Nhân vật")));
  column->addSpacing(10);
  auto* tiles = new QHBoxLayout;
  tiles->setContentsMargins(0, 0, 0, 0);
  tiles->setSpacing(6);
  // Tiles are stored in table order, and setState and spriteTile take a position in tiles_ as the
  // IconSprite value. The table must therefore list the characters in enum order from 0, or a tile
  // would show and report another character.
  for (const auto& row : kIconSprites.rows()) {
    auto* tile = new QvTapArea;
    tile->setObjectName(QStringLiteral("icon-sprite-") + text(row.name));
    tile->setSemanticLabel(text(row.label));
    tile->setMinSize({44, 44});
    tile->setBorderRadius(8);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The face is not kept in a member: setState gets it back through the tile's content() and
    // casts it to QvTapFace, so a tile must keep this kind of content.
    new QvTapFace(tile, 0, kTileHeight, {});
    tiles->addWidget(tile, 1);
    tiles_.push_back(tile);
  }
  column->addLayout(tiles);
  column->addSpacing(8);
  scale_ = new QvSegmented({{QVariant(2), QStringLiteral("Lấp đầy ×2"), {}}, {QVariant(1), QStringLiteral("Có lề ×1"), {}}},
                           QVariant(2), 52);
  scale_->setObjectName(QStringLiteral("icon-scale"));
  // The handler looks in state_ when the control changes, so a callback given in a later setState
  // takes effect without connecting again.
  scale_->setOnChanged([this](const QVariant& v) {
    callCopy(state_.onScale, v.toInt());
  });
  column->addWidget(scale_);
  column->addSpacing(22);
  column->addWidget(new QvSectionLabel(QStringLiteral("Nền")));
  column->addSpacing(10);
  background_ = new QvSegmented(segmentsOf(kIconBackgrounds), QVariant(0), 52);
  background_->setObjectName(QStringLiteral("icon-background"));
  background_->setOnChanged([this](const QVariant& v) {
    callCopy(state_.onBackground, static_cast<IconBackground>(v.toInt()));
  });
  column->addWidget(background_);
  column->addSpacing(12);
  // Runs once for each colour list. A swatch's position in its list equals its letter's position
  // in kKeyLetters, which setState relies on when it marks the selected one. The wrap layout
  // starts a new line when the panel is too narrow for all the swatches.
  const auto swatches = [this, column](const QString& caption, bool primary) {
    column->addWidget(captionText(caption));
    column->addSpacing(6);
    auto* holder = new QWidget;
    auto* wrap = new QvWrapLayout(6, 6, holder);
    wrap->setContentsMargins(0, 0, 0, 0);
    std::vector<QvColorSwatch*>& list = primary ? primary_ : secondary_;
    for (char letter : SampleSprites::kKeyLetters) {
      auto* swatch = new QvColorSwatch(QColor::fromRgba(SampleSprites::keyColor(letter)), kSwatchSize);
      swatch->setObjectName((primary ? QStringLiteral("icon-primary-") : QStringLiteral("icon-secondary-")) + QLatin1Char(letter));
      swatch->setSemanticLabel(AppIconRules::swatchLabel(primary ? QStringLiteral("chính") : QStringLiteral("phụ"), letter));
      swatch->setOnTap([this, primary, letter] {
        const auto& callback = primary ? state_.onPrimary : state_.onSecondary;
        if (callback) callback(letter);
      });
      wrap->addWidget(swatch);
      list.push_back(swatch);
    }
    column->addWidget(holder);
  };
  swatches(QStringLiteral("Màu chính"), true);
  column->addSpacing(10);
  swatches(QStringLiteral("Màu phụ (chuyển sắc / ô cờ)"), false);
  column->addSpacing(16);
  // The starting values, on here and off for the safe zone below, hold only until the first
  // setState.
  outline_ = new SwitchRow({QStringLiteral("Viền tối quanh nhân vật"), std::nullopt, true, [this](bool on) {
                              callCopy(state_.onOutline, on);
                            }, std::nullopt});
  outline_->setObjectName(QStringLiteral("icon-outline"));
  column->addWidget(outline_);
  column->addSpacing(10);
  safeZone_ = new SwitchRow({QStringLiteral("Hiện vùng an toàn Android"), std::nullopt, false, [this](bool on) {
                               callCopy(state_.onSafeZone, on);
                             }, std::nullopt});
  safeZone_->setObjectName(QStringLiteral("icon-safe-zone"));
  column->addWidget(safeZone_);
}

// The reference c points into the stored state, because the argument has been moved from by then.
void AppIconSource::setState(State state) {
  state_ = std::move(state);
  const AppIconState& c = state_.choices;
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const auto sprite = static_cast<IconSprite>(i);
    const bool selected = sprite == c.sprite;
    tiles_[i]->setSelected(selected);
    auto* face = static_cast<QvTapFace*>(tiles_[i]->content());
    face->setPaint([selected, pixels = SampleSprites::buffer(AppIconRules::rowsOf(sprite))](
                       QPainter& painter, const QRectF& box, const QvInteraction&) {
      // Half a pixel inwards, the edge runs through pixel centres, so a thin border stays sharp
      // and inside the tile.
      const QRectF body = box.adjusted(0.5, 0.5, -0.5, -0.5);
      if (selected) {
        QvPainting::roundedBox(painter, body, 10, QvColors::withAlpha(QvColors::accent, kSelectedFillAlpha),
                               QvColors::withAlpha(QvColors::accent, kSelectedBorderAlpha));
      } else {
        QvPainting::roundedBox(painter, body, 10, token(QvColors::raised), token(QvColors::border));
      }
      painter.save();
      // Centres the 32 x 32 character: in a 90 x 56 tile the centre is (45, 28), so drawing starts
      // at (29, 12).
      painter.translate(box.center() - QPointF(16, 16));
      QvPixelPainter(pixels, std::nullopt).paint(painter, {32, 32});
      painter.restore();
    });
    face->update();
    // Unlike the segmented controls, each tile's closure owns a copy of the callback together with
    // its character, so this loop has to run again for a new callback to reach the tiles. Without
    // a callback the tile gets an empty function.
    const auto onSprite = state_.onSprite;
    tiles_[i]->setOnTap(onSprite ? std::function<void()>([onSprite, sprite] { onSprite(sprite); }) : std::function<void()>());
  }
  scale_->setValue(QVariant(c.scale));
  background_->setValue(QVariant(static_cast<int>(c.background)));
  // The two lists are marked independently, so the same letter may be selected in both. A letter
  // outside kKeyLetters leaves its list with nothing selected.
  for (std::size_t i = 0; i < SampleSprites::kKeyLetters.size(); ++i) {
    primary_[i]->setSwatchSelected(SampleSprites::kKeyLetters[i] == c.primary);
    secondary_[i]->setSwatchSelected(SampleSprites::kKeyLetters[i] == c.secondary);
  }
  // The switch's present state is read, changed in one field and written back, which keeps the
  // label and the handler set in the constructor.
  SwitchRow::State outline = outline_->state();
  outline.value = c.outline;
  outline_->setState(std::move(outline));
  SwitchRow::State safe = safeZone_->state();
  safe.value = c.safeZone;
  safeZone_->setState(std::move(safe));
}

QvTapArea* AppIconSource::spriteTile(IconSprite sprite) const { return tiles_.at(static_cast<std::size_t>(sprite)); }

// A negative index becomes a huge unsigned one, so at() throws for it just as it does for an index
// past the end.
QvColorSwatch* AppIconSource::swatch(bool primary, int index) const {
  return (primary ? primary_ : secondary_).at(static_cast<std::size_t>(index));
}

AppIconSizes::AppIconSizes(QWidget* parent) : QWidget(parent) {
  auto* column = bareColumn(this);
  column->addWidget(new QvSectionLabel(QStringLiteral("Cách phóng to")));
  column->addSpacing(10);
  fit_ = new QvSegmented({{QVariant(static_cast<int>(IconFit::integer)), QStringLiteral("Bội số nguyên + lề"), {}},
                          {QVariant(static_cast<int>(IconFit::fill)), QStringLiteral("Lấp đầy (nội suy)"), {}}},
                         QVariant(0), 52);
  fit_->setObjectName(QStringLiteral("icon-fit"));
  fit_->setOnChanged([this](const QVariant& v) {
    callCopy(state_.onFit, static_cast<IconFit>(v.toInt()));
  });
  column->addWidget(fit_);
  column->addSpacing(8);
  explanation_ = new QvStyledText(QString(), QvType::caption());
  column->addWidget(explanation_);
  column->addSpacing(12);
  // Rows are stored with the Android targets first and the iOS ones after them, while setState and
  // row() pair rows_[i] with IconTarget::all()[i]. The target table must keep that same order, or
  // a row would get the tick and the tap of another size.
  for (const auto& [platform, heading] : {std::pair{std::string_view("Android"), QStringLiteral("Android · mipmap + Play")},
                                          std::pair{std::string_view("iOS"), QStringLiteral("iOS · AppIcon.appiconset")}}) {
    auto* body = new QWidget;
    auto* list = bareColumn(body);
    auto* header = new QWidget;
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(14, 12, 14, 6);
    headerLayout->addWidget(new QvStyledText(heading, QvType::bodySmall().withWeight(600).withColor(token(QvColors::textStrong))));
    list->addWidget(header);
    for (const IconTarget& target : IconTarget::all()) {
      if (target.platform != platform) continue;
      auto* row = new IconTargetRow(target);
      list->addWidget(row);
      rows_.push_back(row);
    }
    column->addWidget(new PanelCard(body, QMargins(), token(QvColors::raised)));
    column->addSpacing(12);
  }
}

void AppIconSizes::setState(State state) {
  state_ = std::move(state);
  fit_->setValue(QVariant(static_cast<int>(state_.fit)));
  explanation_->setText(AppIconRules::fitExplanation(state_.fit));
  // A target is identified by its size alone, in the chosen set and in the callback, so two
  // targets of equal size would be ticked together. As with the character tiles, each row owns a
  // copy of the callback.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int size = IconTarget::all()[i].size;
    const auto onTarget = state_.onTarget;
    rows_[i]->setState(state_.targets.contains(size), state_.fit,
                       onTarget ? std::function<void()>([onTarget, size] { onTarget(size); }) : std::function<void()>());
  }
}

// Searches by size and returns the first match, or null when no target has that size, so callers
// must check an arbitrary size.
IconTargetRow* AppIconSizes::row(int size) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (IconTarget::all()[i].size == size) return rows_[i];
  }
  return nullptr;
}

// The Android safe-zone circles over the large icon; it takes no pointer input.
class AppIconPreview::SafeZone : public QWidget {
 public:
  explicit SafeZone(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = QRectF(rect()).center();
    // The radii are 33 and 36 parts of a 108-part width, so the circles follow the preview's size:
    // 88 and 96 px at 288, about 117.3 and 128 px at 384.
    const double w = width();
    painter.setPen(QPen(token(QvColors::success), 2));
    painter.drawEllipse(centre, w * 33 / 108, w * 33 / 108);
    painter.setPen(QPen(QvColors::withAlpha(QvColors::warning, 179), 2));
    painter.drawEllipse(centre, w * 36 / 108, w * 36 / 108);
  }
};

// A stand-in app on the home screen: a square of its colour cut by the mask, a white dot in the middle.
class AppIconPreview::PlaceholderApp : public QWidget {
 public:
  explicit PlaceholderApp(QRgb color) : color_(color) { setFixedSize(kHomeIcon, kHomeIcon); }
  void setMask(IconMask mask) {
    mask_ = mask;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip has to be set before the fill, which covers the whole square; the mask alone gives
    // the app its shape. For the squircle at 60 px the corners have a radius of 20.4.
    painter.setClipPath(iconMaskPath(mask_, width()));
    painter.fillRect(rect(), token(color_));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, kPlaceholderDotAlpha));
    painter.drawEllipse(QRectF(rect()).center(), 11, 11);
  }

 private:
  QRgb color_;
  IconMask mask_ = IconMask::squircle;
};

// The wallpaper box of the mock home screen.
class AppIconPreview::HomeScreen : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at the present width, so it is built on each paint; a fixed end would
    // leave part of a wider box in one flat colour.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, token(kWallpaperLeft));
    gradient.setColorAt(1, token(kWallpaperRight));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(rect()), 20, 20);
  }
};

AppIconPreview::AppIconPreview(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 24, 16, 24);
  column->setSpacing(0);
  auto* maskRow = new QHBoxLayout;
  maskRow->setContentsMargins(0, 0, 0, 0);
  maskRow->setSpacing(10);
  maskRow->addWidget(captionText(QStringLiteral("Mặt nạ")), 0, Qt::AlignVCenter);
  masks_ = new QvSegmented(segmentsOf(kIconMasks), QVariant(1), 52);
  masks_->setObjectName(QStringLiteral("icon-mask"));
  masks_->setOnChanged([this](const QVariant& v) {
    callCopy(state_.onMask, static_cast<IconMask>(v.toInt()));
  });
  maskRow->addWidget(masks_, 1);
  auto* maskHolder = new QWidget;
  maskHolder->setLayout(maskRow);
  column->addWidget(maskHolder, 0, Qt::AlignHCenter);
  column->addSpacing(16);

  // This box has no layout because the icon and the safe-zone circles must lie on top of each
  // other; setState gives both the same geometry.
  bigBox_ = new QWidget;
  big_ = new QvPixelImage(nullptr, 1, bigBox_);
  big_->setObjectName(QStringLiteral("icon-big"));
  big_->setCheckerboard(true, token(QvColors::inset), token(QvColors::popup));
  safeZone_ = new SafeZone(bigBox_);
  column->addWidget(bigBox_, 0, Qt::AlignHCenter);
  column->addSpacing(20);

  home_ = new HomeScreen;
  home_->setObjectName(QStringLiteral("icon-home"));
  home_->setMaximumWidth(600);
  auto* homeColumn = new QVBoxLayout(home_);
  homeColumn->setContentsMargins(20, 16, 20, 14);
  homeColumn->setSpacing(10);
  homeColumn->addWidget(new QvStyledText(QStringLiteral("Xem trên màn hình chính"),
                                         QvType::caption().withColor(token(QvColors::textStrong))));
  auto* icons = new QHBoxLayout;
  icons->setContentsMargins(0, 0, 0, 0);
  icons->setSpacing(0);
  // Adds one labelled cell with a stretch before it. With the last stretch after the loop, five
  // cells stand between six equal gaps: when each cell is 60 px wide in 560 px of room, a gap is
  // 260 / 6, about 43 px. The caption is returned so that the user's icon can be renamed later.
  const auto homeIcon = [icons](QWidget* child, const QString& label) -> QvStyledText* {
    auto* cell = new QWidget;
    auto* cellColumn = bareColumn(cell);
    cellColumn->addWidget(child, 0, Qt::AlignHCenter);
    cellColumn->addSpacing(6);
    auto* caption = new QvStyledText(label, QvType::caption().withSize(12).withColor(token(QvColors::textStrong)));
    caption->setAlignment(Qt::AlignHCenter);
    cellColumn->addWidget(caption, 0, Qt::AlignHCenter);
    icons->addStretch(1);
    icons->addWidget(cell);
    return caption;
  };
  const std::pair<QRgb, const char*> apps[] = {
      {0xFFE06C75, "Lịch"}, {0xFFE5C07B, "Ảnh"}, {0xFF98C379, "Bản đồ"}, {0xFFC678DD, "Nhạc"}};
  for (const auto& [color, label] : apps) {
    auto* app = new PlaceholderApp(color);
    placeholders_.push_back(app);
    homeIcon(app, QString::fromUtf8(label));
  }
  homeIcon_ = new QvPixelImage(nullptr, 1);
  homeIcon_->setObjectName(QStringLiteral("icon-home-user"));
  homeIcon_->setFixedSize(kHomeIcon, kHomeIcon);
  homeLabel_ = homeIcon(homeIcon_, QString());
  icons->addStretch(1);
  homeColumn->addLayout(icons);
  column->addWidget(home_);
  column->addStretch(1);
}

void AppIconPreview::setState(State state) {
  state_ = std::move(state);
  masks_->setValue(QVariant(static_cast<int>(state_.mask)));
  // The mask control follows the preview's size: 400 px wide beside a 384 px icon, 330 px beside a
  // 288 px one.
  masks_->setFixedWidth(state_.size >= 384 ? 400 : 330);
  bigBox_->setFixedSize(state_.size, state_.size);
  big_->setGeometry(0, 0, state_.size, state_.size);
  safeZone_->setGeometry(0, 0, state_.size, state_.size);
  big_->setPixels(state_.big);
  big_->setSemanticLabel(QStringLiteral("Icon ") + state_.spriteLabel + QStringLiteral(", mặt nạ ") +
                         text(kIconMasks.label(state_.mask)));
  safeZone_->setVisible(state_.safeZone);
  // The circles must stay above the icon, which fills the same rectangle and would otherwise hide
  // them.
  safeZone_->raise();
  for (PlaceholderApp* app : placeholders_) app->setMask(state_.mask);
  homeIcon_->setPixels(state_.home);
  homeLabel_->setText(state_.spriteLabel);
}

}  // namespace quorvel
