// The inflater against the slow reference reader (core/tests/support/reference_inflate.h) on streams
// from three writers and on damaged copies of them: the same output and end position, or the same
// error, every time. The fast loop and the careful path must not differ in what they accept.
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <random>
#include <string>

#include "core/src/io/deflate.h"
#include "core/src/io/inflate.h"
#include "core/src/io/inflate_fast.h"
#include "core/tests/support/reference_inflate.h"

namespace quorvel {
namespace inflate_damage_test {

Bytes contentOfKind(int kind, std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  const char* words[] = {"\"name\": ", "\"opacity\": 1.0, ", "\"frames\": [", "], ", "{\n  ", "}\n"};
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    switch (kind) {
      case 0: out[i] = static_cast<std::uint8_t>(rng()); break;
      // RGBA rows of a few colours with runs: matches at distance 4 and at the row length.
      case 1: out[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>(((i / 24) % 3) * 60 + ((i / 4) % 97 == 0)); break;
      case 2:
        if (text.size() <= i) text += words[rng() % 6] + std::to_string(rng() % 300);
        out[i] = static_cast<std::uint8_t>(text[i]);
        break;
      default: out[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 7 : 0); break;
    }
  }
  return out;
}

Bytes zlibRaw(const Bytes& content, int level) {
  z_stream z{};
  deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  Bytes out(deflateBound(&z, content.size()));
  z.next_in = const_cast<std::uint8_t*>(content.data());
  z.avail_in = static_cast<uInt>(content.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

Bytes libdeflateRaw(const Bytes& content, int level) {
  libdeflate_compressor* c = libdeflate_alloc_compressor(level);
  Bytes out(libdeflate_deflate_compress_bound(c, content.size()));
  out.resize(libdeflate_deflate_compress(c, content.data(), content.size(), out.data(), out.size()));
  libdeflate_free_compressor(c);
  return out;
}

struct Stream {
  std::string name;
  Bytes raw;
  std::int64_t size;
};

std::vector<Stream> streams() {
  std::vector<Stream> all;
  for (int kind = 0; kind < 4; ++kind) {
    for (std::size_t n : {0u, 1u, 300u, 5000u, 20000u}) {
      const Bytes content = contentOfKind(kind, n, static_cast<unsigned>(kind * 1000 + n));
      const std::string what = "kind " + std::to_string(kind) + " n " + std::to_string(n);
      const auto size = static_cast<std::int64_t>(n);
      for (int level : {0, 1, 6, 9})
        all.push_back({"zlib " + std::to_string(level) + " " + what, zlibRaw(content, level), size});
      for (int level : {1, 12})
        all.push_back({"libdeflate " + std::to_string(level) + " " + what, libdeflateRaw(content, level), size});
      all.push_back({"ours " + what, Deflate::compress(content), size});
    }
  }
  return all;
}

// The engine's answer in the reference's form.
test::ReferenceInflateResult engine(const Bytes& raw, std::int64_t limit) {
  try {
    detail::InflateResult r = detail::inflateRaw(raw, 0, limit);
    return {std::move(r.output), r.end, ""};
  } catch (const FormatDecodeException& e) {
    EXPECT_EQ(e.format(), "deflate");
    return {{}, 0, e.message()};
  }
}

void expectSame(const Bytes& raw, std::int64_t limit, const std::string& what) {
  const test::ReferenceInflateResult expected = test::referenceInflate(raw, 0, limit);
  const test::ReferenceInflateResult actual = engine(raw, limit);
  EXPECT_EQ(actual.error, expected.error) << what;
  EXPECT_EQ(actual.end, expected.end) << what;
  EXPECT_TRUE(actual.output == expected.output) << what;
}

// The fast loop has a baseline build and one for CPUs with BMI2; on such a CPU the baseline one is
// taken only when asked, as here for the second pass.
class PortableFastLoop {
 public:
  explicit PortableFastLoop(bool portable) { detail::usePortableFastLoop(portable); }
  ~PortableFastLoop() { detail::usePortableFastLoop(false); }
};

TEST(InflateDamageTest, IntactStreamsAtTheirSizeAndOneLess) {
  for (bool portable : {false, true}) {
    const PortableFastLoop build(portable);
    for (const Stream& s : streams()) {
      const std::string name = s.name + (portable ? " (baseline build)" : "");
      expectSame(s.raw, s.size, name);
      if (s.size > 0) expectSame(s.raw, s.size - 1, name + " limit - 1");
    }
  }
}

// Each stream damaged many ways: a flipped bit, a byte overwritten, a cut, a run of bytes repeated
// (so codes go on past where they should), and bytes appended.
TEST(InflateDamageTest, DamagedStreamsFailOrDecodeAsTheReferenceDoes) {
  std::mt19937 rng(2024);
  for (const Stream& s : streams()) {
    if (s.raw.size() < 2) continue;
    for (int trial = 0; trial < 50; ++trial) {
      // The last ten trials (two of each kind of damage) on the baseline build.
      const PortableFastLoop build(trial >= 40);
      Bytes damaged = s.raw;
      const std::size_t at = rng() % damaged.size();
      std::string how;
      switch (trial % 5) {
        case 0:
          damaged[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
          how = "bit flip";
          break;
        case 1:
          damaged[at] = static_cast<std::uint8_t>(rng());
          how = "byte set";
          break;
        case 2:
          damaged.resize(at);
          how = "cut";
          break;
        case 3: {
          const std::size_t n = std::min<std::size_t>(1 + rng() % 32, damaged.size() - at);
          damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at),
                         s.raw.begin() + static_cast<std::ptrdiff_t>(at),
                         s.raw.begin() + static_cast<std::ptrdiff_t>(at + n));
          how = "repeat";
          break;
        }
        default:
          for (int k = 0; k < 20; ++k) damaged.push_back(static_cast<std::uint8_t>(rng()));
          how = "appended";
          break;
      }
      const std::string what =
          s.name + ", " + how + " at " + std::to_string(at) + (trial >= 40 ? " (baseline build)" : "");
      expectSame(damaged, s.size + 64, what);
      expectSame(damaged, s.size / 2, what + ", half the limit");
    }
  }
}

}  // namespace inflate_damage_test
}  // namespace quorvel
