// The pure parts of the desktop shell: sorting files by name, project file names, reading palette files,
// and the window channel's native side.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileOpenEvent>

#include "app/src/desktop/desktop_file_kind.h"
#include "app/src/desktop/native_window_side.h"
#include "app/src/desktop/palette_file.h"
#include "app/src/desktop/qvl_file_names.h"
#include "app/src/desktop/window_channel.h"
#include "core/src/base/errors.h"
#include "core/src/io/palette_io.h"
#include "app/tests/support/event_loop.h"

namespace quorvel {
namespace desktop_files_test {

ByteView viewOf(const QByteArray& bytes) {
  return ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

std::vector<std::string> hexOf(const Palette& palette) {
  std::vector<std::string> texts;
  for (Color c : palette.colors()) texts.push_back(QStringLiteral("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toStdString());
  return texts;
}

TEST(DesktopFileKindTest, SortsByTheLastExtensionInAnyCase) {
  struct Case {
    const char* name;
    DesktopFileKind kind;
  };
  const Case cases[] = {
      {"a.qvl", DesktopFileKind::project},     {"Level.QVL", DesktopFileKind::project},
      {"b.png", DesktopFileKind::image},       {"Cover.PNG", DesktopFileKind::image},
      {"p.jpeg", DesktopFileKind::image},      {"p.heic", DesktopFileKind::image},
      {"p.bmp", DesktopFileKind::image},       {"c.gpl", DesktopFileKind::palette},
      {"c.hex", DesktopFileKind::palette},     {"c.pal", DesktopFileKind::palette},
      {"codes.TXT", DesktopFileKind::palette}, {"notes", DesktopFileKind::unsupported},
      {"x.zip", DesktopFileKind::unsupported}, {"a.qvl.bak", DesktopFileKind::unsupported},
      {"png", DesktopFileKind::unsupported},   {"", DesktopFileKind::unsupported},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopFileKinds::of(QString::fromUtf8(c.name)), c.kind) << c.name;
}

TEST(QvlFileNamesTest, FileNames) {
  EXPECT_EQ(qvlFileName(QStringLiteral("  Mèo: con/1  ")), QStringLiteral("Mèo_ con_1.qvl"));
  EXPECT_EQ(qvlFileName(QStringLiteral(" \t ")), QStringLiteral("du_an.qvl"));
  EXPECT_EQ(qvlFileName(QStringLiteral("a\\b*c?d\"e<f>g|h")), QStringLiteral("a_b_c_d_e_f_g_h.qvl"));
}

TEST(PaletteFileTest, TextFilesGiveEveryDistinctCodeInOrder) {
  const PalettePtr twice = parsePaletteFile(QStringLiteral("ramp.txt"), viewOf("#AABBCC, aabbcc\nthen 102030;"));
  EXPECT_EQ(twice->name(), "ramp");
  EXPECT_EQ(hexOf(*twice), (std::vector<std::string>{"#aabbcc", "#102030"}));

  // No limit of 256 for plain text: every code counts.
  QByteArray many;
  for (int i = 0; i < 300; ++i) many += QByteArray::number(0x100000 + i, 16) + ' ';
  EXPECT_EQ(parsePaletteFile(QStringLiteral("many.txt"), viewOf(many))->colors().size(), 300u);

  // Codes inside longer hexadecimal runs are not codes; malformed UTF-8 is tolerated around them.
  const QByteArray malformed = QByteArray("\xff\xfe ") + "#12345678 abcdef\xc3";
  EXPECT_EQ(hexOf(*parsePaletteFile(QStringLiteral(".txt"), viewOf(malformed))), std::vector<std::string>{"#abcdef"});
  EXPECT_EQ(parsePaletteFile(QStringLiteral(".txt"), viewOf("112233"))->name(), ".txt");
}

TEST(PaletteFileTest, FailuresAreErrorsWithTheirTexts) {
  try {
    parsePaletteFile(QStringLiteral("argb.txt"), viewOf("#FF112233 AABBCCDD"));
    FAIL() << "eight-digit codes are not colours";
  } catch (const FormatError& e) {
    EXPECT_STREQ(e.what(), "Không thấy mã màu");
  }
  EXPECT_THROW(parsePaletteFile(QStringLiteral("big.txt"), viewOf(QByteArray(kMaxTextPaletteBytes + 1, ' '))),
               FormatDecodeException);
  // A recognised format goes to its codec, which has its own rules and limit.
  EXPECT_THROW(parsePaletteFile(QStringLiteral("bad.gpl"), viewOf("#aabbcc")), FormatDecodeException);
}

TEST(PaletteFileTest, RecognisedFormatsUseTheirCodec) {
  const Palette source("ignored", {0xFF112233u, 0xFF445566u, 0xFFAABBCCu});
  const Bytes hex = PaletteIO::encode(source, PaletteFormat::hex);
  const PalettePtr read = parsePaletteFile(QStringLiteral("Sea.v2.HEX"), ByteView(hex));
  EXPECT_EQ(read->name(), "Sea.v2");
  EXPECT_EQ(read->colors(), source.colors());
}

TEST(WindowChannelTest, ReadyAnswersWhatArrivedBeforeAndLaterFilesAreSent) {
  std::shared_ptr<WindowChannel> channel = channelWithNativeSide({QStringLiteral("/docs/a.qvl")});
  QStringList sent;
  channel->setMethodCallHandler([&](const QString& method, const QVariant& arguments) {
    if (method == QLatin1String("openFiles")) sent += arguments.toStringList();
    return readyFuture(QVariant());
  });
  // The operating system hands over a document before the application is ready: it waits for "ready".
  QFileOpenEvent early(QStringLiteral("/docs/b.gpl"));
  QCoreApplication::sendEvent(QCoreApplication::instance(), &early);
  EXPECT_TRUE(sent.isEmpty());

  const QVariant answer = test::await(channel->invokeMethod(QStringLiteral("ready")));
  EXPECT_EQ(answer.toStringList(), (QStringList{QStringLiteral("/docs/a.qvl"), QStringLiteral("/docs/b.gpl")}));

  QFileOpenEvent later(QStringLiteral("/docs/c.png"));
  QCoreApplication::sendEvent(QCoreApplication::instance(), &later);
  EXPECT_EQ(sent, QStringList{QStringLiteral("/docs/c.png")});
  // Nothing waits any more: a second "ready" has nothing to give.
  EXPECT_FALSE(test::await(channel->invokeMethod(QStringLiteral("ready"))).isValid());
}

TEST(WindowChannelTest, WithoutANativeSideACallFails) {
  WindowChannel channel;
  const Future<QVariant> answer = channel.invokeMethod(QStringLiteral("ready"));
  ASSERT_TRUE(test::waitFor(answer));
  EXPECT_TRUE(answer.hasError());
  // And a call from the native side before the application listens is answered with nothing.
  EXPECT_FALSE(test::await(channel.callApplication(QStringLiteral("openFiles"), QStringList{})).isValid());
}

}  // namespace desktop_files_test
}  // namespace quorvel
