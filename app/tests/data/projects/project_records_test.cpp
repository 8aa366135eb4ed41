// Project records: the summary's JSON form, kinds and stages, name rules, errors and thumbnails.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "app/src/data/projects/open_stage.h"
#include "app/src/data/projects/project_errors.h"
#include "app/src/data/projects/project_names.h"
#include "app/src/data/projects/project_summary.h"
#include "app/src/data/projects/thumbnail.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace project_records_test {

// Fixes the exact texts and limits of the project records, with values built in memory and no
// storage folder. Summaries are written to JSON and read back, and hand-written JSON, turned into
// a value by parsed, shows which keys may be absent and which faults are refused. The remaining
// tests compare labels, name checks and error texts literally, and thumbnails pixel by pixel. The
// tests share no state and can run in any order.
Json parsed(const char* text) { return parseJson(text); }

// The whole text is compared, so a changed key order, indentation or time format fails here even
// if the values would still read back correctly.
TEST(ProjectSummaryTest, WritesElevenKeysInOrderWithUtcTimesAndReadsThemBack) {
  ProjectSummary::Fields f;
  f.id = "p1k2";
  f.name = "Hiệp sĩ";
  f.kind = ProjectKind::animation;
  f.tag = "sprite";
  f.width = 32;
  f.height = 24;
  f.frameCount = 4;
  // 10:00 at UTC+7 is 03:00 UTC.
  f.createdAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0, 250), QTimeZone(7 * 3600));
  // No milliseconds are given, yet the text ends in ".000Z": the fraction is written even when it
  // is zero.
  f.updatedAt = QDateTime(QDate(2026, 3, 6), QTime(1, 2, 3), QTimeZone::utc());
  f.fileSize = 5120;
  f.tileSize = 16;
  // Set to show that the picture stays out of the JSON. The expected text has no key for it, and
  // the summary read back has a null thumbnail.
  f.thumbnail = std::make_shared<PixelBuffer>(2, 2);
  const ProjectSummary summary(f);
  EXPECT_EQ(writeJson(summary.toJson()),
            "{\n  \"id\": \"p1k2\",\n  \"name\": \"Hiệp sĩ\",\n  \"kind\": \"animation\",\n  \"tag\": \"sprite\",\n"
            "  \"width\": 32,\n  \"height\": 24,\n  \"frames\": 4,\n  \"createdAt\": \"2026-03-05T03:00:00.250Z\",\n"
            "  \"updatedAt\": \"2026-03-06T01:02:03.000Z\",\n  \"fileSize\": 5120,\n  \"tileSize\": 16\n}");

  const ProjectSummary back = ProjectSummary::fromJson(summary.toJson());
  EXPECT_EQ(back.id(), f.id);
  EXPECT_EQ(back.name(), f.name);
  EXPECT_EQ(back.kind(), ProjectKind::animation);
  EXPECT_EQ(back.width(), 32);
  EXPECT_EQ(back.height(), 24);
  EXPECT_EQ(back.frameCount(), 4);
  // The times are equal as moments: 10:00 at UTC+7 went in and 03:00 UTC came back.
  EXPECT_EQ(back.createdAt(), f.createdAt);
  EXPECT_EQ(back.updatedAt(), f.updatedAt);
  EXPECT_EQ(back.fileSize(), 5120);
  EXPECT_EQ(back.thumbnail(), nullptr);
  EXPECT_EQ(back.text(), "ProjectSummary(p1k2, Hiệp sĩ, 32x24)");
  EXPECT_EQ(back.fileName(), "Hiệp sĩ.qvl");
}

TEST(ProjectSummaryTest, ReadsOptionalKeysLenientlyAndRequiredKeysStrictly) {
  // Only the required keys are present, so the rest take their defaults. A fractional width is cut
  // and not rounded: 32.7 becomes 32.
  const auto minimal = ProjectSummary::fromJson(parsed(
      R"({"id":"p1","name":"a","width":32.7,"height":8,"createdAt":"2026-03-05T03:00:00.000Z","updatedAt":"2026-03-05T03:00:00Z"})"));
  EXPECT_EQ(minimal.width(), 32);
  EXPECT_EQ(minimal.frameCount(), 1);
  EXPECT_EQ(minimal.fileSize(), 0);
  EXPECT_EQ(minimal.tileSize(), 16);
  EXPECT_EQ(minimal.tag(), "sprite");
  EXPECT_EQ(minimal.kind(), ProjectKind::sprite);

  // Six fraction digits (a writer with microseconds) read to the millisecond.
  const auto micro = ProjectSummary::fromJson(parsed(
      R"({"id":"p1","name":"a","width":1,"height":1,"createdAt":"2026-03-05T03:00:00.123456Z","updatedAt":"2026-03-05T10:00:00+07:00"})"));
  EXPECT_EQ(micro.createdAt().toMSecsSinceEpoch() % 1000, 123);
  // An offset is accepted as well as Z: 10:00 at +07:00 is 03:00 UTC.
  EXPECT_EQ(micro.updatedAt().toUTC().time(), QTime(3, 0));

  // Has no braces, so that withKind can append one more key before closing the object.
  const char* base = R"("id":"p1","name":"a","width":1,"height":1,"createdAt":"2026-03-05T03:00:00Z","updatedAt":"2026-03-05T03:00:00Z")";
  // Takes kind as raw JSON text, which is why strings carry their own quotes and a bare number can
  // be passed too.
  auto withKind = [&](const char* kind) {
    return ProjectSummary::fromJson(parsed((std::string("{") + base + ",\"kind\":" + kind + "}").c_str())).kind();
  };
  EXPECT_EQ(withKind("\"tileset\""), ProjectKind::tileset);
  // An unknown kind, or one that is not even a string, falls back to sprite, so the project can
  // still be listed.
  EXPECT_EQ(withKind("\"dragon\""), ProjectKind::sprite);
  EXPECT_EQ(withKind("7"), ProjectKind::sprite);

  // Each text has one fault: a missing key, a number as id, a string as width, a width no int can
  // hold, an unreadable date, or a list instead of an object. The "frames" case shows that an
  // optional key may be absent but not of the wrong type.
  const char* broken[] = {
      R"({"id":"p1","name":"a","width":1,"height":1,"updatedAt":"2026-03-05T03:00:00Z"})",  // no createdAt
      R"({"id":7,"name":"a","width":1,"height":1,"createdAt":"2026-03-05T03:00:00Z","updatedAt":"2026-03-05T03:00:00Z"})",
      R"({"id":"p1","name":"a","width":"1","height":1,"createdAt":"2026-03-05T03:00:00Z","updatedAt":"2026-03-05T03:00:00Z"})",
      R"({"id":"p1","name":"a","width":1e300,"height":1,"createdAt":"2026-03-05T03:00:00Z","updatedAt":"2026-03-05T03:00:00Z"})",
      R"({"id":"p1","name":"a","width":1,"height":1,"createdAt":"yesterday","updatedAt":"2026-03-05T03:00:00Z"})",
      R"({"id":"p1","name":"a","width":1,"height":1,"frames":"2","createdAt":"2026-03-05T03:00:00Z","updatedAt":"2026-03-05T03:00:00Z"})",
      R"([1,2])",
  };
  for (const char* text : broken) EXPECT_ANY_THROW(ProjectSummary::fromJson(parsed(text))) << text;
}

TEST(ProjectKindsTest, NamesLabelsTagsAndTexts) {
  EXPECT_EQ(ProjectKinds::label(ProjectKind::animation), "Hoạt ảnh");
  EXPECT_EQ(ProjectKinds::description(ProjectKind::tileset), "Ô lặp + bản đồ");
  // An animation has no tag of its own and shares "sprite", while a tileset is tagged with its own
  // name.
  EXPECT_EQ(ProjectKinds::defaultTag(ProjectKind::animation), "sprite");
  EXPECT_EQ(ProjectKinds::defaultTag(ProjectKind::tileset), "tileset");
  EXPECT_EQ(ProjectKinds::text(ProjectKind::tileset), "ProjectKind.tileset");
  EXPECT_EQ(ProjectKinds::byName(""), ProjectKind::sprite);
  EXPECT_EQ(OpenStages::label(OpenStage::layers), "Dựng lớp & bảng màu…");
  EXPECT_EQ(OpenStages::text(OpenStage::preview), "OpenStage.preview");
}

TEST(ProjectNamesTest, Validation) {
  // One message serves all forbidden characters. The tab in "a\tb" gets it too, although the text
  // does not list it.
  const QString forbidden = QStringLiteral("Không dùng các ký tự / \\ : * ? \" < > |");
  // An empty optional means the name is accepted. Spaces at the ends do not count: two spaces are
  // no name at all, and " .. " is refused like "..". Only one or two dots are reserved, so "..."
  // passes. The length limit lies between 64 and 65.
  const std::pair<QString, std::optional<QString>> cases[] = {
      {"  ", QStringLiteral("Nhập tên dự án")},
      {QString(65, QLatin1Char('a')), QStringLiteral("Tối đa 64 ký tự")},
      {QString(64, QLatin1Char('a')), std::nullopt},
      {"a/b", forbidden},
      {"a\tb", forbidden},
      {"tên|x", forbidden},
      {".", QStringLiteral("Tên không hợp lệ")},
      {" .. ", QStringLiteral("Tên không hợp lệ")},
      {"  Hiệp sĩ  ", std::nullopt},
      {"...", std::nullopt},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(ProjectNames::validate(name), expected) << name.toStdString();
}

TEST(ProjectErrorsTest, TextsAndTheDecoderMessage) {
  EXPECT_STREQ(ProjectNotFoundException("p9").what(), "ProjectNotFoundException: p9");
  // The message is the decoder's own text, without the format name "qvl". The project id appears
  // only in what().
  const auto decoded =
      ProjectCorruptException::fromError("p9", std::make_exception_ptr(FormatDecodeException("qvl", "Bad zip")));
  EXPECT_EQ(decoded.message(), "Bad zip");
  EXPECT_STREQ(decoded.what(), "ProjectCorruptException(p9): Bad zip");
  // An error that is not from the decoder is wrapped in the same way and keeps its message.
  const auto other = ProjectCorruptException::fromError("p9", std::make_exception_ptr(StateError("odd")));
  EXPECT_EQ(other.message(), "odd");
}

TEST(ThumbnailTest, NearestSamplingFromEachBlocksTopLeft) {
  struct Case {
    // Image size, then the expected thumbnail size.
    int w, h, tw, th;
  };
  // The step is the longer side divided by 160, rounded up, and both sides are divided by it, also
  // rounding up. For 161 x 10 the step is 2, giving 81 x 5; for 512 x 256 it is 4, giving 128 x
  // 64. In 320 x 1 the height stays 1 and does not drop to 0.
  const Case cases[] = {{160, 160, 160, 160}, {320, 1, 160, 1}, {512, 256, 128, 64}, {161, 10, 81, 5}, {3, 2, 3, 2}};
  for (const Case& c : cases) {
    PixelBuffer image(c.w, c.h);
    for (int y = 0; y < c.h; ++y) {
      // Each pixel gets its own value, since x stays below 1000, so a sample from a neighbouring
      // pixel cannot pass unnoticed. The largest sum, 255511, stays below the bit that is added.
      for (int x = 0; x < c.w; ++x) image.set(x, y, static_cast<Color>(y * 1000 + x) | 0x01000000u);
    }
    const PixelBufferPtr thumb = thumbnailOf(image);
    // Sizes are asserted first, because the loops below read the thumbnail up to the expected
    // size.
    ASSERT_EQ(thumb->width(), c.tw) << c.w << "x" << c.h;
    ASSERT_EQ(thumb->height(), c.th);
    const int step = c.w == c.tw && c.h == c.th ? 1 : (std::max(c.w, c.h) + 159) / 160;
    for (int y = 0; y < c.th; ++y) {
      // The last column of the 161-wide image is sampled at 80 * 2 = 160, still inside it,
      // although its block is only one pixel wide.
      for (int x = 0; x < c.tw; ++x) ASSERT_EQ(thumb->get(x, y), image.get(x * step, y * step));
    }
  }
}

}  // namespace project_records_test
}  // namespace quorvel
