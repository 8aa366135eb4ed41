// The small pixel pictures of the screens on screens of any device pixel ratio: the timeline's frame
// thumbnails and its preview, the gallery's project thumbnails and the export preview, each shown
// from an odd place in its window and rendered at ratios 1, 1.5 and 2. Every art pixel must be one
// square of whole device pixels, the same for all of them; at ratio 1 the square is the design's scale.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "app/src/data/projects/project_summary.h"
#include "app/src/screens/export/export_preview.h"
#include "app/src/screens/gallery/project_card.h"
#include "app/src/screens/gallery/thumbnail_images.h"
#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/timeline/grid_thumb.h"
#include "app/src/screens/timeline/onion_painter.h"
#include "app/tests/support/event_loop.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/tests/support/art_blocks.h"

namespace quorvel {
namespace pixel_pictures_test {

// A widget that paints with a painter function over its whole size.
class PaintedBy : public QWidget {
 public:
  using Paint = std::function<void(QPainter&, const QSizeF&)>;
  PaintedBy(Paint paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint_(painter, QSizeF(size()));
  }

 private:
  Paint paint_;
};

struct Picture {
  const char* name;
  int width;
  int height;
  int blockAtOne;
  // Builds the picture of `art` inside window and hands back what must settle before it is rendered
  // (a background job), or nothing.
  std::function<std::function<bool()>(QWidget& window, const PixelBufferPtr& art)> show;
};

// Renders the window at the ratio, twice when the picture is made for the ratio in the background.
QImage settledRender(QWidget& window, double ratio, const std::function<bool()>& settled) {
  QImage image = qvtest::renderAt(&window, ratio);
  if (!settled) return image;
  EXPECT_TRUE(qvtest::waitUntil(settled));
  return qvtest::renderAt(&window, ratio);
}

// A gallery card of the project with that id showing art as its thumbnail; settled once the card's
// picture for the ratio it is painted at is made.
std::function<std::function<bool()>(QWidget&, const PixelBufferPtr&)> galleryCard(
    const std::shared_ptr<ThumbnailImages>& images, const QString& id) {
  return [images, id](QWidget& window, const PixelBufferPtr& art) -> std::function<bool()> {
    ProjectSummary::Fields fields;
    fields.id = id;
    fields.name = id;
    fields.width = art->width();
    fields.height = art->height();
    fields.thumbnail = art;
    auto* card = new ProjectCard(*images, &window);
    card->setProject(ProjectSummary(fields), QStringLiteral("%1×%2").arg(art->width()).arg(art->height()), [] {});
    card->setGeometry(7, 9, 241, 260);
    return [images] { return images->pending() == 0; };
  };
}

TEST(PixelPictures, ArtPixelsAreEqualWholeDeviceBlocksAtEveryRatio) {
  auto images = std::make_shared<ThumbnailImages>();
  const Picture pictures[] = {
      // 20 × 20 fits 64 at scale 3: 4.5 device pixels at ratio 1.5.
      {"timeline frame thumbnail", 20, 20, 3,
       [](QWidget& window, const PixelBufferPtr& art) -> std::function<bool()> {
         // Placed as the frame grid places it: at its full size, here with its picture from x 9.
         auto* thumb = new GridThumb(0, &window);
         thumb->setGeometry(8, 9, GridThumb::kWidth, GridThumb::kHeight);
         thumb->setFrame(art, 100, false);
         return {};
       }},
      // 331 × 221 at 0.82 fits 24 × 16 at scale 11: 16.5 device pixels at ratio 1.5.
      {"timeline preview", 24, 16, 11,
       [](QWidget& window, const PixelBufferPtr& art) -> std::function<bool()> {
         auto scene = std::make_shared<OnionScene>();
         scene->plain = {art};
         scene->onion = {art};
         auto scratch = std::make_shared<QImage>();
         auto* preview = new PaintedBy(
             [scene, scratch](QPainter& painter, const QSizeF& size) { OnionPainter::paint(painter, size, *scene, *scratch); },
             &window);
         preview->setGeometry(7, 9, 331, 221);
         return {};
       }},
      {"gallery project thumbnail", 16, 16, 10, galleryCard(images, QStringLiteral("p1"))},
      {"gallery project thumbnail, wide", 48, 20, 3, galleryCard(images, QStringLiteral("p2"))},
      {"export preview", 24, 20, 13,
       [](QWidget& window, const PixelBufferPtr& art) -> std::function<bool()> {
         auto* preview = new ExportPreview(&window);
         preview->setState({art, std::nullopt, QStringLiteral("1 khung · 1 cột"), QStringLiteral("24 × 20 px")});
         preview->setGeometry(7, 9, 341, 520);
         return {};
       }},
  };
  for (const Picture& picture : pictures) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
      QWidget window;
      window.resize(420, 560);
      const std::function<bool()> settled = picture.show(window, qvtest::artChecker(picture.width, picture.height));
      window.ensurePolished();
      if (QLayout* layout = window.layout()) layout->activate();
      const qvtest::ArtBlocks found =
          qvtest::findArtBlocks(settledRender(window, ratio, settled), picture.width, picture.height);
      EXPECT_EQ(found.fault, "") << picture.name << " at ratio " << ratio;
      if (ratio == 1.0) {
        EXPECT_EQ(found.block, picture.blockAtOne) << picture.name;
      }
      EXPECT_GE(found.block, picture.blockAtOne) << picture.name << " at ratio " << ratio;
    }
  }
}

}  // namespace pixel_pictures_test
}  // namespace quorvel
