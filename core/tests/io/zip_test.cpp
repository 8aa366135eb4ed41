/*
 * Checks the ZIP writer and reader against each other, against the Info-ZIP tools and Python, and
 * against archives damaged on purpose. Damaged input starts as the output of Zip::encode;
 * centralHeader finds a header in it, put16, put32 or a direct write changes chosen bytes, and
 * expectZipError compares both the format and the message of the exception. The patches depend on
 * the writer's plain layout, with no extra fields and no comments, which the tests of the writer
 * pin down. Tests that run outside programs work in folders that scratch empties first, and need
 * unzip, zip and /usr/bin/python3 on the machine.
 */
#include "core/src/io/zip.h"
#include "core/src/io/zip_reader.h"

#include <gtest/gtest.h>

#include "core/tests/support/command_runner.h"
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

namespace quorvel {
namespace zip_test {

namespace fs = std::filesystem;

Bytes textBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The output of mt19937 is laid down by the standard, so a seed gives the same bytes on each run
// and platform. Such noise does not shrink when deflated.
Bytes randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

// The top byte is widened before the shift because, as a promoted int, a value of 0x80 or more
// would reach the sign bit. Nothing checks the bounds: four bytes must exist from at onward.
std::uint32_t le32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// Writes in place, low byte first, and keeps only the low 16 bits of v. The archive's length does
// not change, so header offsets computed earlier stay valid.
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}
// The offset of the central header of entry k in an archive with no comment.
std::size_t centralHeader(const Bytes& archive, int k) {
  // The end record takes the last 22 bytes and holds the directory's position at its offset 16.
  // The loop then steps over 46 fixed bytes plus the name, so it suits only headers without extra
  // field or comment, and k must be below the number of entries.
  std::size_t at = le32(archive, archive.size() - 22 + 16);
  for (int i = 0; i < k; ++i) at += 46 + (archive[at + 28] | (archive[at + 29] << 8));
  return at;
}

// The format tells which layer refused the data, "zip" for the container or "deflate" for the
// compressed stream. An exception of another type passes through and fails the test by itself.
void expectZipError(const Bytes& archive, const std::string& format, const std::string& message) {
  try {
    Zip::decode(archive);
    ADD_FAILURE() << "expected " << message;
  } catch (const FormatDecodeException& e) {
    EXPECT_EQ(e.format(), format) << message;
    EXPECT_EQ(e.message(), message);
  }
}

// Deletes what an earlier run left, so old files cannot satisfy a check and unzip finds nothing to
// overwrite. Tests need different names, or one would delete the other's files.
fs::path scratch(const std::string& name) {
  const fs::path dir = fs::path(QUORVEL_TEST_OUTPUT_DIR) / "zip_test" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The stream closes on return, so the whole file is on disk before a command is run on it.
void writeFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives empty bytes instead of an error, which then shows up as a
// difference in the comparison.
Bytes readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using ::quorvel::test::run;

// Covers the writer's choices between deflating and storing: repetitive text that shrinks, noise
// that does not, data that would shrink but asks not to be compressed, text too short to gain, and
// an entry with no bytes. Two entries have names in folders, and one name is not ASCII.
std::vector<ZipEntry> sampleEntries() {
  std::string json = "{\n  \"version\": 5,\n  \"layers\": [\n";
  for (int i = 0; i < 200; ++i) json += "    {\"name\": \"Lớp " + std::to_string(i) + "\", \"opacity\": 1.0},\n";
  json += "  ]\n}\n";
  return {
      {"document.json", textBytes(json), true},
      {"thumbnail.png", randomBytes(3000, 1), true},  // deflating does not help: stored
      {"cels/0-0.png", Bytes(5000, 0x11), false},
      {"ảnh/Ảnh nền.txt", textBytes("Xin chào, thế giới!"), true},
      {"empty", {}, true},
  };
}

TEST(ZipWriterTest, EmptyArchiveIsTheEndRecordAlone) {
  const Bytes archive = Zip::encode({});
  EXPECT_EQ(archive.size(), 22u);
  EXPECT_EQ(le32(archive, 0), 0x06054B50u);
  EXPECT_TRUE(Zip::decode(archive).empty());
  // The two functions differ on an archive without entries: decode accepts it and returns nothing,
  // while isZip answers false. The last check shows that three bytes of a signature are not
  // enough.
  EXPECT_FALSE(Zip::isZip(archive));
  EXPECT_TRUE(Zip::isZip(Zip::encode({{"a", {1}, true}})));
  EXPECT_FALSE(Zip::isZip(Bytes{0x50, 0x4B, 0x03}));
}

TEST(ZipWriterTest, RoundTripKeepsNamesContentsAndOrder) {
  const auto entries = sampleEntries();
  const Bytes archive = Zip::encode(entries);
  const auto back = Zip::decode(archive);
  ASSERT_EQ(back.size(), entries.size());
  for (std::size_t k = 0; k < entries.size(); ++k) {
    EXPECT_EQ(back[k].name, entries[k].name);
    EXPECT_EQ(back[k].bytes, entries[k].bytes);
    // The flag is a request to the writer and is not recovered: "cels/0-0.png" went in with false
    // and still comes back with true.
    EXPECT_TRUE(back[k].compress);
  }
  // Methods: deflated only when smaller; the name flag marks UTF-8.
  const int expectedMethods[] = {8, 0, 0, 0, 0};
  for (int k = 0; k < 5; ++k) {
    const std::size_t at = centralHeader(archive, k);
    EXPECT_EQ(archive[at + 10], expectedMethods[k]) << entries[k].name;
    // This is the high byte of the flags, so 0x08 stands for bit 11 of the whole field.
    EXPECT_EQ(archive[at + 9], 0x08) << entries[k].name;
  }
}

// Every central header, byte for byte outside its entry's own sizes, CRC and offset: made by 2.0 on Unix
// (20, 3), needs 2.0, UTF-8 names (bit 11), the fixed 1980 date, no extra field or comment, and the
// attributes of a regular file 0644. The local headers carry no "made by" and stay as they were.
TEST(ZipWriterTest, CentralHeadersSayUnixRegularFilesWithUtf8Names) {
  const auto entries = sampleEntries();
  const Bytes archive = Zip::encode(entries);
  const auto slice = [&](std::size_t at, std::size_t count) {
    return Bytes(archive.begin() + static_cast<std::ptrdiff_t>(at), archive.begin() + static_cast<std::ptrdiff_t>(at + count));
  };
  for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
    const std::size_t at = centralHeader(archive, k);
    const std::string& name = entries[static_cast<std::size_t>(k)].name;
    EXPECT_EQ(slice(at, 10), (Bytes{0x50, 0x4B, 0x01, 0x02, 20, 3, 20, 0, 0x00, 0x08})) << name;
    // Time 0 and date 0x0021, which packs year 0 after 1980, month 1 and day 1. A constant date
    // lets equal input give equal bytes.
    EXPECT_EQ(slice(at + 12, 4), (Bytes{0x00, 0x00, 0x21, 0x00})) << name;
    // Four zero fields of two bytes each: extra length, comment length, disk number and internal
    // attributes. The external attributes follow as 0x81A40000, whose upper half is octal 100644,
    // a regular file with mode 0644.
    EXPECT_EQ(slice(at + 30, 12), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xA4, 0x81})) << name;
    // The central header keeps the position of its local header at offset 42.
    const std::size_t local = le32(archive, at + 42);
    EXPECT_EQ(slice(local, 8), (Bytes{0x50, 0x4B, 0x03, 0x04, 20, 0, 0x00, 0x08})) << name;
    EXPECT_EQ(slice(local + 10, 4), (Bytes{0x00, 0x00, 0x21, 0x00})) << name;
  }
}

TEST(ZipWriterTest, DuplicateNamesAreRefusedExactly) {
  // Names that differ only in case are different entries.
  EXPECT_EQ(Zip::decode(Zip::encode({{"a", {1}, true}, {"A", {2}, true}})).size(), 2u);
  try {
    // The repeated name is not next to the first one, so comparing neighbors alone would not find
    // it.
    Zip::encode({{"a", {1}, true}, {"b", {2}, true}, {"a", {3}, true}});
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Duplicate entry a");
  }
  // The byte 0xFF cannot occur in UTF-8, and the writer flags its names as UTF-8, so it has to
  // refuse this one.
  EXPECT_THROW(Zip::encode({{"bad\xFF", {1}, true}}), ArgumentError);
}

TEST(ZipWriterTest, RefusesWhatTheFormatCannotHold) {
  // 65,535 entries are written (and read back as the ZIP64 marker); one more is refused.
  std::vector<ZipEntry> many;
  for (int k = 0; k < 65535; ++k) many.push_back({std::to_string(k), {}, false});
  const Bytes archive = Zip::encode(many);
  // The count sits at offset 10 of the 22-byte end record, which is 12 bytes before the end of the
  // archive.
  EXPECT_EQ(archive[archive.size() - 12] | (archive[archive.size() - 11] << 8), 0xFFFF);
  expectZipError(archive, "zip", "ZIP64 unsupported");
  many.push_back({"65535", {}, false});
  EXPECT_THROW(Zip::encode(many), ArgumentError);

  // A name's length is stored in 16 bits, so 65,535 is the longest that fits.
  EXPECT_THROW(Zip::encode({{std::string(65536, 'n'), {}, false}}), ArgumentError);
  EXPECT_NO_THROW(Zip::encode({{std::string(65535, 'n'), {}, false}}));
  // Sizes and offsets above 32 bits, which would need gigabytes to reach here.
  EXPECT_NO_THROW(detail::requireZipField(0xFFFFFFFFull, Zip::kMaxField32, "Size of a"));
  try {
    detail::requireZipField(0x100000000ull, Zip::kMaxField32, "Offset of a");
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Offset of a does not fit a ZIP archive (4294967296 > 4294967295)");
  }
}

TEST(ZipWriterTest, UnzipAndPythonReadOurArchives) {
  const fs::path dir = scratch("ours");
  const auto entries = sampleEntries();
  writeFile(dir / "ours.zip", Zip::encode(entries));

  const auto [unzipStatus, unzipOut] = run("unzip -t -q '" + (dir / "ours.zip").string() + "' 2>&1");
  EXPECT_EQ(unzipStatus, 0) << unzipOut;
  // Extracted, every Vietnamese name comes out as written, folders included, with its bytes.
  const auto [extractStatus, extractOut] =
      run("/usr/bin/unzip -q '" + (dir / "ours.zip").string() + "' -d '" + (dir / "out").string() + "' 2>&1");
  ASSERT_EQ(extractStatus, 0) << extractOut;
  std::map<std::string, Bytes> extracted;
  for (const auto& file : fs::recursive_directory_iterator(dir / "out")) {
    // Relative paths with forward slashes have the form of entry names, so the two maps can be
    // compared directly. Folders are skipped because unzip creates them for names such as
    // "cels/0-0.png" without their being entries.
    if (file.is_regular_file()) extracted[fs::relative(file.path(), dir / "out").generic_string()] = readFile(file.path());
  }
  std::map<std::string, Bytes> written;
  for (const auto& e : entries) written[e.name] = e.bytes;
  EXPECT_EQ(extracted, written);

  // Prints one line per entry in directory order, so the comparison covers order as well as name,
  // length and checksum.
  const std::string script =
      "import sys, zipfile, zlib\n"
      "z = zipfile.ZipFile(sys.argv[1])\n"
      "assert z.testzip() is None\n"
      "for i in z.infolist():\n"
      "    d = z.read(i)\n"
      "    print(i.filename, len(d), zlib.crc32(d), sep='|')\n";
  writeFile(dir / "check.py", textBytes(script));
  const auto [pyStatus, pyOut] =
      run("/usr/bin/python3 '" + (dir / "check.py").string() + "' '" + (dir / "ours.zip").string() + "' 2>&1");
  ASSERT_EQ(pyStatus, 0) << pyOut;
  // The checksums come straight from zlib and not from the archive, so an error in the writer
  // cannot cancel out. The last entry gives "empty|0|0".
  std::string expected;
  for (const auto& e : entries) {
    expected += e.name + "|" + std::to_string(e.bytes.size()) + "|" +
                std::to_string(::crc32(0, e.bytes.data(), static_cast<uInt>(e.bytes.size()))) + "\n";
  }
  EXPECT_EQ(pyOut, expected);
}

TEST(ZipReaderTest, ReadsInfoZipArchives) {
  const fs::path dir = scratch("infozip");
  const fs::path tree = dir / "tree";
  fs::create_directories(tree / "sub");
  const Bytes text = textBytes(std::string(4000, 'a') + "pixel art\n");
  const Bytes noise = randomBytes(2000, 2);
  writeFile(tree / "a.txt", text);
  writeFile(tree / "sub" / "noise.bin", noise);
  writeFile(tree / "empty.txt", {});

  struct Case {
    const char* what;
    std::string options;
  };
  // With -z, zip reads the archive comment from standard input, which is why the command pipes one
  // in. The comment moves the end record away from the last 22 bytes.
  const Case cases[] = {{"deflated", "-q -r"}, {"stored", "-q -r -0"}, {"with a comment", "-q -r -z"}};
  for (const Case& c : cases) {
    const fs::path archive = dir / (std::string(c.what) + ".zip");
    // Changing into the tree first makes zip store relative names such as "sub/noise.bin".
    const auto [status, out] = run("cd '" + tree.string() + "' && echo 'archive comment' | zip " + c.options + " '" +
                                   archive.string() + "' a.txt sub empty.txt 2>&1");
    ASSERT_EQ(status, 0) << out;
    const auto entries = Zip::decode(readFile(archive));
    std::map<std::string, Bytes> byName;
    for (const auto& e : entries) byName[e.name] = e.bytes;
    // Has to come before the lookups with [], which insert an empty value for a missing name and
    // would change the size.
    EXPECT_EQ(byName.size(), 3u) << c.what;  // the folder entry "sub/" is left out
    EXPECT_EQ(byName["a.txt"], text) << c.what;
    EXPECT_EQ(byName["sub/noise.bin"], noise) << c.what;
    // Uses count because [] would return empty bytes for a missing entry, just what this file is
    // expected to contain.
    EXPECT_TRUE(byName.count("empty.txt")) << c.what;
  }
}

TEST(ZipReaderTest, NamesAreCheckedAndNeverResolved) {
  // The writer accepts these names; it is the reader that refuses them, for a leading slash, a
  // backslash or a component that is exactly "..".
  for (const char* unsafe : {"../x", "a/../b", "/x", "a\\b", ".."}) {
    expectZipError(Zip::encode({{unsafe, {1}, true}}), "zip", std::string("Unsafe path ") + unsafe);
  }
  // Dots are refused only as a whole ".." component, and a name comes back as written: "./x" is
  // not shortened to "x".
  for (const char* fine : {"..x", "a/..b", "./x", "a/b/c.png"}) {
    const auto back = Zip::decode(Zip::encode({{fine, {1}, true}}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].name, fine);
  }
  // Without the UTF-8 flag, bytes above 127 are Latin-1.
  Bytes latin = Zip::encode({{"caf?", {1}, true}});
  const std::size_t at = centralHeader(latin, 0);
  put16(latin, at + 8, 0);
  latin[at + 46 + 3] = 0xE9;
  EXPECT_EQ(Zip::decode(latin)[0].name, "caf\xC3\xA9");
  latin[at + 8 + 1] = 0x08;  // flagged UTF-8 again: 0xE9 alone is malformed
  expectZipError(latin, "zip", "Invalid UTF-8 entry name");
}

TEST(ZipReaderTest, CommentsUpTo65535Bytes) {
  const Bytes archive = Zip::encode({{"a", {1, 2, 3}, true}});
  for (std::size_t length : {std::size_t{10}, std::size_t{65535}, std::size_t{65536}}) {
    Bytes commented = archive;
    // The last two bytes of the end record hold the comment's length. For 65,536 the field wraps
    // to 0, and the record then lies further from the end than the longest comment allows, so it
    // is not found.
    put16(commented, commented.size() - 2, static_cast<std::uint32_t>(length & 0xFFFF));
    commented.resize(commented.size() + length, 'c');
    if (length <= 65535) {
      EXPECT_EQ(Zip::decode(commented).size(), 1u) << length;
    } else {
      expectZipError(commented, "zip", "No central directory");
    }
  }
}

TEST(ZipReaderTest, DamagedArchivesFailWithTheirMessage) {
  // The first entry is deflated and the second stored, so both ways of reading can be damaged. The
  // header offsets taken from this archive hold for the patched copies, whose patches keep the
  // length.
  const Bytes good = Zip::encode({{"doc.json", textBytes(std::string(3000, '{')), true}, {"raw", {1, 2, 3}, false}});
  const std::size_t first = centralHeader(good, 0);
  const std::size_t second = centralHeader(good, 1);
  auto patched = [&](const std::function<void(Bytes&)>& change) {
    Bytes b = good;
    change(b);
    return b;
  };
  struct Case {
    const char* what;
    Bytes archive;
    const char* format;
    std::string message;
  };
  // Counted from the end, 6 bytes is the directory's position and 12 the entry count. In a central
  // header, 8 is the flags, 10 the method, 16 the CRC, 20 the compressed size, 24 the full size
  // and 42 the local offset. The deflate data of doc.json starts at 30 + 8, after the local header
  // and its name, and setting 0x06 there makes the block type 3, which is reserved. A declared
  // size of 2999 for 3,000 bytes fails inside the inflater, while 3001 fails only in the check
  // afterwards.
  const Case cases[] = {
      {"nothing", {}, "zip", "No central directory"},
      {"noise", randomBytes(500, 3), "zip", "No central directory"},
      {"offset marker", patched([&](Bytes& b) { put32(b, b.size() - 6, 0xFFFFFFFF); }), "zip", "ZIP64 unsupported"},
      {"directory past the end", patched([&](Bytes& b) { put32(b, b.size() - 6, 0x7FFFFFFF); }), "zip",
       "Unexpected end of data"},
      {"count past the directory", patched([&](Bytes& b) { put16(b, b.size() - 12, 3); }), "zip",
       "Bad central header"},
      {"central signature", patched([&](Bytes& b) { b[second] = 0; }), "zip", "Bad central header"},
      {"encrypted", patched([&](Bytes& b) { b[second + 8] |= 1; }), "zip", "Encrypted entry raw"},
      {"local signature", patched([&](Bytes& b) { b[0] = 0; }), "zip", "Bad local header for doc.json"},
      {"local offset past the end", patched([&](Bytes& b) { put32(b, second + 42, 0x00FFFFFF); }), "zip",
       "Unexpected end of data"},
      {"method 12", patched([&](Bytes& b) { put16(b, first + 10, 12); }), "zip", "Method 12 unsupported"},
      {"stored CRC", patched([&](Bytes& b) { b[second + 16] ^= 1; }), "zip", "CRC/size mismatch in raw"},
      {"stored size", patched([&](Bytes& b) { put32(b, second + 24, 4); }), "zip", "CRC/size mismatch in raw"},
      {"inflates short", patched([&](Bytes& b) { put32(b, first + 24, 3001); }), "zip",
       "CRC/size mismatch in doc.json"},
      {"inflates long", patched([&](Bytes& b) { put32(b, first + 24, 2999); }), "deflate",
       "Output exceeds 2999 bytes"},
      {"damaged deflate data", patched([&](Bytes& b) { b[30 + 8] |= 0x06; }), "deflate", "Invalid block type"},
      {"compressed size past the end", patched([&](Bytes& b) { put32(b, second + 20, 100000); }), "zip",
       "Unexpected end of data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectZipError(c.archive, c.format, c.message);
  }
}

TEST(ZipReaderTest, DeclaredSizesAreCappedBeforeAnyDataIsRead) {
  // 1 GiB in the first entry, one byte more in the second: refused at the second, whose data is
  // never read (its local header is broken too).
  Bytes archive = Zip::encode({{"big/", {}, false}, {"b", {7}, false}});
  // 0x40000000 is 1 GiB. The name ends in a slash, so decode leaves the entry out and never
  // compares this size with its missing data, yet the size still counts toward the cap.
  put32(archive, centralHeader(archive, 0) + 24, 0x40000000);
  Bytes withinCap = archive;
  // With b declared as 0 bytes the sum is exactly 1 GiB, and reading goes on until b's single byte
  // contradicts its header.
  put32(withinCap, centralHeader(withinCap, 1) + 24, 0);
  put32(withinCap, centralHeader(withinCap, 1) + 16, 0);
  expectZipError(withinCap, "zip", "CRC/size mismatch in b");  // exactly 1 GiB passes the cap
  archive[34] = 0;  // b's local header follows the 34 bytes of big/'s
  expectZipError(archive, "zip", "Archive too large");
}

TEST(ZipReaderTest, TheWholeDirectoryIsSummedBeforeTheFirstEntryIsInflated) {
  // Two entries of 768 MiB each by their headers, the first with broken data: inflating it first would
  // fail with its CRC. The sum of the directory refuses the archive before that.
  Bytes archive = Zip::encode({{"a", Bytes(64, 1), false}, {"b", Bytes(64, 2), false}});
  // 0x30000000 is 768 MiB: one such entry stays below the 1 GiB cap, and two together make 1.5
  // GiB.
  for (int k = 0; k < 2; ++k) put32(archive, centralHeader(archive, k) + 24, 0x30000000);
  Bytes alone = archive;
  // Restoring the second size brings the sum under the cap. The error then comes from a's data,
  // which shows that the cap, and not a's broken size, refuses the other archive.
  put32(alone, centralHeader(alone, 1) + 24, 64);
  expectZipError(alone, "zip", "CRC/size mismatch in a");
  expectZipError(archive, "zip", "Archive too large");
}

TEST(ZipReaderTest, EntriesAreInflatedOnlyWhenAsked) {
  // "junk" is damaged: reading the directory and the other entries never touches it.
  Bytes archive = Zip::encode({{"keep", textBytes("kept"), false}, {"junk", Bytes(4096, 0), true}});
  put32(archive, centralHeader(archive, 1) + 16, 0xDEADBEEF);  // junk's CRC
  const ZipReader reader(archive);
  ASSERT_EQ(reader.entries().size(), 2u);
  EXPECT_EQ(reader.read(*reader.find("keep")), textBytes("kept"));
  // An unknown name gives a null pointer, so a result of find may be dereferenced only when the
  // name is known to exist.
  EXPECT_EQ(reader.find("missing"), nullptr);
  EXPECT_THROW(reader.read(*reader.find("junk")), FormatDecodeException);
}

TEST(ZipReaderTest, ALaterDuplicateNameWins) {
  // The writer refuses duplicate names, so the second entry is renamed in the directory
  // afterwards. Its local header still says "y", and the lookup goes by the directory's name.
  Bytes archive = Zip::encode({{"x", textBytes("first"), false}, {"y", textBytes("second"), false}});
  archive[centralHeader(archive, 1) + 46] = 'x';  // the second entry's name in the directory
  const ZipReader reader(archive);
  EXPECT_EQ(reader.read(*reader.find("x")), textBytes("second"));
}

}  // namespace zip_test
}  // namespace quorvel
