#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <random>

#include "core/src/io/deflate.h"
#include "core/src/io/inflate.h"
#include "core/src/io/inflate_fast.h"

namespace quorvel {
namespace inflate_test {

// ---- crafting streams ---------------------------------------------------------------------------

// Writes a deflate bit stream: values low bit first, Huffman codes most significant bit first.
class BitSink {
 public:
  BitSink& bits(std::uint32_t value, int n) {
    for (int i = 0; i < n; ++i, ++count_) {
      if (count_ % 8 == 0) out_.push_back(0);
      out_.back() |= static_cast<std::uint8_t>(((value >> i) & 1) << (count_ % 8));
    }
    return *this;
  }
  BitSink& code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) bits((code >> i) & 1, 1);
    return *this;
  }
  BitSink& bytes(const Bytes& b) {
    for (std::uint8_t v : b) bits(v, 8);
    return *this;
  }
  // A fixed-code literal/length symbol and the 5-bit fixed distance symbol.
  BitSink& fixedSymbol(int s) {
    if (s < 144) return code(0x30 + s, 8);
    if (s < 256) return code(0x190 + s - 144, 9);
    if (s < 280) return code(s - 256, 7);
    return code(0xC0 + s - 280, 8);
  }
  BitSink& fixedDistance(int d) { return code(d, 5); }
  std::int64_t bitCount() const { return count_; }
  Bytes done() const { return out_; }

 private:
  Bytes out_;
  std::int64_t count_ = 0;
};

// Canonical codes of RFC 1951 section 3.2.2 from code lengths.
std::vector<std::uint32_t> canonicalCodes(const std::vector<int>& lengths) {
  int counts[16] = {};
  for (int l : lengths) ++counts[l];
  counts[0] = 0;
  std::uint32_t next[16] = {};
  std::uint32_t code = 0;
  for (int l = 1; l < 16; ++l) next[l] = code = (code + counts[l - 1]) << 1;
  std::vector<std::uint32_t> codes(lengths.size());
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    if (lengths[s]) codes[s] = next[lengths[s]]++;
  }
  return codes;
}

// A dynamic block: header, all 19 code-length code lengths, then the given code-length symbols
// (symbol, extra value). Afterwards `literal` writes symbols with the literal/length code.
struct DynamicBlock {
  std::vector<int> literalLengths;
  std::vector<int> distanceLengths;
  std::vector<int> codeLengthLengths = std::vector<int>(19, 5);
  std::vector<std::pair<int, int>> codeLengthSymbols;  // empty: every length as a plain symbol

  void header(BitSink& s, bool final = true) const {
    s.bits(final, 1).bits(2, 2);
    s.bits(static_cast<std::uint32_t>(literalLengths.size() - 257), 5);
    s.bits(static_cast<std::uint32_t>(distanceLengths.size() - 1), 5).bits(15, 4);
    static const int order[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    for (int k : order) s.bits(static_cast<std::uint32_t>(codeLengthLengths[k]), 3);
    const auto codes = canonicalCodes(codeLengthLengths);
    auto symbols = codeLengthSymbols;
    if (symbols.empty()) {
      for (int l : literalLengths) symbols.push_back({l, 0});
      for (int l : distanceLengths) symbols.push_back({l, 0});
    }
    for (auto [sym, extra] : symbols) {
      s.code(codes[sym], codeLengthLengths[sym]);
      if (sym == 16) s.bits(extra, 2);
      if (sym == 17) s.bits(extra, 3);
      if (sym == 18) s.bits(extra, 7);
    }
  }
  void literal(BitSink& s, int symbol) const {
    s.code(canonicalCodes(literalLengths)[symbol], literalLengths[symbol]);
  }
};

// Every literal/length symbol 9 bits long (an incomplete code), every distance 5 bits.
DynamicBlock plainDynamic() {
  DynamicBlock block;
  block.literalLengths = std::vector<int>(286, 9);
  block.distanceLengths = std::vector<int>(30, 5);
  return block;
}

Bytes zlibWrap(const Bytes& raw, const Bytes& content, std::uint8_t cmf = 0x78, std::uint8_t flg = 0x01) {
  Bytes out = {cmf, flg};
  out.insert(out.end(), raw.begin(), raw.end());
  const std::uint32_t a = adler32(content);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(a >> shift));
  return out;
}

Bytes inflate(const Bytes& raw, std::int64_t limit = 1 << 20) { return detail::inflateRaw(raw, 0, limit).output; }

void expectDecodeError(const std::function<void()>& f, const std::string& format, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "expected " << format << ": " << message;
  } catch (const FormatDecodeException& e) {
    EXPECT_EQ(e.format(), format) << message;
    EXPECT_EQ(e.message(), message);
  }
}

Bytes dataOfKind(int kind, std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (kind == 0) out[i] = static_cast<std::uint8_t>(rng());
    if (kind == 1) out[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>(((i / 64) % 5) * 40 + (rng() % 7 == 0));
    if (kind == 2) out[i] = 0x5A;
  }
  return out;
}

// ---- tests --------------------------------------------------------------------------------------

TEST(InflateTest, EmptyStreams) {
  EXPECT_TRUE(inflate({0x03, 0x00}, 0).empty());
  EXPECT_TRUE(Deflate::zlibDecompress(Bytes{0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}, 0).empty());
}

TEST(InflateTest, HeadersAndTrailers) {
  const Bytes content = {'p', 'i', 'x', 'e', 'l'};
  const Bytes raw = Deflate::compress(content);
  for (auto [cmf, flg] : {std::pair{0x78, 0x01}, {0x78, 0x9C}, {0x78, 0xDA}, {0x08, 0x1D}}) {
    EXPECT_EQ(Deflate::zlibDecompress(zlibWrap(raw, content, cmf, flg), 5), content) << cmf << " " << flg;
  }
  Bytes extra = zlibWrap(raw, content);
  extra.insert(extra.end(), {1, 2, 3});
  EXPECT_EQ(Deflate::zlibDecompress(extra, 5), content);
}

TEST(InflateTest, DescribedEdgeCases) {
  const Bytes ten(10, 'q');
  EXPECT_EQ(Deflate::zlibDecompress(Deflate::zlibCompress(ten), 10), ten);

  // A match whose distance equals the output length copies from the first byte.
  BitSink atStart;
  atStart.bits(1, 1).bits(1, 2).fixedSymbol('a').fixedSymbol('b').fixedSymbol('c');
  atStart.fixedSymbol(258).fixedDistance(2).fixedSymbol(256);  // length 4, distance 3
  EXPECT_EQ(inflate(atStart.done()), (Bytes{'a', 'b', 'c', 'a', 'b', 'c', 'a'}));

  // A stored block copies LEN bytes when NLEN is its complement.
  EXPECT_EQ(inflate({0x01, 0x05, 0x00, 0xFA, 0xFF, 1, 2, 3, 4, 5}), (Bytes{1, 2, 3, 4, 5}));

  // A dynamic block without distance codes holds literals.
  DynamicBlock noDistances = plainDynamic();
  noDistances.distanceLengths = {0};
  BitSink literalsOnly;
  noDistances.header(literalsOnly);
  noDistances.literal(literalsOnly, 'z');
  noDistances.literal(literalsOnly, 256);
  EXPECT_EQ(inflate(literalsOnly.done()), (Bytes{'z'}));

  // An end code that ends on the very last bit: 3 + 6 × 9 + 7 = 64 bits.
  BitSink exact;
  exact.bits(1, 1).bits(1, 2);
  for (int k = 0; k < 6; ++k) exact.fixedSymbol(200);
  exact.fixedSymbol(256);
  ASSERT_EQ(exact.bitCount(), 64);
  EXPECT_EQ(inflate(exact.done()), Bytes(6, 200));
}

TEST(InflateTest, EveryErrorFromACraftedStream) {
  auto fixed = [](const std::function<void(BitSink&)>& body) {
    BitSink s;
    s.bits(1, 1).bits(1, 2);
    body(s);
    return s.done();
  };
  auto dynamic = [](const DynamicBlock& block, const std::function<void(BitSink&)>& body) {
    BitSink s;
    block.header(s);
    body(s);
    return s.done();
  };
  auto none = [](BitSink&) {};

  DynamicBlock noEnd = plainDynamic();
  noEnd.literalLengths[256] = 0;
  DynamicBlock repeatFirst = plainDynamic();
  repeatFirst.codeLengthSymbols = {{16, 0}};
  DynamicBlock tooMany = plainDynamic();
  tooMany.codeLengthSymbols = {{9, 0}, {18, 127}, {18, 127}, {18, 127}};  // 1 + 3 × 138 > 316
  DynamicBlock overSubscribed = plainDynamic();
  overSubscribed.codeLengthLengths = std::vector<int>(19, 1);
  DynamicBlock noDistances = plainDynamic();
  noDistances.distanceLengths = {0};
  BitSink countsOnly;  // the counts are checked before anything else is read
  countsOnly.bits(1, 1).bits(2, 2).bits(30, 5).bits(0, 5).bits(0, 4);
  BitSink distanceCountsOnly;
  distanceCountsOnly.bits(1, 1).bits(2, 2).bits(0, 5).bits(30, 5).bits(0, 4);

  struct Case {
    const char* what;
    Bytes raw;
    std::int64_t limit;
    const char* message;
  };
  const Case cases[] = {
      {"block type 3", {0x07}, 100, "Invalid block type"},
      {"NLEN not the complement", {0x01, 0x05, 0x00, 0xFB, 0xFF, 1, 2, 3, 4, 5}, 100, "Stored length mismatch"},
      {"stored block past the end", {0x01, 0x05, 0x00, 0xFA, 0xFF, 1, 2}, 100, "Truncated stored block"},
      {"stored header past the end", {0x01, 0x05}, 100, "Truncated stream"},
      {"end code missing", fixed([](BitSink& s) { s.fixedSymbol('a'); }), 100, "Truncated stream"},
      {"287 literal codes", countsOnly.done(), 100, "Bad code counts"},
      {"31 distance codes", distanceCountsOnly.done(), 100, "Bad code counts"},
      {"repeat first", dynamic(repeatFirst, none), 100, "Repeat with no length"},
      {"repeat past the end", dynamic(tooMany, none), 100, "Too many code lengths"},
      {"no end code", dynamic(noEnd, none), 100, "No end code"},
      {"over-subscribed", dynamic(overSubscribed, none), 100, "Over-subscribed code"},
      {"match without distance codes",
       dynamic(noDistances, [&](BitSink& s) { noDistances.literal(s, 'a'), noDistances.literal(s, 257); }), 100,
       "Invalid Huffman code"},
      {"fixed distance code 30",
       fixed([](BitSink& s) { s.fixedSymbol('a').fixedSymbol(257).fixedDistance(30); }), 100,
       "Invalid Huffman code"},
      {"length symbol 286", fixed([](BitSink& s) { s.fixedSymbol(286); }), 100, "Bad length code"},
      {"length symbol 287", fixed([](BitSink& s) { s.fixedSymbol(287); }), 100, "Bad length code"},
      {"distance past the start",
       fixed([](BitSink& s) { s.fixedSymbol('a').fixedSymbol('b').fixedSymbol('c').fixedSymbol(257).fixedDistance(3).bits(0, 1); }),
       100, "Distance too far"},
      {"literals over the limit", Deflate::compress(Bytes(11, 'q')), 10, "Output exceeds 10 bytes"},
      {"stored over the limit", {0x01, 0x05, 0x00, 0xFA, 0xFF, 1, 2, 3, 4, 5}, 4, "Output exceeds 4 bytes"},
      {"match over the limit", Deflate::compress(Bytes(1000, 0)), 999, "Output exceeds 999 bytes"},
      {"bomb", Deflate::compress(Bytes(5 << 20, 0)), 1 << 20, "Output exceeds 1048576 bytes"},
  };
  for (const Case& c : cases) {
    expectDecodeError([&] { detail::inflateRaw(c.raw, 0, c.limit); }, "deflate", c.message);
  }
  // A distance of 30 is refused by the table before "Bad distance code" could be: fixed distance codes
  // 30 and 31 have no entry and a dynamic block declares at most 30 distance codes.

  const Bytes good = Deflate::zlibCompress(Bytes{1, 2, 3});
  Bytes badAdler = good;
  badAdler.back() ^= 1;
  const struct {
    const char* what;
    Bytes stream;
    const char* message;
  } zlibCases[] = {
      {"five bytes", {0x78, 0x01, 0x03, 0x00, 0x00}, "Too short"},
      {"not a multiple of 31", {0x78, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}, "Bad header"},
      {"method 7", {0x77, 0x1F, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}, "Bad header"},
      {"dictionary", {0x78, 0x20, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}, "Preset dictionary unsupported"},
      {"Adler-32 cut short", {0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00}, "Unexpected end of data"},
      {"Adler-32 differs", badAdler, "Adler-32 mismatch"},
  };
  for (const auto& c : zlibCases) {
    expectDecodeError([&] { Deflate::zlibDecompress(c.stream, 100); }, "zlib", c.message);
  }
  // Damaged deflate data inside a zlib stream keeps its own tag.
  expectDecodeError([] { Deflate::zlibDecompress(Bytes{0x78, 0x01, 0x07, 0, 0, 0, 0}, 100); }, "deflate",
                    "Invalid block type");
}

TEST(InflateTest, StreamsCutAnywhereFailCleanly) {
  const Bytes content = dataOfKind(1, 3000, 9);
  for (int level : {0, 1, 9}) {
    Bytes z(compressBound(content.size()));
    uLongf zLength = z.size();
    ASSERT_EQ(compress2(z.data(), &zLength, content.data(), content.size(), level), Z_OK);
    z.resize(zLength);
    for (std::size_t cut = 0; cut + 4 < z.size(); cut += 7) {
      const Bytes head(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(cut));
      EXPECT_THROW(Deflate::zlibDecompress(head, 3000), FormatDecodeException) << level << "/" << cut;
    }
  }
}

TEST(InflateTest, ReadsZlibAndLibdeflateStreamsOfEveryLevel) {
  for (int kind = 0; kind < 3; ++kind) {
    for (std::size_t n : {0u, 1u, 1000u, 70000u, 200000u}) {
      const Bytes content = dataOfKind(kind, n, static_cast<unsigned>(n + kind));
      // Large inputs (many blocks) at a few levels; every level on the smaller ones.
      const bool large = n > 70000;
      for (int level = 0; level <= 9; ++level) {
        if (large && level != 0 && level != 1 && level != 9) continue;
        Bytes z(compressBound(n));
        uLongf zLength = z.size();
        ASSERT_EQ(compress2(z.data(), &zLength, content.data(), n, level), Z_OK);
        z.resize(zLength);
        EXPECT_EQ(Deflate::zlibDecompress(z, static_cast<std::int64_t>(n)), content)
            << "zlib " << level << " kind " << kind << " n " << n;
      }
      for (int level = 1; level <= 12; ++level) {
        if (large && level != 1 && level != 6 && level != 12) continue;
        libdeflate_compressor* c = libdeflate_alloc_compressor(level);
        Bytes z(libdeflate_zlib_compress_bound(c, n) + 7);
        z.resize(libdeflate_zlib_compress(c, content.data(), n, z.data(), z.size()));
        Bytes raw(libdeflate_deflate_compress_bound(c, n));
        raw.resize(libdeflate_deflate_compress(c, content.data(), n, raw.data(), raw.size()));
        libdeflate_free_compressor(c);
        EXPECT_EQ(Deflate::zlibDecompress(z, static_cast<std::int64_t>(n)), content)
            << "libdeflate " << level << " kind " << kind << " n " << n;
        // The end position: the first byte after the stream, whatever follows it.
        Bytes trailing = raw;
        trailing.insert(trailing.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        const detail::InflateResult result = detail::inflateRaw(trailing, 0, static_cast<std::int64_t>(n));
        EXPECT_EQ(result.output, content);
        EXPECT_EQ(result.end, static_cast<std::int64_t>(raw.size())) << "libdeflate " << level;
      }
    }
  }
}

// The zlib reader sums stored blocks in the pass that copies them and the coded output before each and
// at the end: streams that switch between stored and coded blocks, of many sizes, check out whole.
TEST(InflateTest, ChecksStreamsMixingStoredAndCodedBlocks) {
  for (std::size_t piece : {100u, 5000u, 32768u, 70001u}) {
    Bytes content;
    for (int i = 0; i < 6; ++i) {
      const Bytes part = dataOfKind(i % 2 == 0 ? 0 : 1, piece + static_cast<std::size_t>(i), static_cast<unsigned>(i));
      content.insert(content.end(), part.begin(), part.end());
    }
    for (int level : {1, 6}) {
      z_stream s{};
      ASSERT_EQ(deflateInit(&s, level), Z_OK);
      Bytes z(compressBound(content.size()) + 1024);
      s.next_out = z.data();
      s.avail_out = static_cast<uInt>(z.size());
      // Each piece ends its block, so random pieces are stored and the others coded.
      for (std::size_t at = 0; at < content.size(); at += piece) {
        s.next_in = content.data() + at;
        s.avail_in = static_cast<uInt>(std::min(piece, content.size() - at));
        ASSERT_NE(deflate(&s, at + piece >= content.size() ? Z_FINISH : Z_FULL_FLUSH), Z_STREAM_ERROR);
      }
      z.resize(s.total_out);
      deflateEnd(&s);
      EXPECT_EQ(Deflate::zlibDecompress(z, static_cast<std::int64_t>(content.size())), content)
          << "piece " << piece << " level " << level;
      Bytes damaged = z;
      damaged[damaged.size() - 1] ^= 1;
      EXPECT_THROW(Deflate::zlibDecompress(damaged, static_cast<std::int64_t>(content.size())), FormatDecodeException);
    }
  }
}

// A caller may hand in the storage of an earlier answer: whatever it holds and however long it is, the
// answer is the stream's bytes alone.
TEST(InflateTest, ReusedStorageLeavesNothingOfItsOldContent) {
  for (int kind = 0; kind < 3; ++kind) {
    const Bytes content = dataOfKind(kind, 70000, 5);
    Bytes z(compressBound(content.size()));
    uLongf zLength = z.size();
    ASSERT_EQ(compress2(z.data(), &zLength, content.data(), content.size(), 6), Z_OK);
    z.resize(zLength);
    for (const std::size_t oldLength : {0u, 1u, 300u, 69999u, 70000u, 200000u}) {
      Bytes reuse(oldLength, 0xAB);
      EXPECT_EQ(Deflate::zlibDecompress(z, 70000, std::move(reuse)), content) << "kind " << kind << " old " << oldLength;
    }
    // Too much output is still refused when the old storage has room for it.
    EXPECT_THROW(Deflate::zlibDecompress(z, 69999, Bytes(200000, 0xAB)), FormatDecodeException) << kind;
  }
}

TEST(InflateTest, TheFirstReservationIsBoundedByWhatTheInputCanProduce) {
  // A short stream cannot produce more than 1032 bytes per input byte, however large a size the caller
  // (a ZIP entry's header) allows: no more than that, or the first 64 KiB step, is reserved up front.
  const Bytes content(100, 'q');
  const Bytes stream = Deflate::compress(content);
  const detail::InflateResult result = detail::inflateRaw(stream, 0, std::int64_t{64} << 20);
  EXPECT_EQ(result.output, content);
  EXPECT_LE(result.output.capacity(), std::max<std::size_t>(stream.size() * 1032 + 1024, 65536));

  // The most compressible input still comes out whole.
  const Bytes zeros(std::size_t{4} << 20, 0);
  EXPECT_EQ(detail::inflateRaw(Deflate::compress(zeros), 0, std::int64_t{64} << 20).output, zeros);
}

// Flat areas: a unit of every length from 1 to 40 bytes repeated over runs of many lengths, so that
// matches at each short distance come both at their longest and cut short, in the middle of a stream
// and at its very end. Read by both builds of the fast loop.
TEST(InflateTest, RepeatsUnitsOfEveryShortPeriod) {
  for (std::size_t period = 1; period <= 40; ++period) {
    std::mt19937 rng(static_cast<unsigned>(period));
    Bytes content;
    for (std::size_t run = 3; content.size() < 20000; run = run * 3 / 2 + 1) {
      Bytes unit(period);
      for (auto& b : unit) b = static_cast<std::uint8_t>(rng());
      for (std::size_t k = 0; k < run; ++k) content.push_back(unit[k % period]);
    }
    Bytes z(compressBound(content.size()));
    uLongf zLength = z.size();
    ASSERT_EQ(compress2(z.data(), &zLength, content.data(), content.size(), 6), Z_OK);
    z.resize(zLength);
    for (const Bytes& stream : {z, Deflate::zlibCompress(content)}) {
      for (const bool portable : {false, true}) {
        detail::usePortableFastLoop(portable);
        EXPECT_EQ(Deflate::zlibDecompress(stream, static_cast<std::int64_t>(content.size())), content)
            << "period " << period << (portable ? " portable" : "");
        detail::usePortableFastLoop(false);
      }
    }
  }
}

// The match copy the fast loop and the careful path share writes whole steps past a match, into room the
// inflater keeps for them (kSlack is sized from kCopyOverrun): at every distance up to well past the
// far copy's steps and a few far ones, every length, at several alignments of the destination, the
// match reads as a byte-by-byte copy and nothing outside [dst, dst + length + kCopyOverrun) changes.
TEST(InflateTest, MatchCopiesWriteNothingPastTheirOverrun) {
  constexpr std::size_t kFarthest = 32768;
  constexpr std::size_t kGuard = 64;
  std::vector<std::size_t> distances;
  for (std::size_t d = 1; d <= 130; ++d) distances.push_back(d);
  for (std::size_t d : {191u, 255u, 256u, 257u, 258u, 300u, 1000u, 32768u}) distances.push_back(d);
  std::mt19937 rng(91);
  Bytes original(kFarthest + 16 + 258 + detail::kCopyOverrun + kGuard);
  for (auto& b : original) b = static_cast<std::uint8_t>(rng());
  Bytes buffer = original;
  Bytes expected = original;
  for (const std::size_t align : {0u, 5u, 14u}) {
    const std::size_t at = kFarthest + align;
    const std::size_t cleanFrom = at - kGuard;
    for (const std::size_t distance : distances) {
      for (std::uint32_t length = 3; length <= 258; ++length) {
        const std::size_t touched = at + length + detail::kCopyOverrun;
        for (std::size_t k = 0; k < length; ++k) expected[at + k] = expected[at + k - distance];
        detail::copyMatchWithOverrun(buffer.data() + at, distance, length);
        ASSERT_TRUE(std::equal(buffer.begin() + static_cast<std::ptrdiff_t>(cleanFrom),
                               buffer.begin() + static_cast<std::ptrdiff_t>(at + length),
                               expected.begin() + static_cast<std::ptrdiff_t>(cleanFrom)))
            << "distance " << distance << ", length " << length << ", alignment " << align;
        ASSERT_TRUE(std::equal(buffer.begin() + static_cast<std::ptrdiff_t>(touched), buffer.end(),
                               original.begin() + static_cast<std::ptrdiff_t>(touched)))
            << "distance " << distance << ", length " << length << ", alignment " << align;
        std::copy(original.begin() + static_cast<std::ptrdiff_t>(at),
                  original.begin() + static_cast<std::ptrdiff_t>(touched),
                  buffer.begin() + static_cast<std::ptrdiff_t>(at));
        std::copy(original.begin() + static_cast<std::ptrdiff_t>(at),
                  original.begin() + static_cast<std::ptrdiff_t>(at + length),
                  expected.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
  }
}

}  // namespace inflate_test
}  // namespace quorvel
