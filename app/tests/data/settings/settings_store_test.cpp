// The settings file on disk: round trip, lenient reading and hostile files, the pen settings member
// included, and loads read on a worker in order with the saves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "app/src/data/settings/local_settings_repository.h"
#include "core/src/util/json.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/reading_threads.h"

namespace quorvel {
namespace settings_store_test {

using test::await;

// Drives the settings repository over a real folder and compares the loaded values, the exact
// bytes written and the names of the files left there. The fixture's tests call save and load,
// which return futures, and finish them with await or waitFor, so a test chooses whether calls
// overlap or follow one another. The tests without the fixture need no disk: they turn PenSettings
// into JSON and back, and look up the texts of the pencil actions. Expected values lean on the
// defaults throughout, so a changed default shows up in several tests.
class SettingsFile : public test::StorageTest {
 protected:
  LocalSettingsRepository repository{root};
};

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
  const AppSettings s = await(repository.load());
  EXPECT_FALSE(s.onboardingDone());
  EXPECT_FALSE(s.stylusOnly());
  EXPECT_EQ(s.doubleTap(), PencilDoubleTap::swapEraser);
  EXPECT_EQ(s.squeeze(), PencilSqueeze::colorWheel);
  EXPECT_TRUE(s.hoverPreview());
  EXPECT_FALSE(s.pressureSize());
  EXPECT_FALSE(s.offsetCursor());
  // The folder itself must be absent too, so the fixture may not create root beforehand; a load
  // has to cope with a missing folder as well as a missing file.
  EXPECT_FALSE(QDir(root).exists()) << "loading creates nothing";
}

TEST_F(SettingsFile, SavesCompactSevenKeysAndReadsThemBack) {
  AppSettings::Changes c;
  c.onboardingDone = true;
  c.doubleTap = PencilDoubleTap::undo;
  c.squeeze = PencilSqueeze::off;
  c.hoverPreview = false;
  c.offsetCursor = true;
  await(repository.save(AppSettings().copyWith(c)));
  // The comparison is byte for byte: key order, the lack of spaces and the absence of a "pen"
  // member when no pen settings were set are all part of the format.
  EXPECT_EQ(readFile("settings.json"),
            R"({"onboardingDone":true,"stylusOnly":false,"doubleTap":"undo","squeeze":"off",)"
            R"("hoverPreview":false,"pressureSize":false,"offsetCursor":true})");
  EXPECT_EQ(filesIn(), QStringList{"settings.json"}) << "no temporary file left behind";
  const AppSettings back = await(repository.load());
  EXPECT_TRUE(back.onboardingDone());
  EXPECT_EQ(back.doubleTap(), PencilDoubleTap::undo);
  EXPECT_EQ(back.squeeze(), PencilSqueeze::off);
  EXPECT_FALSE(back.hoverPreview());
  EXPECT_TRUE(back.offsetCursor());
  EXPECT_FALSE(back.stylusOnly());
}

TEST_F(SettingsFile, OverlappingSavesEndWithTheLastValue) {
  // The futures are collected and none is awaited inside the loop, so the later saves are called
  // without waiting for the earlier ones.
  std::vector<Future<void>> saves;
  for (PencilDoubleTap tap : kPencilDoubleTaps) {
    AppSettings::Changes c;
    c.doubleTap = tap;
    saves.push_back(repository.save(AppSettings().copyWith(c)));
  }
  for (auto& f : saves) await(f);
  // PencilDoubleTap::off is expected because it is the last entry of kPencilDoubleTaps; a value
  // appended after it would have to be expected here instead.
  EXPECT_EQ(await(repository.load()).doubleTap(), PencilDoubleTap::off);
  EXPECT_EQ(filesIn(), QStringList{"settings.json"});
}

TEST_F(SettingsFile, ALoadReadsOnAWorkerAfterTheSavesCalledBeforeIt) {
  test::ReadingThreads reading;
  const ScopedFileLayer scope(reading);
  AppSettings::Changes c;
  c.onboardingDone = true;
  // The save is deliberately not awaited. A load that ran ahead of it would find no file and give
  // the default, onboardingDone false.
  const Future<void> saved = repository.save(AppSettings().copyWith(c));
  const Future<AppSettings> loaded = repository.load();
  EXPECT_FALSE(loaded.isFinished()) << "nothing is read within the call";
  EXPECT_TRUE(await(loaded).onboardingDone()) << "the load waited for the save before it";
  EXPECT_TRUE(saved.isFinished());
  // Without this count the next check would also pass if no read had gone through the installed
  // layer at all.
  EXPECT_GT(reading.reads(), 0u);
  EXPECT_EQ(reading.readsOnUiThread(), 0u);
}

TEST_F(SettingsFile, LenientAndHostileFiles) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool hoverPreview;
    bool onboardingDone;
    PencilDoubleTap doubleTap;
  };
  // The defaults are hoverPreview true, onboardingDone false and swapEraser, so the row of valid
  // values uses something else for each and cannot be mistaken for a fallback. The "too large" row
  // is well-formed JSON of 70029 bytes with onboardingDone true; expecting false shows that the
  // whole file is refused for its size. In "wrong kinds" the number 1 does not count as true, and
  // each bad member falls back to its default.
  const Case cases[] = {
      {"wrong kinds", R"({"hoverPreview":"no","doubleTap":"wink","onboardingDone":1})", true, false,
       PencilDoubleTap::swapEraser},
      {"valid values", R"({"hoverPreview":false,"doubleTap":"picker","onboardingDone":true,"extra":[1]})", false,
       true, PencilDoubleTap::picker},
      {"a list", "[true, false]", true, false, PencilDoubleTap::swapEraser},
      {"invalid text", "{\"onboardingDone\": tru", true, false, PencilDoubleTap::swapEraser},
      {"not UTF-8", "{\"doubleTap\":\"\xff\xfe\"}", true, false, PencilDoubleTap::swapEraser},
      {"empty", "", true, false, PencilDoubleTap::swapEraser},
      {"deep nesting", QByteArray(20000, '[') + QByteArray(20000, ']'), true, false, PencilDoubleTap::swapEraser},
      {"too large", "{\"onboardingDone\":true," + QByteArray(70000, ' ') + "\"x\":1}", true, false,
       PencilDoubleTap::swapEraser},
  };
  // One repository loads every row, so the defaults expected right after the valid row also show
  // that a load reads the file again and keeps nothing from the load before.
  for (const Case& c : cases) {
    writeFile("settings.json", c.bytes);
    const AppSettings s = await(repository.load());
    EXPECT_EQ(s.hoverPreview(), c.hoverPreview) << c.what;
    EXPECT_EQ(s.onboardingDone(), c.onboardingDone) << c.what;
    EXPECT_EQ(s.doubleTap(), c.doubleTap) << c.what;
  }
}

// A folder reads as a refused file: the first save moves it aside, whole, and writes the settings.
TEST_F(SettingsFile, AFolderInThePlaceOfTheFileLoadsDefaultsAndIsMovedAsideByTheSave) {
  // The inner folder "kept" serves as a marker: finding it under the new name later shows that the
  // content moved along with the folder.
  QDir().mkpath(root + "/settings.json/kept");
  EXPECT_FALSE(await(repository.load()).onboardingDone());
  Future<void> saved = repository.save(AppSettings().copyWith({.onboardingDone = true}));
  // waitFor only brings the future to its end, so a failed save is reported by the hasError check
  // below.
  test::waitFor(saved);
  EXPECT_FALSE(saved.hasError());
  EXPECT_TRUE(QFileInfo(root + "/settings.unreadable.json/kept").isDir());
  EXPECT_TRUE(QFileInfo(root + "/settings.json").isFile());
  EXPECT_TRUE(await(repository.load()).onboardingDone());
}

TEST_F(SettingsFile, StoredPenSettingsJoinTheSevenKeys) {
  AppSettings::Changes c;
  c.pressureSize = true;
  // Gamma is stored as a string, not as a JSON number, and the button actions are stored as their
  // Vietnamese texts. Rewording one of those constants therefore changes the file format.
  c.pen = PenSettings().copyWith({.gamma = 0.6, .eraserEnd = PenSettings::kNoAction});
  await(repository.save(AppSettings().copyWith(c)));
  EXPECT_EQ(readFile("settings.json"),
            R"({"onboardingDone":false,"stylusOnly":false,"doubleTap":"swapEraser","squeeze":"colorWheel",)"
            R"("hoverPreview":true,"pressureSize":true,"offsetCursor":false,)"
            R"("pen":{"deviceIndex":0,"gamma":"0.6","thresholdPercent":4,"mapping":"canvas",)"
            R"("upperButton":"Hút màu","lowerButton":"Kéo canvas","eraserEnd":"Không làm gì"}})");
  const AppSettings back = await(repository.load());
  // An assertion that stops the test, because the lines below dereference the optional.
  ASSERT_TRUE(back.pen());
  EXPECT_EQ(back.pen()->gamma(), 0.6);
  EXPECT_EQ(back.pen()->eraserEnd(), PenSettings::kNoAction);
  EXPECT_TRUE(back.pressureSize());
  writeFile("settings.json", R"({"pen":[1],"pressureSize":true})");
  EXPECT_FALSE(await(repository.load()).pen()) << "a pen member that is not an object counts as absent";
}

TEST(PenSettingsJsonTest, RoundTripAndLenientReading) {
  // lowerButton is the one field left out, so its check below covers an untouched default. 0.415
  // is compared exactly, which requires the text form to keep enough digits to give back the same
  // double.
  const PenSettings edited = PenSettings().copyWith({.deviceIndex = 2, .gamma = 0.415, .thresholdPercent = 12,
                                                     .mapping = PenMapping::window, .upperButton = PenSettings::kNoAction,
                                                     .eraserEnd = PenSettings::kPickAction});
  const PenSettings back = PenSettings::fromJson(edited.toJson());
  EXPECT_EQ(back.deviceIndex(), 2);
  EXPECT_EQ(back.gamma(), 0.415);
  EXPECT_EQ(back.thresholdPercent(), 12);
  EXPECT_EQ(back.mapping(), PenMapping::window);
  EXPECT_EQ(back.upperButton(), PenSettings::kNoAction);
  EXPECT_EQ(back.lowerButton(), PenSettings::kPanAction);
  EXPECT_EQ(back.eraserEnd(), PenSettings::kPickAction);

  // Each bad field falls back to its own default and is not moved to the nearest bound: a
  // threshold of 100 gives 4, not 99, and a gamma of "-2" gives 1.0, not kMinGamma.
  const PenSettings damaged = PenSettings::fromJson(Json::parse(
      R"({"deviceIndex":-1,"gamma":"-2","thresholdPercent":100,"mapping":"moon","upperButton":"Bay","eraserEnd":7})"));
  EXPECT_EQ(damaged.deviceIndex(), 0);
  EXPECT_EQ(damaged.gamma(), 1.0);
  EXPECT_EQ(damaged.thresholdPercent(), 4);
  EXPECT_EQ(damaged.mapping(), PenMapping::canvas);
  EXPECT_EQ(damaged.upperButton(), PenSettings::kPickAction);
  EXPECT_EQ(damaged.eraserEnd(), PenSettings::kEraseAction);
  // Four ways for gamma to be unusable: not a number, too large for a double, a JSON number where
  // a string is expected, and digits followed by other text.
  for (const char* gamma : {R"({"gamma":"nan"})", R"({"gamma":"1e999"})", R"({"gamma":1.5})", R"({"gamma":"1.5x"})"}) {
    EXPECT_EQ(PenSettings::fromJson(Json::parse(gamma)).gamma(), 1.0) << gamma;
  }
}

TEST(PenSettingsJsonTest, ValuesBeyondTheirRangesAreClampedWhenRead) {
  struct Case {
    const char* json;
    int deviceIndex;
    double gamma;
  };
  // Positive values out of range go to the nearest bound, unlike negative ones, which give the
  // default. 9223372036854775807 does not fit an int, so it has to be limited before it is
  // narrowed; cut to 32 bits first, it would become -1 and read as 0. The last two rows lie within
  // the ranges and come back unchanged.
  const Case cases[] = {
      {R"({"deviceIndex":2147483647,"gamma":"1e308"})", PenSettings::kMaxDeviceIndex, PenSettings::kMaxGamma},
      {R"({"deviceIndex":9223372036854775807,"gamma":"1e-300"})", PenSettings::kMaxDeviceIndex, PenSettings::kMinGamma},
      {R"({"deviceIndex":15,"gamma":"2.5"})", 15, 2.5},
      {R"({"deviceIndex":0,"gamma":"0.4"})", 0, 0.4},
  };
  for (const Case& c : cases) {
    const PenSettings read = PenSettings::fromJson(Json::parse(c.json));
    EXPECT_EQ(read.deviceIndex(), c.deviceIndex) << c.json;
    EXPECT_EQ(read.gamma(), c.gamma) << c.json;
  }
}

// label gives the Vietnamese wording, while text gives the type and value names joined by a dot;
// the two are independent of each other.
TEST(PencilActionsTest, LabelsAndTexts) {
  EXPECT_EQ(PencilActions::label(PencilDoubleTap::swapEraser), "Bút ↔ Tẩy");
  EXPECT_EQ(PencilActions::label(PencilSqueeze::toolRing), "Vòng công cụ");
  EXPECT_EQ(PencilActions::text(PencilDoubleTap::picker), "PencilDoubleTap.picker");
  EXPECT_EQ(PencilActions::text(PencilSqueeze::colorWheel), "PencilSqueeze.colorWheel");
}

}  // namespace settings_store_test
}  // namespace quorvel
