// Buffers and documents copied by sharing pixel arrays: a copy shares until one side writes, and a write
// on either side never shows on the other, on one thread or across two.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/tests/support/color_names.h"
#include "core/src/model/document.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {
namespace copy_on_write_test {

using namespace test_colors;

const std::vector<Color> kStart{R, G, _,
                                B, W, Clear};

// The array a buffer reads from, found without making it writable.
const Color* arrayOf(const PixelBuffer& buffer) { return buffer.data(); }

struct Sharer {
  const char* name;
  std::function<PixelBufferPtr(const PixelBuffer&)> share;
};

const Sharer kSharers[] = {
    {"copy constructor", [](const PixelBuffer& b) { return std::make_shared<PixelBuffer>(b); }},
    {"assignment",
     [](const PixelBuffer& b) {
       auto out = std::make_shared<PixelBuffer>(9, 9, std::vector<Color>(81, R));
       *out = b;
       return out;
     }},
    {"copy()", [](const PixelBuffer& b) { return b.copy(); }},
    {"copyFrom",
     [](const PixelBuffer& b) {
       auto out = std::make_shared<PixelBuffer>(b.width(), b.height(), std::vector<Color>(6, G));
       out->copyFrom(b);
       return out;
     }},
};

struct Writer {
  const char* name;
  std::function<void(PixelBuffer&)> write;
};

// Every member that writes pixels, and the two writable accessors.
const Writer kWriters[] = {
    {"set", [](PixelBuffer& b) { b.set(1, 1, R); }},
    {"fill", [](PixelBuffer& b) { b.fill(B); }},
    {"fill with 0", [](PixelBuffer& b) { b.fill(0); }},
    {"copyFrom", [](PixelBuffer& b) { b.copyFrom(PixelBuffer(3, 2, std::vector<Color>(6, W))); }},
    {"blit", [](PixelBuffer& b) { b.blit(PixelBuffer(2, 1, {B, B}), 1, 0); }},
    {"blit skipping transparent", [](PixelBuffer& b) { b.blit(PixelBuffer(2, 1, {Clear, W}), 0, 1, true); }},
    {"blit of a blank buffer", [](PixelBuffer& b) { b.blit(PixelBuffer(2, 2), 0, 0); }},
    {"blit onto itself", [](PixelBuffer& b) { b.blit(b, 1, 0); }},
    {"pixels()", [](PixelBuffer& b) { b.pixels()[0] = W; }},
    {"data()", [](PixelBuffer& b) { b.data()[5] = G; }},
};

// What the writer makes of the start pixels in a buffer that shares nothing: the reference result.
struct Outcome {
  PixelVector pixels;
  std::int64_t revisionGain;
};

Outcome writtenAlone(const Writer& writer) {
  PixelBuffer alone(3, 2, kStart);
  writer.write(alone);
  return {std::as_const(alone).pixels(), alone.revision()};
}

TEST(CopyOnWrite, ACopySharesTheArrayUntilEitherSideWrites) {
  for (const Sharer& sharer : kSharers) {
    for (const Writer& writer : kWriters) {
      for (const bool writeOriginal : {true, false}) {
        SCOPED_TRACE(std::string(sharer.name) + ", " + writer.name + (writeOriginal ? " on the original" : " on the copy"));
        PixelBuffer original(3, 2, kStart);
        const PixelBufferPtr copy = sharer.share(original);
        ASSERT_EQ(arrayOf(*copy), arrayOf(original)) << "no pixel was copied";

        PixelBuffer& written = writeOriginal ? original : *copy;
        const PixelBuffer& other = writeOriginal ? *copy : original;
        const std::int64_t writtenRevision = written.revision();
        const std::int64_t otherRevision = other.revision();
        writer.write(written);
        const Outcome expected = writtenAlone(writer);
        EXPECT_EQ(std::as_const(written).pixels(), expected.pixels);
        EXPECT_EQ(written.revision(), writtenRevision + expected.revisionGain);
        EXPECT_EQ(other.pixels(), kStart) << "the write reached the other side";
        EXPECT_EQ(other.revision(), otherRevision);
        EXPECT_NE(arrayOf(written), arrayOf(other));
      }
    }
  }
}

TEST(CopyOnWrite, ConstReadsAndCopiesNeverSplitTheArray) {
  PixelBuffer original(3, 2, kStart);
  const PixelBuffer copy = original;
  const PixelBuffer& view = original;
  EXPECT_EQ(view.get(1, 0), G);
  EXPECT_EQ(view.opaqueCount(), 4);
  EXPECT_EQ(view.crop(0, 0, 2, 2)->pixels(), (std::vector<Color>{R, G, B, W}));
  EXPECT_EQ(view.pixels(), kStart);
  PixelBuffer target(3, 2);
  target.blit(view, 0, 0);
  EXPECT_EQ(original.isAllocated(), true);
  EXPECT_EQ(arrayOf(original), arrayOf(copy));
  // A blit wholly outside writes nothing, so it takes no array of its own either.
  original.blit(PixelBuffer(1, 1, {W}), 5, 5);
  EXPECT_EQ(arrayOf(original), arrayOf(copy));
  EXPECT_EQ(original.revision(), 1);
}

TEST(CopyOnWrite, TheLastHolderWritesInPlace) {
  PixelBuffer original(3, 2, kStart);
  const Color* before = arrayOf(original);
  {
    const PixelBuffer copy = original;
    original.set(0, 0, W);
    EXPECT_NE(arrayOf(original), before) << "shared: the write made an array of its own";
    EXPECT_EQ(arrayOf(copy), before);
    EXPECT_EQ(copy.get(0, 0), R);
  }
  const Color* own = arrayOf(original);
  original.set(1, 0, W);
  original.fill(B);
  original.data()[0] = G;
  EXPECT_EQ(arrayOf(original), own) << "alone again: written where it is";
  EXPECT_EQ(original.get(0, 0), G);
}

TEST(CopyOnWrite, BlankBuffersStayBlankThroughCopies) {
  for (const Sharer& sharer : kSharers) {
    SCOPED_TRACE(sharer.name);
    PixelBuffer blank(3, 2);
    const PixelBufferPtr copy = sharer.share(blank);
    EXPECT_FALSE(blank.isAllocated());
    EXPECT_FALSE(copy->isAllocated());
    EXPECT_EQ(copy->get(1, 1), 0u);
    copy->set(1, 1, R);
    EXPECT_TRUE(copy->isAllocated());
    EXPECT_FALSE(blank.isAllocated()) << "writing the copy gave the source an array";
    EXPECT_EQ(blank.get(1, 1), 0u);
  }
  // Copying a blank source over colours leaves the target blank, and reading a copy allocates only it.
  PixelBuffer colours(3, 2, kStart);
  colours.copyFrom(PixelBuffer(3, 2));
  EXPECT_FALSE(colours.isAllocated());
  EXPECT_EQ(colours.pixels(), std::vector<Color>(6, 0));
  const PixelBuffer blank(3, 2);
  const PixelBuffer copy = blank;
  EXPECT_EQ(copy.pixels(), std::vector<Color>(6, 0));
  EXPECT_TRUE(copy.isAllocated());
  EXPECT_FALSE(blank.isAllocated());
}

DocumentOptions layersAndFrames(int layers, int frames) {
  DocumentOptions options;
  options.layerNames.emplace();
  for (int i = 0; i < layers; ++i) options.layerNames->push_back("L" + std::to_string(i));
  options.frameCount = frames;
  return options;
}

TEST(CopyOnWrite, ASnapshotKeepsItsPixelsWhileTheDocumentIsDrawnOn) {
  PixelDocument doc(4, 4, layersAndFrames(2, 3));
  doc.buffer(0, 0)->fill(R);
  doc.buffer(0, 1)->set(1, 1, G);
  doc.linkCels(0, 0, {1, 2});  // frames 0..2 of layer 0 show one buffer
  doc.buffer(1, 1)->set(3, 3, B);

  const PixelDocumentPtr snap = doc.snapshot();
  for (int f = 0; f < 3; ++f) {
    for (int l = 0; l < 2; ++l) {
      const PixelBuffer& mine = *doc.buffer(f, l);
      const PixelBuffer& copied = *snap->buffer(f, l);
      EXPECT_NE(&copied, &mine) << "each cel has a buffer object of its own";
      ASSERT_EQ(copied.isAllocated(), mine.isAllocated());
      if (mine.isAllocated()) {
        EXPECT_EQ(arrayOf(copied), arrayOf(mine)) << "but no pixel was copied";
      }
    }
  }
  EXPECT_EQ(snap->linkedFrames(0, 0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(snap->uniqueBuffers().size(), doc.uniqueBuffers().size());

  // Drawing on the document: a linked cel, a plain one, and a whole fill.
  doc.buffer(2, 0)->set(0, 0, W);
  doc.buffer(0, 1)->data()[5] = W;
  doc.buffer(2, 1)->fill(G);
  EXPECT_EQ(doc.buffer(0, 0)->get(0, 0), W) << "the link still holds in the document";
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(snap->buffer(f, 0)->pixels(), std::vector<Color>(16, R));
    EXPECT_EQ(snap->buffer(f, 0), snap->buffer(0, 0)) << "the link still holds in the snapshot";
  }
  EXPECT_EQ(snap->buffer(0, 1)->get(1, 1), G);
  EXPECT_EQ(snap->buffer(0, 1)->opaqueCount(), 1);
  EXPECT_EQ(snap->buffer(1, 1)->get(3, 3), B);
  EXPECT_FALSE(snap->buffer(2, 1)->isAllocated()) << "a blank cel stays blank in the snapshot";

  // And the other way: drawing on the snapshot leaves the document alone.
  snap->buffer(1, 1)->set(3, 3, R);
  EXPECT_EQ(doc.buffer(1, 1)->get(3, 3), B);
}

// A checksum that reads every pixel.
std::uint64_t sumOf(const PixelBuffer& buffer) {
  const PixelVector& pixels = buffer.pixels();
  return std::accumulate(pixels.begin(), pixels.end(), std::uint64_t{0});
}

TEST(CopyOnWrite, CopiesReadOnAnotherThreadAreUntouchedByWritesToTheOriginal) {
  // The writer hands a copy to a reader every few writes; the reader checks it against the sum it had
  // when it was made and drops it at a moment the writer cannot know. Writes after a drop go in place,
  // writes before it make an array of their own: either way a copy never changes under its reader.
  constexpr int kSide = 64;
  struct Handed {
    std::shared_ptr<const PixelBuffer> copy;
    std::uint64_t sum;
  };
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Handed> queue;
  bool done = false;
  int checked = 0;
  int changed = 0;
  std::thread reader([&] {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return done || !queue.empty(); });
      if (queue.empty()) return;
      Handed handed = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      const bool same = sumOf(*handed.copy) == handed.sum && sumOf(*handed.copy) == handed.sum;
      handed.copy.reset();
      lock.lock();
      ++checked;
      changed += same ? 0 : 1;
    }
  });
  PixelBuffer original(kSide, kSide, std::vector<Color>(kSide * kSide, R));
  for (int i = 0; i < 3000; ++i) {
    original.set(i % kSide, (i / kSide) % kSide, static_cast<Color>(i * 2654435761u));
    if (i % 6 == 0) {
      Handed handed{std::make_shared<const PixelBuffer>(original), sumOf(original)};
      const std::lock_guard<std::mutex> lock(mutex);
      queue.push_back(std::move(handed));
      wake.notify_one();
    }
  }
  {
    const std::lock_guard<std::mutex> lock(mutex);
    done = true;
    wake.notify_one();
  }
  reader.join();
  EXPECT_EQ(checked, 500);
  EXPECT_EQ(changed, 0);
}

TEST(CopyOnWrite, BothSidesWrittenOnTwoThreadsKeepTheirOwnPixels) {
  for (int round = 0; round < 30; ++round) {
    PixelBuffer original(32, 32, std::vector<Color>(32 * 32, R));
    PixelBuffer copy = original;
    std::thread other([&copy] {
      for (int i = 0; i < 32 * 32; ++i) copy.set(i % 32, i / 32, G);
    });
    for (int i = 0; i < 32 * 32; ++i) original.set(i % 32, i / 32, B);
    other.join();
    EXPECT_EQ(original.pixels(), std::vector<Color>(32 * 32, B));
    EXPECT_EQ(copy.pixels(), std::vector<Color>(32 * 32, G));
  }
}

}  // namespace copy_on_write_test
}  // namespace quorvel
