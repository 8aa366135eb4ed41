/*
 * Checks the dark theme from both ends: the value QvTheme::dark() returns, and what the
 * application and its widgets do once it is installed. The palette and font checks read state that
 * main installs before the tests run. The menu and scroll bar tests render real widgets and sample
 * single pixels, since a style sheet's text does not show what gets painted. One test applies the
 * theme again, so tests that run after it see the repeated installation.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "design/src/qv_colors.h"
#include "design/src/qv_fonts.h"
#include "design/src/qv_theme.h"
#include "design/src/qv_type.h"
#include "design/tests/support/widget_harness.h"

namespace theme_test {

// The test main installs QvTheme::dark() on the application, as the application object does.
TEST(Theme, PaletteAndDefaultFontOfTheApplication) {
  const QPalette palette = QApplication::palette();
  struct Case {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QColor expected;
  };
  // Highlight has alpha 0x73, 115 of 255 or about 45 percent, in both the Active and Inactive
  // groups, so a selection keeps its colour when the window loses focus.
  const Case cases[] = {
      {QPalette::Active, QPalette::Window, QColor(QvColors::surface)},
      {QPalette::Active, QPalette::WindowText, QColor(QvColors::text)},
      {QPalette::Active, QPalette::Base, QColor(QvColors::inset)},
      {QPalette::Active, QPalette::Text, QColor(QvColors::textStrong)},
      {QPalette::Active, QPalette::PlaceholderText, QColor(QvColors::textMuted)},
      {QPalette::Active, QPalette::Highlight, QvColors::withAlpha(QvColors::accent, 0x73)},
      {QPalette::Inactive, QPalette::Highlight, QvColors::withAlpha(QvColors::accent, 0x73)},
      {QPalette::Active, QPalette::ToolTipBase, QColor(QvColors::raised)},
      {QPalette::Disabled, QPalette::WindowText, QColor(QvColors::textDisabled)},
  };
  for (const Case& c : cases) {
    // rgba() carries the alpha that rgb() would drop; without it an opaque highlight would pass.
    EXPECT_EQ(palette.color(c.group, c.role).rgba(), c.expected.rgba()) << c.group << "/" << c.role;
  }
  const QFont font = QApplication::font();
  EXPECT_EQ(font.families(), (QStringList{QvFonts::sansKey, QvFonts::monoKey}));
  // QFont only holds the names asked for; QFontInfo reports the face that was matched, so this
  // fails if the key does not lead to the embedded font.
  EXPECT_EQ(QFontInfo(font).family(), QvFonts::plexSans);
  EXPECT_EQ(QFontInfo(font).pixelSize(), 15);
}

TEST(Theme, ShapesNoticesAndTypeRoles) {
  const QvThemeData theme = QvTheme::dark();
  EXPECT_EQ(theme.card.fill, QColor(QvColors::raised));
  EXPECT_EQ(theme.card.radius, 12.0);
  EXPECT_EQ(theme.card.border, QColor(QvColors::border));
  EXPECT_EQ(theme.menu.fill, QColor(QvColors::popup));
  EXPECT_EQ(theme.menu.radius, 10.0);
  EXPECT_TRUE(theme.notice.floating);
  EXPECT_EQ(theme.notice.fill, QColor(QvColors::raised));
  EXPECT_EQ(theme.notice.text.size(), 14);
  EXPECT_EQ(theme.notice.text.color(), QColor(QvColors::textStrong));
  EXPECT_EQ(theme.cursor, QColor(QvColors::accent));
  // Roles are compared with the QvType styles rather than with numbers, so a resized style passes
  // as long as its role follows.
  EXPECT_EQ(theme.typeRoles.bodyMedium.size(), QvType::body().size());
  EXPECT_EQ(theme.typeRoles.bodySmall.size(), QvType::caption().size());
  EXPECT_EQ(theme.typeRoles.labelSmall.letterSpacing(), QvType::sectionLabel().letterSpacing());
  EXPECT_EQ(theme.typeRoles.displaySmall.size(), 40);
}

TEST(Theme, PopupMenusAreStyledAndAppliedOnce) {
  QvTheme::dark().applyTo(*qApp);  // a second application of the theme replaces the first
  // No event loop runs in between, so the earlier styler must be gone when applyTo() returns; one
  // left to deleteLater() would still be counted.
  EXPECT_EQ(qApp->findChildren<QObject*>(QStringLiteral("quorvel-theme-styler"), Qt::FindDirectChildrenOnly).size(), 1);

  QMenu menu;
  menu.addAction(QString::fromUtf8("Mở…"));
  menu.addAction(QString::fromUtf8("Lưu"));
  menu.ensurePolished();
  EXPECT_TRUE(menu.styleSheet().contains(QStringLiteral("#21252B")));
  const QImage image = qvtest::grabImage(&menu);
  // Mid-width keeps clear of the 10 px rounded corners; row 0 is the border line and row 2 is
  // already fill.
  EXPECT_EQ(image.pixelColor(image.width() / 2, 2).rgb(), QColor(QvColors::popup).rgb());
  EXPECT_EQ(image.pixelColor(image.width() / 2, 0).rgb(), QColor(QvColors::border).rgb());
}

// Every scroll bar is the theme's thin bar: no arrow buttons, a rounded handle in the border colour.
TEST(Theme, ScrollBarsAreThinAndHaveNoArrows) {
  const QvScrollBarStyle style = QvTheme::dark().scrollBar;
  for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
    SCOPED_TRACE(orientation == Qt::Vertical ? "vertical" : "horizontal");
    QWidget window;
    window.setAutoFillBackground(true);
    window.resize(240, 240);
    auto* bar = new QScrollBar(orientation, &window);
    // The handle's share of the 200 px bar is 200 * 100 / (1000 + 100), about 18 px, so a sample
    // 10 px in hits the handle and one at 190 px hits bare track.
    bar->setRange(0, 1000);
    bar->setPageStep(100);
    ASSERT_TRUE(qvtest::showWindow(&window));
    const QPoint origin(20, 20);
    bar->setGeometry(orientation == Qt::Vertical ? QRect(origin, QSize(bar->sizeHint().width(), 200))
                                                 : QRect(origin, QSize(200, bar->sizeHint().height())));
    EXPECT_TRUE(bar->styleSheet().contains(style.handle.name().toUpper()));
    const int thickness = orientation == Qt::Vertical ? bar->sizeHint().width() : bar->sizeHint().height();
    EXPECT_EQ(thickness, style.thickness);

    QStyleOptionSlider option;
    // QScrollBar::initStyleOption() is protected, so the fields are filled in by hand.
    option.initFrom(bar);
    option.orientation = orientation;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    for (QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine}) {
      EXPECT_TRUE(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).isEmpty());
    }
    // The handle sits at the start (value 0); its middle has the handle colour, the track the window's.
    const QImage image = qvtest::grabImage(&window);
    // For the vertical bar both points have x = 20 + thickness / 2, with the handle at y = 30 and
    // the track at y = 210.
    const QPoint across = orientation == Qt::Vertical ? QPoint(style.thickness / 2, 0) : QPoint(0, style.thickness / 2);
    const QPoint along = orientation == Qt::Vertical ? QPoint(0, 1) : QPoint(1, 0);
    const QPoint handle = origin + across + 10 * along;
    const QPoint track = origin + across + 190 * along;
    // The offscreen platform may report the pointer over the bar, which lights the handle.
    const QRgb painted = image.pixelColor(handle).rgb();
    EXPECT_TRUE(painted == style.handle.rgb() || painted == style.handleHover.rgb()) << std::hex << painted;
    EXPECT_EQ(image.pixelColor(track).rgb(), QColor(QvColors::surface).rgb());
  }
}

}  // namespace theme_test
