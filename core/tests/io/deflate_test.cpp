#include "core/src/io/deflate.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <random>
#include <variant>

namespace quorvel {
namespace deflate_test {

// ---- test data ----------------------------------------------------------------------------------

Bytes randomData(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

// RGBA rows of a small sprite: runs of a few palette colours, transparent margins, repeated rows.
Bytes spriteData(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  const std::uint32_t palette[] = {0x00000000, 0xFF1A1C2C, 0xFF5D275D, 0xFFB13E53, 0xFFEF7D57, 0xFFFFCD75};
  Bytes out;
  out.reserve(n);
  Bytes row;
  while (out.size() < n) {
    if (row.empty() || rng() % 3 == 0) {
      row.clear();
      std::uint32_t colour = 0;
      for (int x = 0; x < 64; ++x) {
        if (rng() % 5 == 0) colour = palette[rng() % 6];
        for (int k = 0; k < 4; ++k) row.push_back(static_cast<std::uint8_t>(colour >> (8 * k)));
      }
    }
    out.push_back(0);  // PNG filter byte
    out.insert(out.end(), row.begin(), row.end());
  }
  out.resize(n);
  return out;
}

// Pretty-printed JSON of a few keys with numbers, cut at n bytes: short repeats at many distances.
Bytes jsonData(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  const char* keys[] = {"name", "opacity", "blend", "visible", "frames", "duration", "tag", "cels"};
  std::string out = "{\n";
  while (out.size() < n) out += "  \"" + std::string(keys[rng() % 8]) + "\": " + std::to_string(rng() % 1000) + ",\n";
  out.resize(n);
  return Bytes(out.begin(), out.end());
}

// Runs of a few byte values with lengths from 1 to past the window.
Bytes runData(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out;
  while (out.size() < n) {
    const std::size_t length = rng() % 8 == 0 ? 1 + rng() % 40000 : 1 + rng() % 600;
    out.insert(out.end(), length, static_cast<std::uint8_t>(rng() % 4 * 60));
  }
  out.resize(n);
  return out;
}

// 2 × n bytes in which every 3-byte sequence occurs once: high bytes 0..127 alternate with low bytes
// 128..255, together counting up.
Bytes uniqueTriples(int pairs) {
  Bytes out;
  for (int i = 0; i < pairs; ++i) {
    out.push_back(static_cast<std::uint8_t>(i >> 7));
    out.push_back(static_cast<std::uint8_t>(128 + (i & 127)));
  }
  return out;
}

// Mostly-blank image rows as the PNG writer makes them: long runs of zeros around small sprite islands,
// runs of other values, and runs longer than the window.
Bytes sparseData(unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out;
  for (int row = 0; row < 120; ++row) {
    const std::size_t start = out.size();
    out.resize(start + 2049, 0);
    if (rng() % 4 == 0) {
      const std::size_t at = start + 1 + rng() % 1800;
      const Bytes island = spriteData(40 + rng() % 200, seed + static_cast<unsigned>(row));
      std::copy(island.begin(), island.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  out.insert(out.end(), 40000, 0xAB);  // a run past the window of a value other than 0
  const Bytes tail = spriteData(3000, seed + 1000);
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

// ---- a token reader for the one fixed-Huffman block the writer makes ----------------------------

struct Literal {
  int byte;
  bool operator==(const Literal&) const = default;
};
struct Match {
  int length;
  int distance;
  bool operator==(const Match&) const = default;
};
using Token = std::variant<Literal, Match>;

class TokenReader {
 public:
  explicit TokenReader(const Bytes& data) : data_(data) {}

  std::vector<Token> read() {
    EXPECT_EQ(bits(1), 1u);  // final
    EXPECT_EQ(bits(2), 1u);  // fixed codes
    std::vector<Token> tokens;
    for (;;) {
      const int s = literalSymbol();
      if (s < 256) {
        tokens.push_back(Literal{s});
        continue;
      }
      if (s == 256) break;
      static const int base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
      static const int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
      const int length = base[s - 257] + static_cast<int>(bits(extra[s - 257]));
      const int d = static_cast<int>(huffman(5));
      static const int dbase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                  193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
      const int dextra = d < 4 ? 0 : d / 2 - 1;
      tokens.push_back(Match{length, dbase[d] + static_cast<int>(bits(dextra))});
    }
    // Only zero padding may follow the end code.
    EXPECT_EQ(position_ / 8 + (position_ % 8 ? 1 : 0), data_.size());
    while (position_ % 8) EXPECT_EQ(bits(1), 0u);
    return tokens;
  }

 private:
  std::uint32_t bits(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i, ++position_) v |= ((data_.at(position_ / 8) >> (position_ % 8)) & 1u) << i;
    return v;
  }
  // A code most significant bit first.
  std::uint32_t huffman(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 1) | bits(1);
    return v;
  }
  int literalSymbol() {
    std::uint32_t code = huffman(7);
    if (code <= 23) return 256 + static_cast<int>(code);
    code = (code << 1) | bits(1);
    if (code >= 0x30 && code <= 0xBF) return static_cast<int>(code - 0x30);
    if (code >= 0xC0 && code <= 0xC7) return 280 + static_cast<int>(code - 0xC0);
    code = (code << 1) | bits(1);
    return 144 + static_cast<int>(code - 0x190);
  }

  const Bytes& data_;
  std::size_t position_ = 0;
};

std::vector<Token> tokensOf(const Bytes& input) { return TokenReader(Deflate::compress(input)).read(); }

std::vector<Token> literals(ByteView bytes) {
  std::vector<Token> out;
  for (std::uint8_t b : bytes) out.push_back(Literal{b});
  return out;
}

// ---- the reference encoder: the matcher as written in the format's description, byte by byte -----

std::vector<Token> referenceTokens(const Bytes& in) {
  const std::int64_t n = static_cast<std::int64_t>(in.size());
  std::vector<std::int32_t> head(32768, -1), chain(32768, 0);
  auto hash = [&](std::int64_t p) { return ((in[p] << 10) ^ (in[p + 1] << 5) ^ in[p + 2]) & 0x7FFF; };
  auto insert = [&](std::int64_t p) {
    chain[p % 32768] = head[hash(p)];
    head[hash(p)] = static_cast<std::int32_t>(p);
  };
  std::vector<Token> tokens;
  std::int64_t i = 0;
  while (i < n) {
    int bestLength = 0, bestDistance = 0;
    if (i + 2 < n) {
      std::int64_t candidate = head[hash(i)];
      const int longest = static_cast<int>(std::min<std::int64_t>(n - i, 258));
      int budget = 48;
      while (candidate >= 0) {
        const std::int64_t distance = i - candidate;
        if (distance > 32768 || budget == 0) break;
        if (in[candidate + bestLength] == in[i + bestLength]) {
          int count = 0;
          while (count < longest && in[candidate + count] == in[i + count]) ++count;
          if (count > bestLength) {
            bestLength = count;
            bestDistance = static_cast<int>(distance);
            if (count == longest) break;
          }
        }
        const std::int64_t next = chain[candidate % 32768];
        --budget;
        if (next >= candidate) break;
        candidate = next;
      }
      insert(i);
    }
    if (bestLength < 3) {
      tokens.push_back(Literal{in[i]});
      ++i;
    } else {
      tokens.push_back(Match{bestLength, bestDistance});
      for (std::int64_t j = i + 1; j <= i + bestLength - 1; ++j) {
        if (j + 2 < n) insert(j);
      }
      i += bestLength;
    }
  }
  return tokens;
}

// ---- tests --------------------------------------------------------------------------------------

TEST(DeflateWriterTest, EmptyInput) {
  EXPECT_EQ(Deflate::compress({}), (Bytes{0x03, 0x00}));
  EXPECT_EQ(Deflate::zlibCompress({}), (Bytes{0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));
}

TEST(DeflateWriterTest, TokensOfTheDescribedCases) {
  const Bytes triples = uniqueTriples(16384);  // 32,768 bytes
  Bytes at32768 = triples;
  at32768.insert(at32768.end(), triples.begin(), triples.begin() + 3);
  Bytes at32769 = triples;
  at32769.push_back(200);  // starts no sequence seen before
  at32769.insert(at32769.end(), triples.begin(), triples.begin() + 3);
  Bytes at30000(triples.begin(), triples.begin() + 30000);
  at30000.insert(at30000.end(), triples.begin(), triples.begin() + 3);

  std::vector<Token> thousand = {Literal{'x'}, Match{258, 1}, Match{258, 1}, Match{258, 1}, Match{225, 1}};
  std::vector<Token> far = literals(triples);
  far.push_back(Match{3, 32768});
  std::vector<Token> near = literals(ByteView(triples).first(30000));
  near.push_back(Match{3, 30000});

  struct Case {
    const char* what;
    Bytes input;
    std::vector<Token> tokens;
  };
  const Case cases[] = {
      {"one byte", {7}, {Literal{7}}},
      {"two equal bytes", {7, 7}, {Literal{7}, Literal{7}}},
      {"1,000 equal bytes", Bytes(1000, 'x'), thousand},
      {"three bytes 32,768 back", at32768, far},
      {"three bytes 32,769 back", at32769, literals(at32769)},
      {"three bytes 30,000 back", at30000, near},
      {"last two bytes never searched", {1, 2, 3, 1, 2}, literals(Bytes{1, 2, 3, 1, 2})},
  };
  for (const Case& c : cases) EXPECT_EQ(tokensOf(c.input), c.tokens) << c.what;
}

TEST(DeflateWriterTest, TokensEqualTheReferenceMatcher) {
  // Chains past 48 candidates, ties between equal lengths, matches reaching the input's end.
  std::vector<Bytes> inputs = {randomData(5000, 1), spriteData(70000, 2), Bytes(70000, 0)};
  Bytes lowEntropy(100000);
  std::mt19937 rng(3);
  for (auto& b : lowEntropy) b = static_cast<std::uint8_t>(rng() % 3);
  inputs.push_back(lowEntropy);
  Bytes text;
  while (text.size() < 50000) {
    const char* words[] = {"pixel ", "layer ", "frame ", "palette ", "cel ", "tag "};
    for (const char* c = words[rng() % 6]; *c; ++c) text.push_back(static_cast<std::uint8_t>(*c));
  }
  inputs.push_back(text);
  // Long runs taken many 258-byte steps at a time, around sprite content that matches back across them.
  inputs.push_back(sparseData(4));
  Bytes echo = spriteData(5000, 8);
  echo.insert(echo.end(), 33000, 0);
  echo.insert(echo.end(), echo.begin(), echo.begin() + 5000);
  inputs.push_back(echo);
  // Runs ending at every offset around the step size and the input's end.
  for (std::size_t length : {259u, 260u, 261u, 262u, 516u, 518u, 519u, 520u, 776u, 777u, 778u}) {
    Bytes run(1, 'x');
    run.insert(run.end(), length, 7);
    inputs.push_back(run);
    run.push_back('y');
    inputs.push_back(run);
    run.insert(run.end(), 300, 7);
    inputs.push_back(run);
  }
  // Small inputs clear only the hash slots they use; sizes on both sides of that limit.
  for (std::size_t n : {3u, 4u, 17u, 300u, 8193u, 8194u, 8195u}) {
    inputs.push_back(spriteData(n, static_cast<unsigned>(n)));
    Bytes few(n);
    for (auto& b : few) b = static_cast<std::uint8_t>(rng() % 2);
    inputs.push_back(few);
  }
  for (std::size_t k = 0; k < inputs.size(); ++k) EXPECT_EQ(tokensOf(inputs[k]), referenceTokens(inputs[k])) << k;
}

// The writer's bytes are a contract (files written before stay byte-identical): each input's stream
// is pinned by its length and CRC-32, taken from the writer before any speed work.
TEST(DeflateWriterTest, OutputBytesStayTheSame) {
  Bytes lowEntropy(150000);
  std::mt19937 rng(25);
  for (auto& b : lowEntropy) b = static_cast<std::uint8_t>(rng() % 3);
  struct Case {
    const char* what;
    Bytes input;
    std::size_t size;
    std::uint32_t crc;
  };
  const Case cases[] = {
      {"empty", {}, 2, 0x6AF4413C},
      {"one byte", {0x42}, 3, 0x9BC06D99},
      {"random 100,000", randomData(100000, 21), 105435, 0x92655D74},
      {"sprite rows 300,000", spriteData(300000, 22), 11760, 0x1D5941CF},
      {"JSON 200,000", jsonData(200000, 23), 47006, 0xF2BC623A},
      {"runs 400,000", runData(400000, 24), 3006, 0xE516E258},
      {"runs around sprites", sparseData(26), 2554, 0x1F54E564},
      {"three values 150,000", lowEntropy, 54307, 0x88CAD653},
  };
  for (const Case& c : cases) {
    const Bytes out = Deflate::compress(c.input);
    EXPECT_EQ(out.size(), c.size) << c.what;
    EXPECT_EQ(::crc32(0, out.data(), static_cast<uInt>(out.size())), c.crc) << c.what;
  }
  // The zlib wrapper around the same stream.
  const Bytes wrapped = Deflate::zlibCompress(spriteData(300000, 22));
  EXPECT_EQ(wrapped.size(), 11766u);
  EXPECT_EQ(::crc32(0, wrapped.data(), static_cast<uInt>(wrapped.size())), 0xB3E963BEu);
}

TEST(DeflateWriterTest, ZlibAndLibdeflateReadOurStreams) {
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  for (std::size_t n : {0u, 1u, 100u, 65536u, 300000u}) {
    for (int kind = 0; kind < 3; ++kind) {
      const Bytes input = kind == 0 ? randomData(n, 5) : kind == 1 ? spriteData(n, 6) : Bytes(n, 0xAB);
      const Bytes raw = Deflate::compress(input);
      const Bytes wrapped = Deflate::zlibCompress(input);
      ASSERT_EQ(wrapped.size(), raw.size() + 6);
      EXPECT_EQ((wrapped[0] * 256 + wrapped[1]) % 31, 0);

      Bytes out(n + 1);
      uLongf outLength = out.size();
      ASSERT_EQ(::uncompress(out.data(), &outLength, wrapped.data(), wrapped.size()), Z_OK) << n << "/" << kind;
      EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(outLength)), input);

      std::size_t actual = 0;
      ASSERT_EQ(libdeflate_deflate_decompress(d, raw.data(), raw.size(), out.data(), out.size(), &actual),
                LIBDEFLATE_SUCCESS);
      EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(actual)), input);
      ASSERT_EQ(libdeflate_zlib_decompress(d, wrapped.data(), wrapped.size(), out.data(), out.size(), &actual),
                LIBDEFLATE_SUCCESS);
      EXPECT_EQ(actual, n);
    }
  }
  libdeflate_free_decompressor(d);
}

}  // namespace deflate_test
}  // namespace quorvel
