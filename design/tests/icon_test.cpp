/*
 * Paints icons into transparent images or shown widgets and judges them by single pixels. The
 * painter tests render through paintIcon and look up grid points with pixelOf, and both must be
 * given the same size for a probe to hit its spot. The view test follows a widget's colour,
 * accessibility and paint count through a chain of setters, so its steps depend on their order.
 * The last test draws the type scale and the icon set on one page, saves it as a picture and
 * counts text-coloured pixels.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_icon.h"

namespace icon_test {

// The image starts fully transparent, so a pixel's alpha tells how much of it the icon covered.
// Without an override the icon's own stroke width is used.
QImage paintIcon(const QvIconDataPtr& icon, int size, QColor color, std::optional<double> strokeWidth = {}) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QvIconPainter(icon, color, strokeWidth.value_or(icon->strokeWidth())).paint(painter, QSizeF(size, size));
  return image;
}

// A grid coordinate of the 24-unit icon grid to the pixel that covers it at this size.
QPoint pixelOf(double gx, double gy, int size) { return {int(gx * size / 24.0), int(gy * size / 24.0)}; }

TEST(IconPainter, StrokesAndFillsFollowTheGivenColourAndWidth) {
  const QColor green(0x22, 0xCC, 0x44);
  struct Probe {
    double gx, gy;
    bool inked;
  };
  struct Case {
    const char* name;
    const QvIconDataPtr& icon;
    std::optional<double> strokeWidth;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      // Two strokes of width 2 crossing at the centre.
      {"plus", QvIcons::plus(), {}, {{12, 12, true}, {12, 6, true}, {6.2, 12, true}, {13.75, 8, false}, {6, 6, false}}},
      // Wider stroke override reaches further from the line.
      {"plus wide", QvIcons::plus(), 4.0, {{13.4, 8, true}, {15, 8, false}}},
      // Filled dots of "more" take the icon's colour.
      {"more", QvIcons::more(), {}, {{5, 12, true}, {12, 12, true}, {19, 12, true}, {8.5, 12, false}}},
      // The keyboard's 0.01-long keys become round dots.
      {"keyboard", QvIcons::keyboard(), {}, {{6, 10, true}, {18, 10, true}, {8, 10, false}}},
      // The star is filled and has no outline: nothing beyond its top tip.
      {"star", QvIcons::star(), {}, {{12, 12, true}, {12, 4.2, true}, {12, 2.5, false}}},
      // Outline only: the eye's pupil ring is inked, its centre is not.
      {"eye", QvIcons::eye(), {}, {{15, 12, true}, {12, 12, false}}},
  };
  // At 96 px a grid unit is 4 px. The plus's upright stroke, 2 wide around x = 12, ends at 13, so
  // the probe at 13.75 (pixel 55) stays empty. At width 4 it ends at 14, so 13.4 (pixel 53, grid
  // 13.25 to 13.5) is full and 15 is empty.
  constexpr int size = 96;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = paintIcon(c.icon, size, green, c.strokeWidth);
    for (const Probe& p : c.probes) {
      const QPoint at = pixelOf(p.gx, p.gy, size);
      const QColor pixel = image.pixelColor(at);
      if (p.inked) {
        // QColor::rgb() leaves alpha out, so coverage needs its own check. Full alpha means an
        // inked probe must lie well inside the shape, not on its softened edge.
        EXPECT_EQ(pixel.alpha(), 255) << "at grid " << p.gx << "," << p.gy;
        EXPECT_EQ(pixel.rgb(), green.rgb()) << "at grid " << p.gx << "," << p.gy;
      } else {
        EXPECT_LT(pixel.alpha(), 40) << "at grid " << p.gx << "," << p.gy;
      }
    }
  }
}

TEST(IconPainter, FixedFillsIgnoreTheGivenColour) {
  constexpr int size = 96;
  // Red is neither of the two fixed fills, so a fill that wrongly followed the given colour would
  // show.
  const QImage image = paintIcon(QvIcons::pencilArt(), size, QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(pixelOf(12, 12, size)).rgb(), QColor(QvColors::raised).rgb());  // body #2C313A
  EXPECT_EQ(image.pixelColor(pixelOf(4.4, 19.6, size)).rgb(), QColor(QvColors::accent).rgb());  // tip #61AFEF
  // The 0.9 outline is drawn in the given colour.
  EXPECT_EQ(image.pixelColor(pixelOf(17, 3.7, size)).rgb(), QColor(Qt::red).rgb());
}

TEST(IconPainter, RepaintsOnlyWhenIconColourOrStrokeChange) {
  const QvIconPainter base(QvIcons::check(), QColor(QvColors::text), 1.75);
  EXPECT_FALSE(QvIconPainter(QvIcons::check(), QColor(QvColors::text), 1.75).shouldRepaint(base));
  EXPECT_TRUE(QvIconPainter(QvIcons::close(), QColor(QvColors::text), 1.75).shouldRepaint(base));
  EXPECT_TRUE(QvIconPainter(QvIcons::check(), QColor(QvColors::accent), 1.75).shouldRepaint(base));
  EXPECT_TRUE(QvIconPainter(QvIcons::check(), QColor(QvColors::text), 2.0).shouldRepaint(base));
  // Identity, not drawing: two equal values made apart are different icons.
  EXPECT_TRUE(QvIconPainter(QvIcons::phoneHeart(false), QColor(QvColors::text), 1.75)
                  .shouldRepaint(QvIconPainter(QvIcons::phoneHeart(false), QColor(QvColors::text), 1.75)));
  // Separate calls to check() give equal icons, which is why the first painter compared above
  // counts as unchanged.
  EXPECT_EQ(QvIcons::check(), QvIcons::check());
  EXPECT_EQ(QvIcons::chevronDownAlt()->toString(), QStringLiteral("QvIconData(chevron-down)"));
}

TEST(IconView, ResolvesItsColourAndRepaintsOnlyOnChange) {
  QWidget window;
  window.resize(120, 60);
  QWidget* tinted = new QWidget(&window);
  tinted->setGeometry(0, 0, 60, 60);
  QPalette palette = tinted->palette();
  // The colour is set on the parent alone; the icon inside has none of its own and must pick it up
  // through the inherited palette.
  palette.setColor(QPalette::WindowText, QColor(QvColors::accent));
  tinted->setPalette(palette);
  auto* inherited = new QvIcon(QvIcons::more(), 48, tinted);
  auto* plain = new QvIcon(QvIcons::more(), 48, &window);
  plain->move(60, 0);
  ASSERT_TRUE(qvtest::showWindow(&window));

  EXPECT_EQ(inherited->resolvedPainter().color(), QColor(QvColors::accent));
  EXPECT_EQ(plain->resolvedPainter().color(), QColor(QvColors::text));
  // At 48 px a grid unit is 2 px, so (24, 24) is grid (12, 12), the middle dot of "more".
  EXPECT_EQ(qvtest::pixelAt(plain, QPoint(24, 24)).rgb(), QColor(QvColors::text).rgb());
  EXPECT_EQ(qvtest::pixelAt(inherited, QPoint(24, 24)).rgb(), QColor(QvColors::accent).rgb());
  plain->setColor(QColor(QvColors::error));
  EXPECT_EQ(qvtest::pixelAt(plain, QPoint(24, 24)).rgb(), QColor(QvColors::error).rgb());
  EXPECT_EQ(plain->size(), QSize(48, 48));

  // Hidden from accessibility until it carries a label, then an image with that label.
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(plain)->state().invisible);
  plain->setSemanticLabel(QString::fromUtf8("Thêm"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(plain);
  EXPECT_EQ(accessible->role(), QAccessible::Graphic);
  EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8("Thêm"));
  EXPECT_FALSE(accessible->state().invisible);

  // Updates are queued, so pending ones are run before the count is read. Otherwise a repaint left
  // over from the label or the grabs could be charged to the setters below.
  QApplication::processEvents();
  const int paints = plain->paintCount();
  plain->setColor(QColor(QvColors::error));
  plain->setIcon(QvIcons::more());
  plain->setStrokeWidth(1.75);  // the icon's own width: nothing changes
  // A repaint asked for by these setters would only show once events have run, so without this the
  // equality would prove nothing.
  QApplication::processEvents();
  EXPECT_EQ(plain->paintCount(), paints);
  plain->setStrokeWidth(3.0);
  QApplication::processEvents();
  EXPECT_GT(plain->paintCount(), paints);
}

// The reference page: the type scale and every icon of the set, written for people to look at.
class TestPage : public QWidget {
 public:
  // The sample bars end at 200 + 1016 = 1216, leaving the same 24 px margin as on the left. The
  // height is fixed too: icon rows below 1010 are clipped, so it has to grow with the set.
  TestPage() { setFixedSize(1240, 1010); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QvColors::surface));
    struct Sample {
      const char* name;
      const QvTextStyle& style;
    };
    const Sample samples[] = {
        {"display", QvType::display()},   {"title", QvType::title()},           {"titleSmall", QvType::titleSmall()},
        {"lead", QvType::lead()},         {"body", QvType::body()},             {"bodySmall", QvType::bodySmall()},
        {"caption", QvType::caption()},   {"button", QvType::button()},         {"sectionLabel", QvType::sectionLabel()},
        {"mono12", QvType::mono12()},     {"mono13", QvType::mono13()},         {"mono15", QvType::mono15()},
    };
    // Runs down the page: each sample adds its line height and a gap of 8, and the icon grid
    // starts 16 below the final value, so a taller type scale pushes the icons down.
    double y = 24;
    for (const Sample& s : samples) {
      const double h = s.style.lineHeightPx();
      painter.fillRect(QRectF(200, y, 1016, h), QColor(QvColors::raised));
      QvText::draw(painter, QRectF(24, y, 170, h),
                   QStringLiteral("%1 %2/%3").arg(QLatin1String(s.name)).arg(s.style.size()).arg(s.style.weight()),
                   QvType::mono12(), QvTextOptions{Qt::AlignLeft | Qt::AlignVCenter});
      // The string_view makes this compare characters; two plain char pointers would compare
      // addresses.
      const QString text = QString::fromUtf8(s.name == std::string_view("sectionLabel")
                                                 ? "LỚP VÀ NHÓM · ĐỔ MÀU ⌘⇧G"
                                                 : "Trình vẽ pixel Quorvel — Đổ màu, Hút màu ⌘⇧⌥ 0123");
      QvText::draw(painter, QRectF(208, y, 1000, h), text, s.style);
      y += h + 8;
    }
    const std::vector<QvIconDataPtr> icons = QvIcons::all();
    constexpr int columns = 12;
    constexpr double cellW = 99, cellH = 76;
    const double top = y + 16;
    for (size_t i = 0; i < icons.size(); ++i) {
      const double x = 24 + (i % columns) * cellW;
      // Integer division gives the row. Icon 14 falls in column 2 of row 1, at x = 24 + 2 * 99 =
      // 222 and 76 below the top row.
      const double cy = top + (i / columns) * cellH;
      painter.fillRect(QRectF(x, cy, cellW - 6, cellH - 6), QColor(QvColors::inset));
      // The icon painter draws from the origin, so the origin is moved to the icon's box, centred
      // in the 93 px cell. Without the restore the shifts would add up and carry the captions and
      // later cells away.
      painter.save();
      painter.translate(x + (cellW - 6 - 32) / 2, cy + 8);
      QvIconPainter(icons[i], QColor(QvColors::text), icons[i]->strokeWidth()).paint(painter, QSizeF(32, 32));
      painter.restore();
      // One line with an ellipsis keeps a long name within its 89 px instead of running into the
      // next cell.
      QvText::draw(painter, QRectF(x + 2, cy + 46, cellW - 10, 18), icons[i]->name(), QvType::mono12(),
                   QvTextOptions{Qt::AlignHCenter | Qt::AlignTop, 1, true});
    }
  }
};

TEST(IconSet, ReferencePageShowsTheTypeScaleAndEveryIcon) {
  TestPage page;
  ASSERT_TRUE(qvtest::showWindow(&page));
  const QString path = QDir(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR)).filePath(QStringLiteral("design_reference_page.png"));
  ASSERT_TRUE(qvtest::saveGrab(&page, path)) << path.toStdString();
  const QImage image = qvtest::grabImage(&page);
  // The page is drawn: text ink on the sample bars and icons in their cells.
  int inked = 0;
  // Every second pixel both ways is enough, about a quarter of the page. Only exact matches count,
  // so softened edges of letters and strokes add nothing to the total.
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      if (image.pixel(x, y) == QColor(QvColors::text).rgb()) ++inked;
    }
  }
  EXPECT_GT(inked, 2000);
}

}  // namespace icon_test
