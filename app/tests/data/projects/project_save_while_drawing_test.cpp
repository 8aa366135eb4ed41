// A save reads its snapshot on a worker while the UI thread goes on drawing on the live document: the
// file holds the document as it was when save was called, and the drawing stays on the live document.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string_view>

#include <QCoreApplication>

#include "app/tests/support/event_loop.h"
#include "app/tests/support/project_store_fixture.h"

namespace quorvel {
namespace project_save_while_drawing_test {

using test::await;
using test::markedDocument;
using test::specNamed;

constexpr Color kDrawn = 0xFFFFFFFFu;

class SaveWhileDrawing : public test::ProjectStoreTest {
 protected:
  std::unique_ptr<LocalProjectRepository> repo = startRepository();
};

TEST_F(SaveWhileDrawing, TheFileHoldsTheDocumentAsItWasWhenSaveWasCalled) {
  const QString id = await(repo->create(specNamed("A"), nullptr)).id();
  auto live = markedDocument(24, 16, 4, 0xFF0000AAu);
  live->linkCels(1, 0, {1, 2});  // frames 0 to 2 of layer 1 show one buffer
  live->buffer(3, 0)->fill(0xFF445566u);
  const PixelDocumentPtr atCall = live->snapshot();

  // The encoder waits at its start until half of the cels are drawn on, then reads while the rest are.
  std::promise<void> encoding;
  std::promise<void> halfDrawn;
  std::shared_future<void> mayGoOn = halfDrawn.get_future().share();
  bool first = true;
  repo->setWorkerObserver([&](std::string_view task) {
    if (task != "encode" || !first) return;
    first = false;
    encoding.set_value();
    mayGoOn.wait();
  });
  const Future<ProjectSummary> saved = repo->save(id, live);

  std::future<void> started = encoding.get_future();
  while (started.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  const int frames = live->frameCount();
  const int layers = live->layerCount();
  for (int f = 0; f < frames; ++f) {
    for (int l = 0; l < layers; ++l) {
      if (f == frames / 2 && l == 0) halfDrawn.set_value();
      PixelBuffer& buffer = *live->buffer(f, l);
      buffer.set(0, 0, kDrawn);
      buffer.data()[5 * 24 + 5] = kDrawn;  // (5, 5)
      buffer.blit(PixelBuffer(3, 3, std::vector<Color>(9, kDrawn)), 10, 10);
    }
  }
  live->buffer(2, 1)->fill(kDrawn);
  await(saved);

  const PixelDocumentPtr stored = await(repo->open(id, nullptr)).document;
  ASSERT_EQ(stored->frameCount(), frames);
  ASSERT_EQ(stored->layerCount(), layers);
  EXPECT_EQ(stored->linkedFrames(0, 1), (std::vector<int>{0, 1, 2}));
  for (int f = 0; f < frames; ++f) {
    for (int l = 0; l < layers; ++l) {
      SCOPED_TRACE("frame " + std::to_string(f) + ", layer " + std::to_string(l));
      EXPECT_EQ(stored->buffer(f, l)->pixels(), atCall->buffer(f, l)->pixels());
      EXPECT_EQ(live->buffer(f, l)->get(0, 0), kDrawn) << "the drawing stays on the live document";
    }
  }
  EXPECT_EQ(stored->buffer(1, 1)->get(5, 5), 0u);
  EXPECT_EQ(live->buffer(1, 1)->get(5, 5), kDrawn);
}

}  // namespace project_save_while_drawing_test
}  // namespace quorvel
