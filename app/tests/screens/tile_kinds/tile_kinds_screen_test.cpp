// The tile-kind chooser: the first choice and the rules it passes to the autotile editor, options kept
// per kind, the square and slice kinds opening the square editor, the card columns by width, and the
// thumbnails drawn alike on every call. A screenshot goes to the build folder.
#include "app/src/screens/tile_kinds/tile_kinds_screen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_kinds/tile_kind_art.h"
#include "app/src/screens/tile_kinds/tile_kinds_view.h"
#include "app/src/screens/tile_kit/tile_colors.h"
#include "app/src/screens/tile_kit/tile_tap_box.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace tile_kinds_screen_test {

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

struct Fixture {
  Fixture() {
    container = std::make_unique<ProviderContainer>(
        std::vector<ProviderOverride>{routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new TileKindsScreen(*container);
    layout->addWidget(screen);
  }
  bool show(int width = 1366, int height = 1024) {
    window.resize(width, height);
    if (!qvtest::showWindow(&window)) return false;
    QCoreApplication::processEvents();
    return true;
  }
  TileKindsView* view() { return screen->view(); }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  TileKindsScreen* screen = nullptr;
};

// Each card's thumbnail, title row and description stand one under the other inside the card.
TEST(TileKindsScreen, CardRowsDoNotOverlap) {
  Fixture f;
  ASSERT_TRUE(f.show());
  for (const QString& id : {QStringLiteral("square"), QStringLiteral("auto"), QStringLiteral("hex"), QStringLiteral("slice")}) {
    SCOPED_TRACE(id.toStdString());
    TileTapBox* card = f.view()->card(id);
    QWidget* face = card->content();
    auto* art = face->findChild<QvPixelImage*>();
    auto* title = face->findChild<QvElidedLine*>();
    ASSERT_NE(art, nullptr);
    ASSERT_NE(title, nullptr);
    const QRect titleRect(title->mapTo(face, QPoint(0, 0)), title->size());
    EXPECT_LT(art->geometry().bottom(), titleRect.top());
    for (QvStyledText* text : face->findChildren<QvStyledText*>()) {
      const QRect textRect(text->mapTo(face, QPoint(0, 0)), text->size());
      EXPECT_FALSE(art->geometry().intersects(textRect)) << text->text().toStdString();
      EXPECT_TRUE(card->rect().contains(textRect.translated(card->contentRect().topLeft()))) << text->text().toStdString();
    }
  }
}

TEST(TileKindsScreen, OpensTheChosenEditorWithItsRules) {
  Fixture f;
  ASSERT_TRUE(f.show());
  EXPECT_EQ(f.screen->selected(), QStringLiteral("auto"));
  EXPECT_EQ(f.view()->chosenName(), QStringLiteral("Auto-tile"));
  EXPECT_EQ(f.view()->card(QStringLiteral("auto"))->selected(), std::optional<bool>(true));
  EXPECT_EQ(f.view()->options()->objectName(), QStringLiteral("options-auto"));
  EXPECT_EQ(f.view()->options()->value().toInt(), 0);
  EXPECT_EQ(f.view()->openButton()->label(), QStringLiteral("Mở trình vẽ auto-tile"));
  ASSERT_TRUE(qvtest::saveGrab(&f.window, shot("tile_kinds_screen.png")));
  qvtest::click(f.view()->openButton());
  EXPECT_EQ(f.router->gone.back(), Locations::tileAutotile(16));
  EXPECT_TRUE(f.router->gone.back().endsWith(QStringLiteral("?rules=16")));

  // "47 ô blob" stays chosen for auto across a visit to another kind.
  qvtest::click(f.view()->options()->segment(1));
  qvtest::click(f.view()->card(QStringLiteral("hex")));
  EXPECT_EQ(f.view()->chosenName(), QStringLiteral("Lục giác"));
  EXPECT_EQ(f.view()->options()->value().toInt(), 0);
  qvtest::click(f.view()->openButton());
  EXPECT_EQ(f.router->gone.back(), Locations::of(ScreenIds::kTileHex));
  qvtest::click(f.view()->card(QStringLiteral("auto")));
  EXPECT_EQ(f.view()->options()->value().toInt(), 1);
  qvtest::click(f.view()->openButton());
  EXPECT_TRUE(f.router->gone.back().endsWith(QStringLiteral("?rules=47")));

  // The slice kind opens the square editor, without a query.
  qvtest::click(f.view()->card(QStringLiteral("slice")));
  qvtest::click(f.view()->openButton());
  EXPECT_EQ(f.router->gone.back(), Locations::of(ScreenIds::kTileset));
  qvtest::click(qvtest::findByKey<QWidget>(f.screen, ScreenIds::navKey(ScreenIds::kGallery)));
  EXPECT_EQ(f.router->gone.back(), Locations::of(ScreenIds::kGallery));
}

TEST(TileKindsScreen, CardColumnsAndThumbnails) {
  EXPECT_EQ(TileKindsView::columnsFor(819), 2);
  EXPECT_EQ(TileKindsView::columnsFor(820), 3);
  EXPECT_EQ(TileKindsView::columnsFor(520), 2);
  EXPECT_EQ(TileKindsView::columnsFor(519), 1);
  EXPECT_DOUBLE_EQ(TileKindsView::cardWidth(820, 3), (820 - 64 - 32) / 3.0);

  // The square thumbnail: path along column 4, water top right, the dark backing between tiles.
  const PixelBufferPtr square = TileKindArt::draw("square");
  EXPECT_EQ(square->width(), 140);
  EXPECT_EQ(square->height(), 80);
  EXPECT_EQ(square->get(6 + 15 * 4 + 1, 4), TileColors::hex("#ef7d57"));
  EXPECT_EQ(square->get(6 + 15 * 8 + 1, 4), TileColors::hex("#3b5dc9"));
  EXPECT_EQ(square->get(5, 2), TileColors::hex("#1b1f24"));
  EXPECT_EQ(TileKindArt::noise(0, 0, 48), int((48u * 0x9E3779B1u) % 97u));
  for (const char* id : {"square", "auto", "iso", "hex", "platform", "slice"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(TileKindArt::draw(id)->pixels(), TileKindArt::preview(id)->pixels());
    EXPECT_EQ(TileKindArt::preview(id), TileKindArt::preview(id));
  }

  Fixture f;
  ASSERT_TRUE(f.show(1366, 900));
  // The list beside the 440 px panel is 926 wide: three columns.
  EXPECT_EQ(f.view()->columnsShown(), 3);
  f.window.resize(900, 900);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.view()->columnsShown(), TileKindsView::columnsFor(900));
}

}  // namespace tile_kinds_screen_test
}  // namespace quorvel
