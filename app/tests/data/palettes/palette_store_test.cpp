// The palette file (its loads read on a worker in order with the saves), the palette library over it,
// and the bundled catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/src/async/file_layer.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/palettes/local_palette_store.h"
#include "app/src/data/palettes/palette_catalog.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/store_providers.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_disk.h"
#include "app/tests/support/reading_threads.h"
#include "app/tests/support/storage_fixture.h"

namespace quorvel {
namespace palette_store_test {

using test::await;

// Colours are packed with alpha in the top byte, so the default 0xFF112233 is one opaque colour.
// Tests that care about names only leave it out, and those palettes then all hold the same colour.
PalettePtr palette(const std::string& name, std::vector<Color> colors = {0xFF112233}) {
  return std::make_shared<const Palette>(name, std::move(colors));
}

// Drops the colours and keeps the order, so a comparison through it checks names and positions
// only. Tests that depend on colours compare the palettes themselves.
std::vector<std::string> names(const std::vector<PalettePtr>& list) {
  std::vector<std::string> out;
  for (const auto& p : list) out.push_back(p->name());
  return out;
}

class PaletteFile : public test::StorageTest {
 protected:
  // Shared, because the library tests hand this same store to a provider container. Direct loads
  // and the library's saves then go through one queue, and a load sees the saves called before it.
  std::shared_ptr<LocalPaletteStore> store = std::make_shared<LocalPaletteStore>(root);
};

TEST_F(PaletteFile, SavesCompactListAndLoadsItBackEqual) {
  EXPECT_TRUE(await(store->load()).empty()) << "no file";
  // An opaque colour is written with six digits and any other alpha with eight, alpha first:
  // 0xFFFF0000 becomes "#ff0000" and 0x80FFCD75 becomes "#80ffcd75". A palette without colours is
  // written with an empty list and must come back as a palette, not vanish.
  await(store->save({palette("Lava", {0xFFFF0000, 0x80FFCD75}), palette("Biển", {})}));
  EXPECT_EQ(readFile("palettes.json"),
            R"([{"name":"Lava","colors":["#ff0000","#80ffcd75"]},{"name":"Biển","colors":[]}])");
  const auto back = await(store->load());
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(*back[0], *palette("Lava", {0xFFFF0000, 0x80FFCD75}));
  EXPECT_EQ(back[1]->name(), "Biển");
  EXPECT_EQ(filesIn(), QStringList{"palettes.json"}) << "no temporary file left behind";
}

TEST_F(PaletteFile, ALoadReadsOnAWorkerAfterTheSavesCalledBeforeIt) {
  test::ReadingThreads reading;
  const ScopedFileLayer scope(reading);
  // Neither call is awaited before the next statement, so the load is queued while the save may
  // still be under way. Without the ordering it could find no file and return an empty list.
  const Future<void> saved = store->save({palette("Lava")});
  const Future<std::vector<PalettePtr>> loaded = store->load();
  EXPECT_FALSE(loaded.isFinished()) << "nothing is read within the call";
  EXPECT_EQ(names(await(loaded)), std::vector<std::string>{"Lava"}) << "the load waited for the save before it";
  EXPECT_TRUE(saved.isFinished());
  // At least one read must have been counted, or the zero on the UI thread below would prove
  // nothing.
  EXPECT_GT(reading.reads(), 0u);
  EXPECT_EQ(reading.readsOnUiThread(), 0u);
}

TEST_F(PaletteFile, AnyBrokenPartLoadsAsNoPalettes) {
  // Each entry is broken in one place, and one broken place discards the whole list: the first
  // file has a good palette "A" before the bad "B", yet "A" is not returned either. The last entry
  // is 60000 bytes of brackets nested 30000 deep, which must end as an empty list and not exhaust
  // the stack.
  const QByteArray files[] = {
      R"([{"name":"A","colors":["#000000"]},{"name":"B","colors":["#12345"]}])",  // five digits
      R"([{"name":"A","colors":["000000","#ff00ff"]},{"name":"B"}])",
      R"([{"name":"A","colors":"#000000"}])",
      R"({"name":"A","colors":[]})",
      R"([{"name":3,"colors":[]}])",
      R"([{"name":"A","colors":[7]}])",
      R"([null])",
      "not json",
      QByteArray(30000, '[') + QByteArray(30000, ']'),
  };
  for (const QByteArray& bytes : files) {
    writeFile("palettes.json", bytes);
    EXPECT_TRUE(await(store->load()).empty()) << bytes.left(60).toStdString();
  }
  // Reading is more lenient than writing: the "#" may be missing and the digits may be upper case.
  // Six digits get full alpha, so "000000" gives 0xFF000000. In the second broken file above it is
  // therefore the missing "colors" of "B" that counts.
  writeFile("palettes.json", R"([{"name":"A","colors":["000000","#FF00FF"]}])");
  EXPECT_EQ(await(store->load()).at(0)->colors(), (std::vector<Color>{0xFF000000, 0xFFFF00FF}));
}

TEST_F(PaletteFile, SavesRunInOrderThroughFilesOfTheirOwnAndFailuresDoNotStopTheQueue) {
  // A folder where the file belongs makes every rename fail. Links at names a save could be tempted to
  // use show that no save takes a name that exists: each stays as planted.
  QDir().mkpath(root + "/palettes.json");
  // The path is relative to the root, so this file lies beside it in the documents folder, where
  // the links below point. A save that wrote through one of them would change this text.
  writeFile("../elsewhere", "the user's own file");
  QStringList planted{"palettes.json"};
  for (int n = 0; n < 4; ++n) {
    const QString name = QString("palettes.json.%1.tmp").arg(n);
    ASSERT_TRUE(QFile::link(documents.path() + "/elsewhere", root + "/" + name));
    planted << name;
  }
  std::vector<Future<void>> saves;
  for (const char* name : {"one", "two", "three"}) saves.push_back(store->save({palette(name)}));
  for (auto& f : saves) {
    // The saves are expected to fail, so they are only waited for and their errors looked at
    // afterwards.
    test::waitFor(f);
    EXPECT_TRUE(f.hasError());
  }
  EXPECT_EQ(filesIn(), planted) << "failed saves leave no file behind";
  // With the folder gone a rename can succeed again. The same store is used on, which shows that
  // three failures in a row left its queue running.
  QDir(root + "/palettes.json").removeRecursively();
  for (const char* name : {"four", "five", "six"}) saves.push_back(store->save({palette(name)}));
  await(saves.back());
  EXPECT_EQ(names(await(store->load())), std::vector<std::string>{"six"});
  EXPECT_EQ(filesIn(), planted);
  EXPECT_EQ(readFile("../elsewhere"), "the user's own file");
}

class Library : public PaletteFile {
 protected:
  // The base class has already built the store when this member is initialised, and the library
  // reference below is taken from the container, so the container must stay declared before it.
  ProviderContainer container{{paletteStoreProvider.overrideWithValue(store)}};
  PaletteLibrary& library = container.read(paletteLibraryProvider);
  std::vector<std::string> stored() { return names(await(store->load())); }
};

TEST_F(Library, AddKeepsNamesUniqueAndSavesOnlyUserPalettes) {
  EXPECT_EQ(await(library.add(palette("Lava")))->name(), "Lava");
  // Two adds started together: each sees the other's palette, none is lost.
  Future<PalettePtr> second = library.add(palette("Lava"));
  // Names are settled one add after the other: "Lava" is taken, so the second add gets "Lava 2",
  // and this one finds both taken and gets "Lava 3". Built-in names count as taken too, which
  // turns "PICO-8" into "PICO-8 2" below.
  Future<PalettePtr> third = library.add(palette("Lava"));
  EXPECT_EQ(await(second)->name(), "Lava 2");
  EXPECT_EQ(await(third)->name(), "Lava 3");
  EXPECT_EQ(await(library.add(palette("PICO-8")))->name(), "PICO-8 2");
  test::drainEvents();
  EXPECT_EQ(stored(), (std::vector<std::string>{"Lava", "Lava 2", "Lava 3", "PICO-8 2"}));
  EXPECT_EQ(names(*library.current()),
            (std::vector<std::string>{"Sweetie 16", "PICO-8", "Game Boy 4", "Lava", "Lava 2", "Lava 3", "PICO-8 2"}));
  // This palette has only the helper's single colour, so the name alone makes it a built-in.
  EXPECT_TRUE(PaletteLibrary::isBuiltIn(*palette("Game Boy 4")));
  EXPECT_FALSE(PaletteLibrary::isBuiltIn(*palette("Lava")));
}

TEST_F(Library, ReplaceKeepsThePositionOrAddsUnderItsOwnName) {
  await(library.add(palette("Lava")));
  await(library.add(palette("Rêu")));
  // The replaced palette's name wins over the one passed in: "Lava (copy)" is stored as "Lava", in
  // first place, with the new colour. When nothing has the given name, the palette is added under
  // its own name, made unique as in an add.
  const PalettePtr replaced = await(library.replace("Lava", palette("Lava (copy)", {0xFF00FF00})));
  EXPECT_EQ(replaced->name(), "Lava");
  EXPECT_EQ(replaced->colors(), std::vector<Color>{0xFF00FF00});
  const PalettePtr added = await(library.replace("Missing", palette("Rêu")));
  EXPECT_EQ(added->name(), "Rêu 2");
  test::drainEvents();
  EXPECT_EQ(stored(), (std::vector<std::string>{"Lava", "Rêu", "Rêu 2"}));
  EXPECT_EQ(await(store->load())[0]->colors(), std::vector<Color>{0xFF00FF00});
}

TEST_F(PaletteFile, AStoredPaletteWithABuiltInNameIsListedButDroppedOnTheNextSave) {
  writeFile("palettes.json", R"([{"name":"PICO-8","colors":["#000000"]},{"name":"Mine","colors":[]}])");
  ProviderContainer container({paletteStoreProvider.overrideWithValue(store)});
  PaletteLibrary& library = container.read(paletteLibraryProvider);
  // The list is read through current() right after this, so the load has to be finished first.
  await(library.loaded());
  EXPECT_EQ(names(*library.current()),
            (std::vector<std::string>{"Sweetie 16", "PICO-8", "Game Boy 4", "PICO-8", "Mine"}));
  await(library.add(palette("New")));
  EXPECT_EQ(names(await(store->load())), (std::vector<std::string>{"Mine", "New"}));
}

// After failed saves the library lists what the file holds, as the next start will, and each failed
// change reaches its caller. A save that fails while a later change's save is still to come leaves the
// list to that one, which holds both changes.
TEST_F(PaletteFile, AfterAFailedSaveTheLibraryListsWhatTheFileHolds) {
  const PalettePtr lava = palette("Lava", {0xFFFF0000});
  const PalettePtr moss = palette("Rêu", {0xFF00FF00});
  struct Case {
    const char* what;
    int failingWrites;
    // Starts all its changes before returning their futures, so two changes overlap instead of
    // running one after the other.
    std::function<std::vector<Future<PalettePtr>>(PaletteLibrary&)> change;
    std::vector<std::string> listedAfter;
    int failedChanges;
  };
  const Case cases[] = {
      {"a new palette", 1, [](PaletteLibrary& l) { return std::vector{l.add(palette("Biển"))}; },
       {"Lava", "Rêu"}, 1},
      {"a ramp added to a palette", 1,
       [&](PaletteLibrary& l) { return std::vector{l.replace("Lava", lava->withAdded({0xFF0000FF, 0xFF00FFFF}))}; },
       {"Lava", "Rêu"}, 1},
      {"a replace that adds", 1, [](PaletteLibrary& l) { return std::vector{l.replace("Missing", palette("Biển"))}; },
       {"Lava", "Rêu"}, 1},
      {"two changes started together, both failing", 2,
       [](PaletteLibrary& l) { return std::vector{l.add(palette("Biển")), l.add(palette("Cát"))}; }, {"Lava", "Rêu"}, 2},
      {"two changes started together, the second stored", 1,
       [](PaletteLibrary& l) { return std::vector{l.add(palette("Biển")), l.add(palette("Cát"))}; },
       {"Lava", "Rêu", "Biển", "Cát"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(root + "/palettes.json");
    // Saved before the failing disk is installed, so this write does not use up one of the
    // failures meant for the changes.
    await(store->save({lava, moss}));
    ProviderContainer container({paletteStoreProvider.overrideWithValue(store)});
    PaletteLibrary& library = container.read(paletteLibraryProvider);
    await(library.loaded());
    test::FailingDisk disk({.failingWrites = c.failingWrites});
    const ScopedFileLayer scope(disk);
    int failed = 0;
    for (const Future<PalettePtr>& change : c.change(library)) {
      ASSERT_TRUE(test::waitFor(change));
      failed += change.hasError() ? 1 : 0;
    }
    EXPECT_EQ(failed, c.failedChanges);
    test::drainEvents();
    const std::vector<PalettePtr> onDisk = await(store->load());
    EXPECT_EQ(names(onDisk), c.listedAfter);
    const std::vector<PalettePtr>& listed = *library.current();
    std::vector<PalettePtr> user(listed.begin() + std::ptrdiff_t(Palettes::builtIn().size()), listed.end());
    EXPECT_EQ(names(user), c.listedAfter);
    // The names alone would not show a ramp that stayed in the list after its save failed, since
    // "Lava" keeps its name, so the colours are compared too. The smaller size keeps the loop in
    // range when the lists differ.
    for (std::size_t i = 0; i < std::min(user.size(), onDisk.size()); ++i) {
      EXPECT_EQ(*user[i], *onDisk[i]) << user[i]->name();
    }
  }
}

TEST(PaletteCatalogTest, ByIdAndSimilarity) {
  BundledPaletteCatalog catalog;
  ASSERT_EQ(catalog.all().size(), 4u);
  EXPECT_EQ(catalog.byId("bien-sau-8")->palette->name(), "Biển sâu 8");
  EXPECT_FALSE(catalog.byId(""));
  EXPECT_EQ(catalog.all()[0].palette->colors().size(), 16u);
  EXPECT_EQ(catalog.all()[0].license, "CC0 · dùng thương mại được");
  // Collects the names in the order the catalogue ranks them. The entry asked about is in the
  // result itself, in first place, and all four entries are returned.
  const auto order = [&](const char* id) {
    std::vector<std::string> out;
    for (const auto& e : catalog.similar(*catalog.byId(id))) out.push_back(e.palette->name());
    return out;
  };
  EXPECT_EQ(order("nguc-toi-16"), (std::vector<std::string>{"Ngục tối 16", "Rừng rêu 12", "Biển sâu 8", "Hoàng hôn 8"}));
  EXPECT_EQ(order("hoang-hon-8"), (std::vector<std::string>{"Hoàng hôn 8", "Biển sâu 8", "Rừng rêu 12", "Ngục tối 16"}));
  EXPECT_EQ(catalog.all()[0].palette, BundledPaletteCatalog().all()[0].palette) << "built once and shared";
}

}  // namespace palette_store_test
}  // namespace quorvel
