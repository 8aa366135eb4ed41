// Renders every control of the design system in each of its states into one picture,
// test-output/controls_gallery.png, for a person to look at. Each state is driven with real input
// in a window of its own, grabbed, and pasted into the sheet under a caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_motion.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_adaptive_scaffold.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_card.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_logo.h"
#include "design/src/widgets/qv_panel.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_progress_bar.h"
#include "design/src/widgets/qv_search_field.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_skeleton.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_tag.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_text_field.h"

namespace gallery_test {

// The values double as indexes into the name table in driveName(), so both lists must keep the
// same order and a new state needs an entry in each.
enum class Drive { idle, hover, pressed, focus, disabled };
const char* driveName(Drive d) {
  const char* names[] = {"idle", "hover", "pressed", "focus", "disabled"};
  return names[static_cast<int>(d)];
}

// Collects captioned pictures in the order they are added and lays them out only when render()
// runs. A row break is stored in the same list as an entry with a null image.
class Sheet {
 public:
  // A null image given here counts as a row break in render(), so its caption would not be drawn.
  void add(const QString& caption, const QImage& image) {
    shots_.push_back({caption, image});
  }
  void newRow() { shots_.push_back({QString(), QImage()}); }

  // Works in two passes, because the size of the sheet has to be known before the image is
  // created: the first pass gives each shot a position and tracks the extent, the second paints.
  QImage render() const {
    constexpr int margin = 12, captionHeight = 18, maxWidth = 1600;
    // Lay out left to right, wrapping; an empty shot forces a new row.
    struct Placed { QPoint at; const std::pair<QString, QImage>* shot; };
    // The entries point into shots_, which stays valid because nothing is added to the list while
    // rendering.
    std::vector<Placed> placed;
    int x = margin, y = margin, rowHeight = 0, width = 0;
    for (const auto& shot : shots_) {
      // Wraps when the picture and its right margin would pass 1600 px. The scaffold shots at a
      // pixel ratio of 1 show it: after the 900 px one x is 12 + 900 + 12 = 924, and 924 + 1240 +
      // 12 = 2176 is too wide, so the 1240 px one starts a new row.
      if (shot.second.isNull() || x + shot.second.width() + margin > maxWidth) {
        // Skipped when the row is still empty, so repeated breaks leave no blank rows, and a
        // picture wider than the limit is placed at the left edge instead of wrapping again.
        if (x > margin) {
          x = margin;
          y += rowHeight + captionHeight + margin;
          rowHeight = 0;
        }
        if (shot.second.isNull()) continue;
      }
      // The picture sits 18 px below the top of its row. The caption is later drawn in that gap,
      // by going back up the same captionHeight.
      placed.push_back({QPoint(x, y + captionHeight), &shot});
      // The cast drops the fraction of the measured width. The extra 8 px make up for it and keep
      // neighbouring captions apart.
      const int captionWidth = static_cast<int>(QvText::measure(shot.first, QvType::mono12()).width()) + 8;
      // A column is as wide as the wider of picture and caption, so a long caption over a narrow
      // control does not run into the next one. The trailing margin is part of x and so becomes
      // the right border of the sheet in the next line.
      x += std::max(shot.second.width(), captionWidth) + margin;
      width = std::max(width, x);
      rowHeight = std::max(rowHeight, shot.second.height());
    }
    // y is still the top of the last row here, so the height of that row, its caption and the
    // bottom margin have to be added.
    QImage sheet(width, y + rowHeight + captionHeight + margin, QImage::Format_ARGB32);
    sheet.fill(QColor(QvColors::background));
    QPainter painter(&sheet);
    for (const Placed& p : placed) {
      QvText::draw(painter, QRectF(p.at.x(), p.at.y() - captionHeight, 300, captionHeight), p.shot->first, QvType::mono12());
      painter.drawImage(p.at, p.shot->second);
    }
    return sheet;
  }

 private:
  std::vector<std::pair<QString, QImage>> shots_;
};

// A window on the page colour holding one control at (8, 8); drives the state, grabs the window.
QImage shoot(QWidget* control, QSize size, Drive drive, std::function<void()> enable = {}) {
  // Lives only for this call. Once the control is its child the window owns it and deletes it on
  // return, so callers pass a fresh heap object and must not touch it after shoot() returns.
  QWidget window;
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(QvColors::surface));
  window.setPalette(palette);
  // Leaves 8 px around the control on each side, which also gives the pointer a place to rest
  // outside it.
  window.resize(size + QSize(16, 16));
  control->setParent(&window);
  control->move(8, 8);
  control->resize(size);
  // The callback passed in is what makes a control react, so the disabled picture comes simply
  // from never installing it. It runs before the window is shown, so the first paint already has
  // the right state.
  if (drive != Drive::disabled && enable) enable();
  qvtest::showWindow(&window);
  // The enter event of showing under the last pointer position arrives queued: let it pass
  // before the pointer moves off, or an idle control would look hovered.
  QCoreApplication::processEvents();
  // (1, 1) lies in the 8 px border, outside the control.
  qvtest::moveMouse(&window, QPoint(1, 1));
  QCoreApplication::processEvents();
  // The offscreen platform may still report the pointer inside from the previous shot.
  for (QvTapArea* area : window.findChildren<QvTapArea*>()) {
    // The test does not depend on the area, so it skips the whole loop for the two states that
    // need the pointer on the control.
    if (drive == Drive::hover || drive == Drive::pressed) break;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(area, &leave);
  }
  // 6 px in from the left edge of the control and halfway down, in window coordinates. For a
  // control 70 px high this is (14, 43).
  const QPoint inside(8 + 6, 8 + size.height() / 2);
  switch (drive) {
    case Drive::hover: qvtest::moveMouse(&window, inside); break;
    case Drive::pressed: qvtest::press(&window, inside); break;
    // Focus arrives through the Tab key, so the control takes it as keyboard focus rather than
    // through a click.
    case Drive::focus: qvtest::pressKey(&window, Qt::Key_Tab); break;
    // Idle and disabled need no input: they are what remains after the pointer has been moved
    // away.
    default: break;
  }
  const QImage image = qvtest::grabImage(&window);
  // The release comes after the grab, since the button must be down in the picture. It ends the
  // press before the window is destroyed, so the press does not carry over into the next shot.
  if (drive == Drive::pressed) qvtest::release(&window, inside);
  return image;
}

// Also sets the order of the pictures from left to right within a group.
const std::vector<Drive> kStates = {Drive::idle, Drive::hover, Drive::pressed, Drive::focus, Drive::disabled};

// Builds the sheet group by group, with a row break between most groups. The only assertion in the
// body is that the picture could be saved; how the controls look is left to the viewer.
TEST(Gallery, EveryControlInEveryState) {
  // The setting is shared beyond this test, so the old value is kept and put back before the final
  // assertion, which would leave the function early on failure.
  const bool reduce = QvMotion::reduceMotion();
  QvMotion::setReduceMotion(true);  // animated controls stand still for the picture
  Sheet sheet;
  for (auto variant : {QvButtonVariant::primary, QvButtonVariant::secondary, QvButtonVariant::ghost}) {
    for (auto size : {QvButtonSize::small, QvButtonSize::regular, QvButtonSize::large}) {
      for (Drive d : kStates) {
        auto* button = new QvButton(QStringLiteral("Xuất ảnh"), variant, size);
        if (size == QvButtonSize::large) button->setIcon(QvIcons::exportIcon());
        // mid(16) and mid(13) cut as many characters as QvButtonVariant and QvButtonSize have,
        // plus one. Names built in another way would need other offsets.
        sheet.add(qvButtonVariantName(variant).mid(16) + "/" + qvButtonSizeName(size).mid(13) + " " + driveName(d),
                  shoot(button, button->sizeHint(), d, [button] { button->setOnPressed([] {}); }));
      }
      sheet.newRow();
    }
  }
  for (bool active : {false, true}) {
    for (Drive d : kStates) {
      auto* button = new QvIconButton(QvIcons::pencil(), QStringLiteral("Bút chì"));
      button->setActive(active);
      sheet.add(QStringLiteral("icon %1 %2").arg(active ? "active" : "", driveName(d)),
                shoot(button, button->sizeHint(), d, [button] { button->setOnPressed([] {}); }));
    }
  }
  sheet.newRow();
  // There is no disabled state in this list: a card without a tap callback is simply a plain card,
  // and that one is shot separately below.
  for (Drive d : {Drive::idle, Drive::hover, Drive::pressed, Drive::focus}) {
    auto* card = new QvCard(new QLabel(QStringLiteral("Thẻ có thể nhấn")));
    card->setPadding(QMargins(14, 14, 14, 14));
    sheet.add(QStringLiteral("card %1").arg(driveName(d)), shoot(card, QSize(200, 70), d, [card] { card->setOnTap([] {}); }));
  }
  {
    auto* plain = new QvCard(new QLabel(QStringLiteral("Thẻ tĩnh")));
    plain->setPadding(QMargins(14, 14, 14, 14));
    // No enable function is passed, so the card has no tap callback while the pointer is over it.
    // The picture shows how a card that cannot be tapped looks under the pointer.
    sheet.add(QStringLiteral("card plain hover"), shoot(plain, QSize(200, 70), Drive::hover));
  }
  sheet.newRow();
  {
    auto* label = new QvSectionLabel(QStringLiteral("Gần đây"));
    sheet.add(QStringLiteral("section label"), shoot(label, QSize(120, 16), Drive::idle));
    auto* tag = new QvTag(QStringLiteral("32×32"));
    sheet.add(QStringLiteral("tag"), shoot(tag, tag->sizeHint(), Drive::idle));
    auto* panel = new QvPanel(QStringLiteral("Bảng màu"), new QvTag(QStringLiteral("PICO-8")), 8);
    sheet.add(QStringLiteral("panel"), shoot(panel, QSize(160, 46), Drive::idle));
  }
  sheet.newRow();
  for (Drive d : kStates) {
    std::vector<QvSegment> segments = {{1, QStringLiteral("Bút"), {}}, {2, QStringLiteral("Tẩy"), {}}, {3, QStringLiteral("Đổ màu"), {}}};
    // The second segment is chosen, while shoot() points 6 px into the 260 px control, which is
    // the first segment. Hover and press are therefore seen on a segment that is not chosen.
    auto* control = new QvSegmented(segments, 2, 44);
    sheet.add(QStringLiteral("segmented %1").arg(driveName(d)),
              shoot(control, QSize(260, 44), d, [control] { control->setOnChanged([](const QVariant&) {}); }));
  }
  sheet.newRow();
  for (Drive d : {Drive::idle, Drive::hover, Drive::pressed, Drive::focus, Drive::disabled}) {
    // Twenty divisions of the range 0 to 1 make steps of 0.05, so 0.35 is the seventh step and is
    // labelled 35%.
    auto* slider = new QvSlider(QStringLiteral("Độ mờ"), 0.35, 0, 1, 20,
                                [](double v) { return QString::number(std::lround(v * 100)) + QLatin1Char('%'); });
    sheet.add(QStringLiteral("slider %1").arg(driveName(d)),
              shoot(slider, QSize(240, slider->sizeHint().height()), d, [slider] { slider->setOnChanged([](double) {}); }));
  }
  sheet.newRow();
  // The number works as two flags: 1 and 3 have text and focus, 2 and 3 have the error. The order
  // matches the names array further down.
  for (int variant = 0; variant < 4; ++variant) {
    auto* field = new QvTextField;
    field->setLabel(QStringLiteral("Tên dự án"));
    field->setHint(QStringLiteral("Nhập tên"));
    if (variant >= 2) field->setErrorText(QStringLiteral("Tên đã tồn tại"));
    if (variant == 1 || variant == 3) field->editor()->setText(QStringLiteral("Hiệp sĩ"));
    const bool focus = variant == 1 || variant == 3;
    // Declared outside the block so that the picture outlives the window, which deletes the field
    // at the closing brace.
    QImage image;
    {
      QWidget window;
      window.setAutoFillBackground(true);
      QPalette palette = window.palette();
      palette.setColor(QPalette::Window, QColor(QvColors::surface));
      window.setPalette(palette);
      auto* column = new QVBoxLayout(&window);
      column->setContentsMargins(8, 8, 8, 8);
      column->addWidget(field);
      // The height is read after the label and error text are set, because both make the field
      // taller. The width leaves 276 − 16 = 260 px for the field.
      window.resize(276, field->height() + 16);
      qvtest::showWindow(&window);
      // The focus goes to the inner editor directly, which is why these shots build their own
      // window instead of calling shoot().
      if (focus) field->editor()->setFocus(Qt::MouseFocusReason);
      else field->editor()->clearFocus();  // activation gave it the focus
      image = qvtest::grabImage(&window);
    }
    const char* names[] = {"field empty", "field focused", "field error", "field error+focus"};
    sheet.add(QString::fromLatin1(names[variant]), image);
  }
  {
    auto* search = new QvSearchField(QStringLiteral("Tìm dự án"), QStringLiteral("gallery-search"));
    sheet.add(QStringLiteral("search"), shoot(search, QSize(240, 44), Drive::idle));
  }
  sheet.newRow();
  // The middle value is 5/12, or 41.67 %, so the caption also shows what percentText() makes of a
  // fraction that is not a whole percent.
  for (double v : {0.0, 0.4166666666666667, 1.0}) {
    auto* bar = new QvProgressBar(v);
    bar->setBarHeight(6);
    // Read before the call below, because shoot() deletes the bar and the order in which the
    // arguments of one call are evaluated is not fixed.
    const QString caption = QStringLiteral("progress %1").arg(bar->percentText());
    sheet.add(caption, shoot(bar, QSize(200, 6), Drive::idle));
  }
  {
    // Motion is needed for the next two pictures, which freeze a running animation at a chosen
    // moment. It stays on until both have been shot.
    QvMotion::setReduceMotion(false);
    auto* bar = new QvProgressBar(std::nullopt);
    bar->setBarHeight(6);
    QWidget holder;
    bar->setParent(&holder);
    bar->resize(200, 6);
    // The bar is shown first so that its animation is under way; pausing it and setting the time
    // then pins the same frame on every run.
    qvtest::showWindow(&holder);
    bar->animation()->pause();
    bar->animation()->setCurrentTime(700);
    // Takes the bar away from the holder, which would otherwise delete it as a child. The window
    // in shoot() becomes the next owner.
    bar->setParent(nullptr);
    sheet.add(QStringLiteral("progress sweep at 700 ms"), shoot(bar, QSize(200, 6), Drive::idle));
    auto* skeleton = new QvSkeleton(260.0, 24.0);
    QWidget holder2;
    skeleton->setParent(&holder2);
    qvtest::showWindow(&holder2);
    skeleton->animation()->pause();
    skeleton->animation()->setCurrentTime(500);
    skeleton->setParent(nullptr);
    sheet.add(QStringLiteral("skeleton at 500 ms"), shoot(skeleton, QSize(260, 24), Drive::idle));
    // Switched back before the next skeleton is created, so that one is built and drawn under
    // reduced motion.
    QvMotion::setReduceMotion(true);
    auto* still = new QvSkeleton(120.0, 24.0);
    sheet.add(QStringLiteral("skeleton reduced"), shoot(still, QSize(120, 24), Drive::idle));
  }
  sheet.newRow();
  {
    auto* mark = new QvLogo(28);
    sheet.add(QStringLiteral("logo"), shoot(mark, mark->sizeHint(), Drive::idle));
    auto* full = new QvLogo(28, true, 17);
    sheet.add(QStringLiteral("logo wordmark"), shoot(full, full->sizeHint(), Drive::idle));
    // A 16 × 16 sprite with a transparent corner, at scales 8 and 2 over the checkerboard.
    auto sprite = std::make_shared<quorvel::PixelBuffer>(16, 16);
    // Paints a disc around (8, 8): (14, 8) has the squared distance 36 and is set, (15, 8) has 49
    // and is not. Where x + y is a multiple of 5 the second colour is used, which gives diagonal
    // stripes.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if ((x - 8) * (x - 8) + (y - 8) * (y - 8) < 40) sprite->set(x, y, (x + y) % 5 ? 0xFFE06C75 : 0xFFE6E9EF);
    for (double scale : {8.0, 2.0}) {
      auto* image = new QvPixelImage(sprite, scale);
      image->setCheckerboard(true, QColor(QvColors::inset), QColor(QvColors::popup));
      sheet.add(QStringLiteral("pixel image x%1").arg(scale), shoot(image, image->sizeHint(), Drive::idle));
    }
    // 60 × 30 is no multiple of the 8 px cell, so the picture includes cut cells: the last column
    // is 4 px wide and the last row 6 px high.
    auto* checker = new QvCheckerboard(8, QColor(QvColors::checker), QColor(QvColors::raised), nullptr, 60.0, 30.0);
    sheet.add(QStringLiteral("checkerboard"), shoot(checker, QSize(60, 30), Drive::idle));
    // The second colour has alpha 0x80, so its swatch lets the board underneath show through, and
    // its caption gets two more hex digits.
    for (QColor c : {QColor(0x61, 0xAF, 0xEF), QColor(0xE0, 0x6C, 0x75, 0x80)}) {
      for (bool selected : {false, true}) {
        auto* swatch = new QvColorSwatch(c, 44);
        swatch->setSwatchSelected(selected);
        sheet.add(QStringLiteral("swatch %1%2").arg(QvColorSwatch::hexOf(c), selected ? " sel" : ""),
                  shoot(swatch, swatch->sizeHint(), Drive::idle, [swatch] { swatch->setOnTap([] {}); }));
      }
    }
  }
  sheet.newRow();
  QvScaffoldConfig config;
  config.items = {{QStringLiteral("gallery"), QStringLiteral("Thư viện"), QvIcons::projects()},
                  {QStringLiteral("palettes"), QStringLiteral("Bảng màu"), QvIcons::palette()},
                  {QStringLiteral("library"), QStringLiteral("Kho"), QvIcons::library()}};
  config.bottomItems = {{QStringLiteral("settings"), QStringLiteral("Cài đặt"), QvIcons::settings()}};
  config.sectionTitle = QStringLiteral("Công cụ game");
  config.sectionItems = {{QStringLiteral("tiles"), QStringLiteral("Bản đồ ô"), QvIcons::tileset()},
                         {QStringLiteral("atlas"), QStringLiteral("Atlas"), QvIcons::grid()}};
  config.extraItems = {{QStringLiteral("tools"), QStringLiteral("Công cụ"), nullptr}};
  for (int width : {420, 700, 900, 1240}) {
    // The scaffold is itself the window and is grabbed whole, without shoot(). The second argument
    // is the key of one of the items above.
    QvAdaptiveScaffold scaffold(config, QStringLiteral("palettes"));
    scaffold.setBody(new QLabel(QStringLiteral("  Nội dung trang")));
    scaffold.resize(width, 420);
    qvtest::showWindow(&scaffold);
    if (width == 420) {
      // Only the narrowest scaffold is clicked, on the navigation entry with this key, so that its
      // menu is open in the picture.
      qvtest::click(qvtest::findByKey(scaffold.navigation(), QStringLiteral("nav-__more")));
    }
    sheet.add(QStringLiteral("scaffold %1 px%2").arg(width).arg(width == 420 ? " + menu" : ""), qvtest::grabImage(&scaffold));
    if (width == 700) sheet.newRow();
  }
  QvMotion::setReduceMotion(reduce);

  const QImage image = sheet.render();
  const QString path = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + QStringLiteral("/controls_gallery.png");
  // Saving an image does not create folders, so the path is made first. mkpath() also succeeds
  // when the folder already exists.
  QDir().mkpath(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR));
  ASSERT_TRUE(image.save(path));
  std::printf("gallery: %s\n", qPrintable(path));
}

}  // namespace gallery_test
