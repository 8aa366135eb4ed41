// Every store that publishes a change at once and saves it after, with two changes in flight whose saves
// the test ends one by one, stored or failed, in either order: the settings (a control's change and any
// other), the pen settings through the settings file, the tablet settings page over its back-end and the
// user's palettes. Whatever the outcomes, what the controls show ends as what the store holds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/src/app/startup.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/palettes/palette_store.h"
#include "app/src/data/settings/pen_settings_store.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/settings/settings_repository.h"
#include "app/src/data/store_providers.h"
#include "app/src/data/sync/fake_sync_repository.h"
#include "app/src/routing/router.h"
#include "app/src/screens/settings/tablet_settings_screen.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/util/json.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace settings_rollback_test {

using test::waitUntil;

// Saves that wait until the test ends each, stored or failed; the store holds the value of the save
// stored last.
template <class T>
class HeldSaves {
 public:
  struct Save {
    Promise<void> promise;
    T value;
  };

  explicit HeldSaves(T initial) : stored(std::move(initial)) {}

  // Leaves the save open and answers with its future. The position in saves is the order of
  // starting, so index 0 is the first change's save and 1 the second's.
  Future<void> start(T value) {
    saves.push_back({Promise<void>(), std::move(value)});
    return saves.back().promise.future();
  }
  // Ends one save, in whatever order the test picks. An index not started yet makes at() throw. A
  // failure leaves stored as it was, so the store goes on holding the value of the last save that
  // succeeded, or its first value.
  void finish(std::size_t index, bool stores) {
    Save& save = saves.at(index);
    if (stores) {
      // Set before the promise resolves, so that whatever runs on the resolution already finds the
      // new value in the store.
      stored = save.value;
      save.promise.resolve();
    } else {
      save.promise.reject(std::make_exception_ptr(std::runtime_error("disk full")));
    }
  }

  std::vector<Save> saves;
  T stored;
};

class HeldSettings : public SettingsRepository {
 public:
  Future<AppSettings> load() override { return readyFuture(AppSettings(held.stored)); }
  Future<void> save(AppSettings settings) override { return held.start(std::move(settings)); }
  HeldSaves<AppSettings> held{AppSettings()};
};

class HeldPalettes : public PaletteStore {
 public:
  Future<std::vector<PalettePtr>> load() override { return readyFuture(held.stored); }
  Future<void> save(std::vector<PalettePtr> palettes) override { return held.start(std::move(palettes)); }
  // One palette of the user's from the start, so a return to the first value reads differently
  // from a list that was emptied.
  HeldSaves<std::vector<PalettePtr>> held{{std::make_shared<const Palette>("Có sẵn của tôi", std::vector<Color>{})}};
};

class HeldPen : public PenSettingsStore {
 public:
  Future<PenSettings> load() override { return readyFuture(PenSettings(held.stored)); }
  Future<void> save(const PenSettings& settings) override { return held.start(settings); }
  HeldSaves<PenSettings> held{PenSettings::defaults()};
};

std::string textOf(const AppSettings& settings) { return writeJson(settings.toJson()); }
std::string textOf(const PenSettings& settings) { return writeJson(settings.toJson()); }
// Names only, each closed by a semicolon and in list order; colours take no part. The store's
// first value reads "Có sẵn của tôi;".
std::string textOf(const std::vector<PalettePtr>& palettes) {
  std::string text;
  for (const PalettePtr& palette : palettes) text += palette->name() + ";";
  return text;
}

// One store under test in a container of its own: two different changes, what the controls show, and
// the store's held saves as texts.
class Subject {
 public:
  virtual ~Subject() = default;
  // k is 0 or 1. Each call has to start one save and must not wait for it, since the save stays
  // open until finish().
  virtual void change(int k) = 0;
  virtual std::string shown() = 0;
  virtual std::size_t started() = 0;
  virtual void finish(std::size_t index, bool stores) = 0;
  virtual std::string stored() = 0;
  // The value of save index; the store's first value for -1.
  virtual std::string valueOf(int index) = 0;
};

// A subject over HeldSaves<T> reached through a store of the container.
template <class T>
class HeldSubject : public Subject {
 public:
  // Takes the text of the first value now, because stored moves on as saves succeed. Only a
  // reference to the held saves is kept: the derived class owns the fake store they live in.
  explicit HeldSubject(HeldSaves<T>& held) : held_(held), initial_(textOf(held.stored)) {}
  std::size_t started() override { return held_.saves.size(); }
  void finish(std::size_t index, bool stores) override { held_.finish(index, stores); }
  std::string stored() override { return textOf(held_.stored); }
  std::string valueOf(int index) override {
    return index < 0 ? initial_ : textOf(held_.saves.at(std::size_t(index)).value);
  }

 private:
  HeldSaves<T>& held_;
  std::string initial_;
};

class SettingsSubject : public HeldSubject<AppSettings> {
 public:
  enum class Path { control, update, pen };

  // The base is built first and reads repository->held before the pointer moves into repository_;
  // the move leaves the object where it is, so the base's reference holds. The container's
  // override needs repository_ and pen_ needs the container, which the order of the members
  // provides.
  SettingsSubject(Path path, std::shared_ptr<HeldSettings> repository = std::make_shared<HeldSettings>())
      : HeldSubject(repository->held),
        repository_(std::move(repository)),
        path_(path),
        container_({settingsRepositoryProvider.overrideWithValue(std::static_pointer_cast<SettingsRepository>(repository_))}),
        pen_(container_) {
    test::await(notifier().loaded());
  }
  // The control and update changes set a different field for each k, while the pen changes both
  // set the gamma, 0.6 and then 1.8, so there the second overwrites the first.
  void change(int k) override {
    switch (path_) {
      case Path::control: notifier().applyChange(k == 0 ? AppSettings::Changes{.pressureSize = true}
                                                           : AppSettings::Changes{.hoverPreview = false}); break;
      case Path::update:
        notifier().updateSettings([k](const AppSettings& s) {
          return s.copyWith(k == 0 ? AppSettings::Changes{.stylusOnly = true} : AppSettings::Changes{.offsetCursor = true});
        });
        break;
      case Path::pen: pen_.save(PenSettings::defaults().copyWith({.gamma = k == 0 ? 0.6 : 1.8})); break;
    }
  }
  std::string shown() override { return textOf(*notifier().current()); }

 private:
  SettingsNotifier& notifier() { return container_.read(settingsProvider); }

  std::shared_ptr<HeldSettings> repository_;
  Path path_;
  ProviderContainer container_;
  SettingsFilePenStore pen_;
};

class PaletteSubject : public HeldSubject<std::vector<PalettePtr>> {
 public:
  explicit PaletteSubject(std::shared_ptr<HeldPalettes> store = std::make_shared<HeldPalettes>())
      : HeldSubject(store->held),
        store_(std::move(store)),
        container_({paletteStoreProvider.overrideWithValue(std::static_pointer_cast<PaletteStore>(store_))}) {
    test::await(library().loaded());
  }
  void change(int k) override {
    library().add(std::make_shared<const Palette>(k == 0 ? "Lửa" : "Biển", std::vector<Color>{0xFF112233}));
  }
  // The library's list starts with the built-in palettes, which the saved lists leave out; they
  // are skipped so that both sides compare the user's palettes alone.
  std::string shown() override {
    const std::vector<PalettePtr>& all = *library().current();
    return textOf(std::vector<PalettePtr>(all.begin() + std::ptrdiff_t(Palettes::builtIn().size()), all.end()));
  }

 private:
  PaletteLibrary& library() { return container_.read(paletteLibraryProvider); }

  std::shared_ptr<HeldPalettes> store_;
  ProviderContainer container_;
};

class TabletPageSubject : public HeldSubject<PenSettings> {
 public:
  // overrides() runs while container_ is being built and already uses store_ and router_, so both
  // must stay declared ahead of it. page_ comes last and is therefore destroyed before the
  // container it was built on.
  explicit TabletPageSubject(const QString& root, std::shared_ptr<HeldPen> store = std::make_shared<HeldPen>())
      : HeldSubject(store->held), store_(std::move(store)), container_(overrides(root)) {
    page_ = std::make_unique<TabletSettingsScreen>(container_);
    EXPECT_TRUE(qvtest::showWindow(page_.get()));
    EXPECT_TRUE(waitUntil([this] { return !page_->tablets().empty(); }));
  }
  void change(int k) override { page_->setGamma(k == 0 ? 0.6 : 1.8); }
  std::string shown() override { return textOf(page_->settings()); }

 private:
  std::vector<ProviderOverride> overrides(const QString& root) {
    std::vector<ProviderOverride> all = storeOverrides(root);
    all.push_back(routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router_)));
    // Puts the held pen store behind the fake back-end, so a gamma set on the page becomes a save
    // the test can end.
    all.push_back(syncRepositoryProvider.overrideWithValue(
        std::static_pointer_cast<SyncRepository>(std::make_shared<FakeSyncRepository>(store_))));
    return all;
  }

  std::shared_ptr<HeldPen> store_;
  std::shared_ptr<test::RecordingRouter> router_ = std::make_shared<test::RecordingRouter>();
  ProviderContainer container_;
  std::unique_ptr<TabletSettingsScreen> page_;
};

class SettingsRollback : public test::StorageTest {};

TEST_F(SettingsRollback, TwoChangesWhoseSavesEndAnyWayLeaveTheControlsOnWhatIsStored) {
  struct Store {
    const char* what;
    // A factory rather than an instance: each case needs a new container and a store with no saves
    // yet, or started() and the indexes would count those of earlier cases.
    std::function<std::unique_ptr<Subject>(const QString& root)> make;
  };
  const Store stores[] = {
      {"a settings control", [](const QString&) { return std::make_unique<SettingsSubject>(SettingsSubject::Path::control); }},
      {"another settings change", [](const QString&) { return std::make_unique<SettingsSubject>(SettingsSubject::Path::update); }},
      {"the pen settings in the settings file", [](const QString&) { return std::make_unique<SettingsSubject>(SettingsSubject::Path::pen); }},
      {"the tablet settings page", [](const QString& root) { return std::make_unique<TabletPageSubject>(root); }},
      {"the user's palettes", [](const QString&) { return std::make_unique<PaletteSubject>(); }},
  };
  struct Ending {
    std::size_t save;
    bool stores;
  };
  struct Case {
    const char* what;
    std::vector<Ending> endings;  // in the order the saves end
    int shownAfter;               // the save whose value the controls end on; -1 for the value before both
  };
  // The controls end on the save stored last, or on the first value when neither was. With {1,
  // false}, {0, true} the second change fails while the first is open, and save 0 then succeeds,
  // so 0 is expected. With {1, true}, {0, false} the late failure of save 0 must not undo the
  // newer stored value, so 1 is expected.
  const Case cases[] = {
      {"both fail", {{0, false}, {1, false}}, -1},
      {"the first fails, the second is stored", {{0, false}, {1, true}}, 1},
      {"the first is stored, the second fails", {{0, true}, {1, false}}, 0},
      {"both are stored", {{0, true}, {1, true}}, 1},
      {"the second fails, then the first is stored", {{1, false}, {0, true}}, 0},
      {"the second fails, then the first fails", {{1, false}, {0, false}}, -1},
      {"the second is stored, then the first fails", {{1, true}, {0, false}}, 1},
  };
  for (const Store& store : stores) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(store.what) + ": " + c.what);
      std::unique_ptr<Subject> subject = store.make(root);
      subject->change(0);
      subject->change(1);
      // Both saves have to be open before either ends. A store that kept the second back until the
      // first was done would stop here, and finish(1) would throw.
      ASSERT_TRUE(waitUntil([&] { return subject->started() == 2; }));
      for (const Ending& ending : c.endings) {
        subject->finish(ending.save, ending.stores);
        // Lets the handlers of this ending run before the next save ends; otherwise the order in
        // the table would not be what the store sees.
        test::drainEvents();
      }
      test::drainEvents();
      // Taken from the save itself, so the test assumes nothing about whether the second save also
      // carries the first change.
      const std::string expected = subject->valueOf(c.shownAfter);
      EXPECT_EQ(subject->stored(), expected) << "the store";
      EXPECT_EQ(subject->shown(), expected) << "the controls";
    }
  }
}

}  // namespace settings_rollback_test
}  // namespace quorvel
