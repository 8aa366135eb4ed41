// The deflate writer: one fixed-Huffman block fed by a greedy LZ77 matcher. Every choice below (hash,
// chain budget, quick byte test, insertions inside matches) shapes the output bytes, which callers and
// tests compare exactly; speed-ups must leave them unchanged.
#include "core/src/io/deflate.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/src/io/deflate_tables.h"

namespace quorvel {

namespace {

using detail::kDistBase;
using detail::kDistExtra;
using detail::kLengthBase;
using detail::kLengthExtra;
using detail::reverseBits;

constexpr int kWindow = 32768;
constexpr int kHashSize = 32768;
constexpr int kChainBudget = 48;
constexpr int kMaxMatch = 258;
constexpr int kMinMatch = 3;
// Fixed codes never spend more than 9 bits on an input byte (a literal; matches spend less), so the
// whole stream fits this bound and the writer never has to move it.
std::int64_t outputBound(std::size_t inputSize) {
  return static_cast<std::int64_t>(inputSize / 8 * 9 + inputSize % 8 * 2 + 16);
}

// A code ready for the bit writer: its bits in stream order and how many there are.
struct Code {
  std::uint32_t bits = 0;
  std::uint32_t count = 0;
};

// The fixed Huffman code of a literal/length symbol (RFC 1951 section 3.2.6), bit-reversed.
constexpr Code fixedLiteralCode(int symbol) {
  if (symbol < 144) return {reverseBits(0x30 + symbol, 8), 8};
  if (symbol < 256) return {reverseBits(0x190 + (symbol - 144), 9), 9};
  if (symbol < 280) return {reverseBits(symbol - 256, 7), 7};
  return {reverseBits(0xC0 + (symbol - 280), 8), 8};
}

// The largest distance code whose base is at most the distance.
constexpr int distCodeOf(int distance) {
  int code = 29;
  while (kDistBase[code] > distance) --code;
  return code;
}

struct WriterTables {
  std::array<Code, 256> literal{};
  // A whole length: its code (257 + the length code index) followed by its extra bits.
  std::array<Code, kMaxMatch + 1> length{};
  // Distance codes: [d - 1] for d up to 256; above that every code starts at a multiple of 128 plus 1.
  std::array<std::uint8_t, 256> nearDistCode{};
  std::array<std::uint8_t, 256> farDistCode{};
};

constexpr WriterTables makeWriterTables() {
  WriterTables t{};
  for (int s = 0; s < 256; ++s) t.literal[s] = fixedLiteralCode(s);
  // Lengths base(i)..base(i + 1) - 1 map to index i; 258 alone has index 28.
  std::array<std::uint8_t, kMaxMatch + 1> lenCodeOf{};
  for (int i = 0; i < 28; ++i) {
    for (int len = kLengthBase[i]; len < kLengthBase[i + 1]; ++len) lenCodeOf[len] = static_cast<std::uint8_t>(i);
  }
  lenCodeOf[258] = 28;
  for (int len = kMinMatch; len <= kMaxMatch; ++len) {
    const int index = lenCodeOf[len];
    const Code code = fixedLiteralCode(257 + index);
    t.length[len] = {code.bits | (static_cast<std::uint32_t>(len - kLengthBase[index]) << code.count),
                     code.count + kLengthExtra[index]};
  }
  for (int d = 1; d <= 256; ++d) t.nearDistCode[d - 1] = static_cast<std::uint8_t>(distCodeOf(d));
  for (int k = 2; k < 256; ++k) t.farDistCode[k] = static_cast<std::uint8_t>(distCodeOf(k * 128 + 1));
  return t;
}

constexpr WriterTables kWriter = makeWriterTables();

// The 5-bit fixed codes of the distance codes, bit-reversed.
constexpr std::array<std::uint8_t, 30> makeReversedDistCodes() {
  std::array<std::uint8_t, 30> r{};
  for (std::uint32_t c = 0; c < 30; ++c) r[c] = static_cast<std::uint8_t>(reverseBits(c, 5));
  return r;
}
constexpr std::array<std::uint8_t, 30> kReversedDistCode = makeReversedDistCodes();

Code distanceCode(int distance) {
  const int code = distance <= 256 ? kWriter.nearDistCode[distance - 1] : kWriter.farDistCode[(distance - 1) >> 7];
  return {kReversedDistCode[code] | (static_cast<std::uint32_t>(distance - kDistBase[code]) << 5),
          5u + kDistExtra[code]};
}

inline void store64(std::uint8_t* p, std::uint64_t v) { std::memcpy(p, &v, 8); }

// Packs codes into bytes, first bit in bit 0, into a buffer with room for the whole stream plus
// kSlack bytes. Every put stores the whole 64-bit buffer and moves on by the bytes it completed, so
// no put branches; fewer than 8 bits wait in the buffer between puts.
class BitWriter {
 public:
  static constexpr std::int64_t kSlack = 8;

  explicit BitWriter(std::uint8_t* out) : start_(out), out_(out) {}

  // count <= 32, and the value is below 2^count.
  [[gnu::always_inline]] void put(std::uint32_t bits, std::uint32_t count) {
    buffer_ |= std::uint64_t{bits} << count_;
    count_ += count;
    if constexpr (std::endian::native == std::endian::little) {
      store64(out_, buffer_);
    } else {
      for (int k = 0; k < 8; ++k) out_[k] = static_cast<std::uint8_t>(buffer_ >> (8 * k));
    }
    out_ += count_ >> 3;
    buffer_ >>= count_ & ~7u;
    count_ &= 7;
  }
  [[gnu::always_inline]] void put(Code code) { put(code.bits, code.count); }
  // A length code and a distance code together: at most 13 + 18 = 31 bits.
  [[gnu::always_inline]] void put(Code length, Code distance) {
    put(length.bits | (distance.bits << length.count), length.count + distance.count);
  }

  // The stream's length in bytes; its last byte, if partial, is already stored (zero padded).
  std::int64_t finish() const { return (out_ - start_) + (count_ > 0 ? 1 : 0); }

 private:
  std::uint8_t* start_;
  std::uint8_t* out_;
  std::uint64_t buffer_ = 0;
  std::uint32_t count_ = 0;
};

inline std::uint64_t load64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// How many bytes from a equal those from b, up to max; the ranges may overlap (a < b).
inline int matchLength(const std::uint8_t* a, const std::uint8_t* b, int max) {
  int k = 0;
  if constexpr (std::endian::native == std::endian::little) {
    while (k + 8 <= max) {
      const std::uint64_t diff = load64(a + k) ^ load64(b + k);
      if (diff != 0) return k + std::countr_zero(diff) / 8;
      k += 8;
    }
  }
  while (k < max && a[k] == b[k]) ++k;
  return k;
}

inline std::uint32_t load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// The greedy matcher of one compress call. The candidates of a position are the earlier positions
// with the same 15-bit hash, nearest first (its hash chain), while they lie inside the window, at
// most 48 of them.
//
// Per hash the tables keep the last two positions inserted: the chain's first two candidates. Per
// window slot, skip keeps the slot of the position two steps further along the chain, or kNoSlot
// when that position lies a window or more back (no walk that reaches this slot could use it). It is
// only read for a candidate inside the window, whose slot no later position can have taken yet, so
// slots lead to the same candidates as positions would, in 16 bits. The walk follows the even and
// the odd candidates side by side, so two loads are in flight at once. A hash with no position
// holds kNoPosition, which lies more than a window before any position.
constexpr std::uint16_t kNoSlot = kWindow;
constexpr std::int32_t kNoPosition = std::numeric_limits<std::int32_t>::min();

// The last two positions inserted with one hash: the head of its chain and the one after it.
struct Heads {
  std::int32_t latest;
  std::int32_t previous;
};

// The matcher's tables, made once per thread: an image encoder compresses one row set after another,
// and fresh tables each time would be mapped and zeroed by the system for every image. Skip has a
// slot for kNoSlot too, and every entry is a slot or kNoSlot from the start, so a walk that runs
// past the window's end reads only defined entries inside the table.
struct MatchTables {
  MatchTables()
      : head(std::make_unique_for_overwrite<std::int32_t[]>(kHashSize)),
        second(std::make_unique_for_overwrite<std::int32_t[]>(kHashSize)),
        skip(std::make_unique_for_overwrite<std::uint16_t[]>(kWindow + 1)) {
    std::fill_n(skip.get(), kWindow + 1, kNoSlot);
  }
  // Two tables rather than one of pairs: stored as one word, the position an insert writes would
  // wait for the load of the one it replaces, and inserts of one hash in a row would queue.
  std::unique_ptr<std::int32_t[]> head;
  std::unique_ptr<std::int32_t[]> second;
  std::unique_ptr<std::uint16_t[]> skip;
};

MatchTables& threadTables() {
  thread_local MatchTables tables;
  return tables;
}

// The slot `next` as seen from `slot`: how far back it lies, or at least a window for kNoSlot.
inline std::int64_t stepBack(std::uint32_t slot, std::uint32_t next) {
  return ((slot - next) & (kWindow - 1)) + (next & kNoSlot);
}

class Lz77 {
 public:
  Lz77(ByteView data, BitWriter& out)
      : data_(data.data()),
        n_(static_cast<std::int64_t>(data.size())),
        out_(out),
        head_(threadTables().head.get()),
        second_(threadTables().second.get()),
        skip_(threadTables().skip.get()) {
    clearHeads();
    // Skip entries are written when their position is inserted and read only after that.
  }

  void run() {
    std::int64_t i = 0;
    while (i < n_) {
      int bestLength = 0;
      int bestDistance = 0;
      if (i + 2 < n_) {
        const std::uint32_t h = hash(i);
        if (i + 3 < n_) {
          // After a literal the next search is at i + 1: start loading its heads now.
          const std::uint32_t next = hash(i + 1);
          __builtin_prefetch(head_ + next);
          __builtin_prefetch(second_ + next);
        }
        const Heads heads = {head_[h], second_[h]};
        const std::int64_t head = heads.latest;
        if (head == i - 1 && longRun(i)) {
          i = emitRun(i, h);
          continue;
        }
        if (i - head <= kWindow) search(i, heads, bestLength, bestDistance);
        link(i, h, heads);
      }
      if (bestLength < kMinMatch) {
        out_.put(kWriter.literal[data_[i]]);
        ++i;
        continue;
      }
      out_.put(kWriter.length[bestLength], distanceCode(bestDistance));
      const std::int64_t end = std::min(i + bestLength, n_ - 2);
      linkRange(i + 1, end);
      i += bestLength;
    }
  }

 private:
  // Inputs up to this many hashed positions clear only the head slots their positions hash to; the
  // rest of the table is never read. Larger inputs clear the whole table, which costs less than hashing
  // twice.
  static constexpr std::int64_t kClearTouchedUpTo = kHashSize / 4;

  // Every head slot that run() reads is hash(i) of some position with i + 2 < n, so clearing those
  // slots gives the same walk as clearing all of them.
  void clearHeads() {
    const std::int64_t hashed = n_ - 2;
    if (hashed > kClearTouchedUpTo) {
      std::fill_n(head_, kHashSize, kNoPosition);
      std::fill_n(second_, kHashSize, kNoPosition);
      return;
    }
    for (std::int64_t p = 0; p < hashed; ++p) head_[hash(p)] = second_[hash(p)] = kNoPosition;
  }

  // A run of one byte value long enough for a whole step of emitRun: the bytes from i - 1 through
  // i + 259 are equal, so position i's nearest candidate (i - 1) reaches 258 at once and every
  // position the match covers keeps the run's hash.
  bool longRun(std::int64_t i) const {
    constexpr int kSpan = kMaxMatch + 3;  // i - 1 .. i + 259 compared with i .. i + 260
    return i >= 1 && n_ - i >= kSpan && matchLength(data_ + i - 1, data_ + i, kSpan) == kSpan;
  }

  // Inside a run of equal bytes whose previous position heads the run's hash chain, the greedy walk
  // takes match(258, 1) at every step: the first candidate is one byte back and already reaches the
  // longest length. This writes all those steps at once, with exactly the inserts they make: each
  // covered position has the run's hash and its chain goes back one byte a step. Only the last
  // window's worth of skip slots is written, since earlier slots of the run would be overwritten by
  // later ones before anything reads them. Returns the position after the last step.
  std::int64_t emitRun(std::int64_t i, std::uint32_t h) {
    const std::uint8_t value = data_[i];
    // The run's end: the first byte after i that differs from it (or the input's end).
    std::int64_t end = i + kMaxMatch + 3;
    const std::uint64_t pattern = 0x0101010101010101ull * value;
    while (end + 8 <= n_ && load64(data_ + end) == pattern) end += 8;
    while (end < n_ && data_[end] == value) ++end;
    // Steps while the match and the two bytes that hash its last position stay inside the run.
    const std::int64_t steps = (end - 2 - i) / kMaxMatch;
    const std::int64_t stop = i + steps * kMaxMatch;

    const Code length = kWriter.length[kMaxMatch];
    const Code distance = distanceCode(1);
    for (std::int64_t k = 0; k < steps; ++k) out_.put(length, distance);

    // Position i's second step goes wherever i - 1's first one does; it may not be i - 2.
    link(i, h);
    for (std::int64_t p = std::max(i + 1, stop - kWindow); p < stop; ++p) {
      skip_[p & (kWindow - 1)] = static_cast<std::uint16_t>((p - 2) & (kWindow - 1));
    }
    head_[h] = static_cast<std::int32_t>(stop - 1);
    second_[h] = static_cast<std::int32_t>(stop - 2);
    return stop;
  }

  // Walks the chain from the hash's heads: at most 48 candidates inside the window, the longest
  // match winning and the nearer one among equals.
  //
  // The quick test skips a candidate only when it cannot beat the best so far: it must agree on the
  // four bytes that end at the best length (a stricter form of testing the one byte there). Until a
  // match of 3 is found it must agree on the first three bytes: a shorter match never becomes a
  // token, and the candidate that first reaches the longest length is the same either way.
  //
  // Each half of the walk goes from slot to slot, one load per step; the distances follow beside.
  static_assert(kChainBudget % 2 == 0, "the walk takes candidates in pairs");
  void search(std::int64_t i, Heads heads, int& bestLength, int& bestDistance) const {
    const std::uint8_t* here = data_ + i;
    const int longest = static_cast<int>(std::min<std::int64_t>(n_ - i, kMaxMatch));
    // The compared bytes: offset, mask and value. The candidate's four bytes at the offset lie
    // before here + offset + 3, which is inside the input (offset + 4 <= longest once the mask is
    // full; three bytes are always there at offset 0).
    int offset = 0;
    std::uint32_t mask = 0xFFFFFF;
    std::uint32_t wanted = load24(here);
    // Candidates 0, 2, 4, ... along `even`, 1, 3, 5, ... along `odd`; each pair is tested in order.
    std::uint32_t even = static_cast<std::uint32_t>(heads.latest) & (kWindow - 1);
    std::int64_t evenDistance = i - heads.latest;
    std::uint32_t odd = static_cast<std::uint32_t>(heads.previous) & (kWindow - 1);
    std::int64_t oddDistance = i - heads.previous;
    for (int pairs = kChainBudget / 2; pairs > 0 && evenDistance <= kWindow; --pairs) {
      const std::uint32_t evenNext = skip_[even];
      const std::uint32_t oddNext = skip_[odd];
      // Both quick tests first, so that a pair where neither passes costs one branch. Past the
      // window the odd test reads the even candidate again instead (it is inside the input).
      const bool oddInside = oddDistance <= kWindow;
      const std::int64_t oddRead = oddInside ? oddDistance : evenDistance;
      const bool evenPasses = ((load32(here - evenDistance + offset) ^ wanted) & mask) == 0;
      const bool oddPasses = ((load32(here - oddRead + offset) ^ wanted) & mask) == 0;
      if (evenPasses | (oddInside & oddPasses)) {
        if (test(here, evenDistance, longest, offset, mask, wanted, bestLength, bestDistance)) return;
        if (!oddInside) return;
        if (test(here, oddDistance, longest, offset, mask, wanted, bestLength, bestDistance)) return;
      } else if (!oddInside) {
        return;  // every later candidate lies further back
      }
      evenDistance += stepBack(even, evenNext);
      oddDistance += stepBack(odd, oddNext);
      even = evenNext;
      odd = oddNext;
    }
  }

  // One candidate of search: true when its match reaches the longest length (the walk is over).
  [[gnu::always_inline]] static bool test(const std::uint8_t* here, std::int64_t distance, int longest, int& offset,
                                          std::uint32_t& mask, std::uint32_t& wanted, int& bestLength,
                                          int& bestDistance) {
    const std::uint8_t* there = here - distance;
    if (((load32(there + offset) ^ wanted) & mask) != 0) return false;
    const int length = matchLength(there, here, longest);
    if (length <= bestLength) return false;
    bestLength = length;
    bestDistance = static_cast<int>(distance);
    if (length >= longest) return true;
    offset = length - 3;
    mask = 0xFFFFFFFF;
    wanted = load32(here + offset);
    return false;
  }

  // Three bytes as the low bytes of a word.
  static std::uint32_t load24(const std::uint8_t* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
  }

  std::uint32_t hash(std::int64_t p) const {
    return ((std::uint32_t{data_[p]} << 10) ^ (std::uint32_t{data_[p + 1]} << 5) ^ data_[p + 2]) & 0x7FFF;
  }
  // Inserts positions from..to - 1 in order (to <= n - 2). Their hashes are made eight at a time
  // first: they depend on the bytes alone, while the inserts depend on each other.
  void linkRange(std::int64_t from, std::int64_t to) {
    std::int64_t p = from;
#if defined(__SSE2__)
    // Eight hashes need the ten bytes p .. p + 9, inside the input while p + 7 < to.
    alignas(16) std::uint16_t hashes[8];
    const __m128i zero = _mm_setzero_si128();
    const __m128i mask = _mm_set1_epi16(0x7FFF);
    for (; p + 8 <= to; p += 8) {
      const __m128i b0 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(data_ + p)), zero);
      const __m128i b1 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(data_ + p + 1)), zero);
      const __m128i b2 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(data_ + p + 2)), zero);
      const __m128i h = _mm_xor_si128(_mm_xor_si128(_mm_slli_epi16(b0, 10), _mm_slli_epi16(b1, 5)), b2);
      _mm_store_si128(reinterpret_cast<__m128i*>(hashes), _mm_and_si128(h, mask));
      for (int k = 0; k < 8; ++k) link(p + k, hashes[k]);
    }
#endif
    for (; p < to; ++p) link(p, hash(p));
  }
  // Inserts position p with hash h: its skip entry is the hash's previous position, which the latest
  // one replaces; p becomes the latest.
  void link(std::int64_t p, std::uint32_t h) { link(p, h, {head_[h], second_[h]}); }
  // The same with the hash's heads already read.
  void link(std::int64_t p, std::uint32_t h, Heads heads) {
    skip_[p & (kWindow - 1)] = slotOf(heads.previous, p);
    head_[h] = static_cast<std::int32_t>(p);
    second_[h] = heads.latest;
  }
  // The chain entry of position q as seen from p: its slot, or kNoSlot a window or more back.
  static std::uint16_t slotOf(std::int64_t q, std::int64_t p) {
    return q > p - kWindow ? static_cast<std::uint16_t>(q & (kWindow - 1)) : kNoSlot;
  }

  const std::uint8_t* data_;
  std::int64_t n_;
  BitWriter& out_;
  // The thread's tables (below): a matcher never runs inside another on one thread.
  std::int32_t* head_;
  std::int32_t* second_;
  std::uint16_t* skip_;
};

// The stream's buffer, kept per thread like the matcher's tables and grown without zeroing: the
// stream is copied out at the end, so a small image does not touch a large fresh allocation.
class StreamBuffer {
 public:
  // Room for n bytes; the contents are undefined.
  std::uint8_t* reserve(std::int64_t n) {
    if (n > capacity_) {
      bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(n));
      capacity_ = n;
    }
    return bytes_.get();
  }
  // Gives a large buffer back to the system once its stream has been copied out.
  void trim() {
    if (capacity_ > kMaxKeptBytes) {
      bytes_.reset();
      capacity_ = 0;
    }
  }

 private:
  static constexpr std::int64_t kMaxKeptBytes = 8 << 20;
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::int64_t capacity_ = 0;
};

StreamBuffer& threadStreamBuffer() {
  thread_local StreamBuffer buffer;
  return buffer;
}

// Writes the stream after `prefix` bytes of the thread's buffer and returns the buffer; `length`
// becomes the stream's length. The buffer has room for 4 more bytes after the stream.
std::uint8_t* writeStream(ByteView data, std::int64_t prefix, std::int64_t& length) {
  std::uint8_t* out = threadStreamBuffer().reserve(prefix + outputBound(data.size()) + 4 + BitWriter::kSlack);
  BitWriter bits(out + prefix);
  bits.put(1, 1);  // BFINAL: the one and only block
  bits.put(1, 2);  // BTYPE 01: fixed Huffman codes
  Lz77(data, bits).run();
  bits.put(fixedLiteralCode(256));  // end of block
  length = bits.finish();
  return out;
}

}  // namespace

Bytes Deflate::compress(ByteView data) {
  std::int64_t length = 0;
  const std::uint8_t* stream = writeStream(data, 0, length);
  Bytes out(stream, stream + length);
  threadStreamBuffer().trim();
  return out;
}

Bytes Deflate::zlibCompress(ByteView data) {
  std::int64_t length = 0;
  std::uint8_t* out = writeStream(data, 2, length);
  out[0] = 0x78;
  out[1] = 0x01;
  const std::uint32_t adler = adler32(data);
  for (int k = 0; k < 4; ++k) out[2 + length + k] = static_cast<std::uint8_t>(adler >> (24 - 8 * k));
  Bytes wrapped(out, out + 2 + length + 4);
  threadStreamBuffer().trim();
  return wrapped;
}

}  // namespace quorvel
