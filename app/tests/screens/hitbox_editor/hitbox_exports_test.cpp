// The hit-box exports built as the screen's worker builds them: the ZIP lists read back with the engine's
// ZIP reader, the left-facing copy with its mirrored pixels, boxes, pivots and anchors (cel offsets baked
// in, shared buffers kept shared), the live document untouched, and a project name holding "../", quotes,
// a backslash and a line break giving safe entry names and texts that still parse.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QStringList>

#include "app/src/screens/hitbox_editor/hitbox_exports.h"
#include "core/src/io/zip_reader.h"
#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace hitbox_exports_test {

using json::asNumber;
using json::asString;
using json::has;
using json::member;

constexpr Color kRed = 0xFFE06C75;
constexpr Color kBlue = 0xFF61AFEF;

std::vector<std::string> entryNames(const HitboxArchive& archive) {
  const ZipReader reader(ByteView(reinterpret_cast<const std::uint8_t*>(archive.bytes.constData()),
                                  static_cast<std::size_t>(archive.bytes.size())));
  std::vector<std::string> names;
  for (const ZipReader::Entry& entry : reader.entries()) names.push_back(entry.name);
  return names;
}

std::map<std::string, std::string> texts(const HitboxArchive& archive) {
  const ZipReader reader(ByteView(reinterpret_cast<const std::uint8_t*>(archive.bytes.constData()),
                                  static_cast<std::size_t>(archive.bytes.size())));
  std::map<std::string, std::string> out;
  for (const ZipReader::Entry& entry : reader.entries()) {
    if (entry.name.ends_with(".png")) continue;
    const Bytes bytes = reader.read(entry);
    out[entry.name] = std::string(bytes.begin(), bytes.end());
  }
  return out;
}

// 32 × 32, layers "A" and "B", two frames tagged "attack" and none. Frame 0: a hit box (2, 5, 4, 3), the
// pivot (10, 30) and the anchor "hand" (0, 7); frame 1 has no pivot. A's cels of both frames share one
// buffer at offset (0, 0); B's cel of frame 0 sits at (3, 0) with pixels at buffer columns 0 and 30.
PixelDocumentPtr mirrorDocument() {
  DocumentOptions options;
  options.frameCount = 2;
  options.layerNames = std::vector<std::string>{"A", "B"};
  auto document = std::make_shared<PixelDocument>(32, 32, options);
  document->buffer(0, 0)->set(1, 2, kRed);
  document->linkCels(0, 0, {1});
  document->buffer(0, 1)->set(0, 9, kBlue);
  document->buffer(0, 1)->set(30, 9, kBlue);
  document->setCelOffset(0, 1, 3, 0);
  Frame& first = *document->frames[0];
  first.tag = "attack";
  first.boxes.hit.push_back(Box{2, 5, 4, 3});
  first.boxes.hurt.push_back(Box{0, 0, 32, 32});
  first.boxes.pivot = PixelPoint{10, 30};
  first.boxes.anchors.set("hand", PixelPoint{0, 7});
  document->frames[1]->boxes.hurt.push_back(Box{4, 4, 2, 2});
  return document;
}

TEST(HitboxExports, WithDataHoldsTheSheetItsMetadataAndTheThreeBoxFiles) {
  const PixelDocumentPtr document = mirrorDocument();
  const HitboxArchive archive = HitboxExports::withData(*document, QStringLiteral("knight"));
  EXPECT_EQ(archive.fileName, QStringLiteral("knight_hitbox.zip"));
  EXPECT_EQ(archive.fileCount, 5);
  EXPECT_EQ(entryNames(archive), (std::vector<std::string>{"knight.png", "knight.json", "knight_hitbox.json",
                                                            "knight_hitbox.gd", "knight_hitbox_unity.json"}));
  const auto files = texts(archive);
  const Json boxes = parseJson(files.at("knight_hitbox.json"));
  EXPECT_EQ(asString(member(boxes, "sprite")), "knight");
  const Json& frames = member(boxes, "frames");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(asString(member(frames[0], "tag")), "attack");
  // An untagged frame has no "tag", a frame without pivot no "pivot"...
  EXPECT_FALSE(has(frames[1], "tag"));
  EXPECT_FALSE(has(frames[1], "pivot"));
  // ...and counts as pivot (0, 0) for Godot and Unity: the box (4, 4, 2, 2) is centred on (5, 5).
  EXPECT_NE(files.at("knight_hitbox.gd").find("\t1: {\n\t\t\"hurt\": [{\"position\": Vector2(5.0, 5.0), \"size\": Vector2(2, 2)}],\n"),
            std::string::npos);
  const Json unity = parseJson(files.at("knight_hitbox_unity.json"));
  const Json& offset = member(member(member(unity, "frames")[1], "hurt")[0], "offset");
  EXPECT_DOUBLE_EQ(asNumber(offset[0]), 0.3125);
  EXPECT_DOUBLE_EQ(asNumber(offset[1]), -0.3125);
}

TEST(HitboxExports, TheLeftCopyMirrorsPixelsBoxesPivotsAndAnchors) {
  const PixelDocumentPtr document = mirrorDocument();
  const HitboxArchive archive = HitboxExports::left(*document, QStringLiteral("knight"));
  EXPECT_EQ(archive.fileName, QStringLiteral("knight_left.zip"));
  EXPECT_EQ(entryNames(archive), (std::vector<std::string>{"knight_left.png", "knight_left_hitbox.json"}));
  const Json json = parseJson(texts(archive).at("knight_left_hitbox.json"));
  EXPECT_EQ(asString(member(json, "sprite")), "knight_left");
  const Json& first = member(json, "frames")[0];
  EXPECT_EQ(writeJson(member(first, "hit")), writeJson(parseJson("[[26, 5, 4, 3]]")));
  EXPECT_EQ(writeJson(member(first, "hurt")), writeJson(parseJson("[[0, 0, 32, 32]]")));
  EXPECT_EQ(writeJson(member(first, "pivot")), writeJson(parseJson("[21, 30]")));
  EXPECT_EQ(writeJson(member(first, "anchor_hand")), writeJson(parseJson("[31, 7]")));
  EXPECT_FALSE(has(first, "tag"));  // the left copy carries no tags

  const PixelDocumentPtr left = HitboxExports::leftFacing(*document);
  // B's pixel at buffer column 0 sits at canvas column 3, then 28 once mirrored; column 30 fell off.
  const PixelBuffer& b = *left->buffer(0, 1);
  EXPECT_EQ(b.get(28, 9), kBlue);
  EXPECT_EQ(b.opaqueCount(), 1);
  EXPECT_EQ(left->cel(0, 1)->dx(), 0);
  // A's two frames still share one (mirrored) buffer.
  EXPECT_EQ(left->buffer(0, 0), left->buffer(1, 0));
  EXPECT_EQ(left->buffer(0, 0)->get(30, 2), kRed);
  // Every frame's picture is the mirror image of the live one.
  for (int f = 0; f < 2; ++f) {
    const PixelBufferPtr live = Compositor::renderFrame(*document, f);
    const PixelBufferPtr mirrored = Compositor::renderFrame(*left, f);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) ASSERT_EQ(mirrored->get(x, y), live->get(31 - x, y)) << f << ": " << x << "," << y;
    }
  }
}

TEST(HitboxExports, ExportingLeavesTheDocumentAsItWas) {
  const PixelDocumentPtr document = mirrorDocument();
  const PixelBufferPtr a = document->buffer(0, 0);
  const PixelBufferPtr b = document->buffer(0, 1);
  const std::vector<Color> bPixels(std::as_const(*b).pixels().begin(), std::as_const(*b).pixels().end());
  const FrameBoxes boxes = document->frames[0]->boxes;
  HitboxExports::withData(*document, QStringLiteral("knight"));
  HitboxExports::left(*document, QStringLiteral("knight"));
  EXPECT_EQ(document->buffer(0, 0), a);
  EXPECT_EQ(document->buffer(1, 0), a);
  EXPECT_EQ(document->buffer(0, 1), b);
  EXPECT_EQ(document->cel(0, 1)->dx(), 3);
  EXPECT_EQ(std::vector<Color>(std::as_const(*b).pixels().begin(), std::as_const(*b).pixels().end()), bPixels);
  EXPECT_EQ(a->get(1, 2), kRed);
  EXPECT_TRUE(document->frames[0]->boxes.sameAs(boxes));
  EXPECT_EQ(document->frames[0]->tag, std::optional<std::string>("attack"));
}

TEST(HitboxExports, AHostileNameGivesSafeEntryNamesAndTextsThatStillParse) {
  const PixelDocumentPtr document = mirrorDocument();
  const QString name = QStringLiteral("../evil\n\"boss\"\\");
  const std::string safe = ".._evil__boss__";
  const HitboxArchive data = HitboxExports::withData(*document, name);
  EXPECT_EQ(data.fileName, QString::fromStdString(safe + "_hitbox.zip"));
  // The engine's reader refuses an entry that could leave its folder; these it reads.
  EXPECT_EQ(entryNames(data), (std::vector<std::string>{safe + ".png", safe + ".json", safe + "_hitbox.json",
                                                         safe + "_hitbox.gd", safe + "_hitbox_unity.json"}));
  const auto files = texts(data);
  // The texts keep the name without its line break; quotes and backslashes come back intact.
  const std::string kept = "../evil\"boss\"\\";
  EXPECT_EQ(asString(member(parseJson(files.at(safe + "_hitbox.json")), "sprite")), kept);
  EXPECT_EQ(asString(member(parseJson(files.at(safe + "_hitbox_unity.json")), "sprite")), kept);
  EXPECT_EQ(asString(member(member(parseJson(files.at(safe + ".json")), "meta"), "image")), safe + ".png");
  // The script's comment stays one line: the header, then exactly the lines of the constant.
  const QStringList lines = QString::fromStdString(files.at(safe + "_hitbox.gd")).split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 3 + 4 * 2 + 1 + 1);  // the last is the empty rest after the final line feed
  EXPECT_EQ(lines[0], QStringLiteral("# ../evil\"boss\"\\ — hitbox per frame (Area2D / CollisionShape2D)"));
  EXPECT_EQ(lines[2], QStringLiteral("const HITBOXES = {"));

  const HitboxArchive left = HitboxExports::left(*document, name);
  EXPECT_EQ(left.fileName, QString::fromStdString(safe + "_left.zip"));
  EXPECT_EQ(entryNames(left), (std::vector<std::string>{safe + "_left.png", safe + "_left_hitbox.json"}));
  EXPECT_EQ(asString(member(parseJson(texts(left).at(safe + "_left_hitbox.json")), "sprite")), kept + "_left");

  // Ordinary names, Vietnamese included, pass unchanged.
  EXPECT_EQ(HitboxExports::entryBase(QStringLiteral("Hiệp sĩ 2")), "Hiệp sĩ 2");
  EXPECT_EQ(HitboxExports::textName(QStringLiteral("Hiệp sĩ 2")), "Hiệp sĩ 2");
  EXPECT_EQ(HitboxExports::textName(QStringLiteral("a\tb\u2028c\u0085d")), "abcd");
}

}  // namespace hitbox_exports_test
}  // namespace quorvel
