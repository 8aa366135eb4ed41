/*
 * Keeps the list of palettes on offer and carries each change through to the palette store. build
 * loads the user's palettes and puts the built-in ones in front; add and replace wait for that
 * load, work out a new user list and pass it to store, which publishes it, saves it and may put an
 * earlier list back. saved_ links these steps: build tells it what was loaded, and store tells it
 * how each save ended. Callbacks that need the library hold it by QPointer, because it can be
 * destroyed while they wait.
 */
#include "app/src/data/palettes/palette_library.h"

#include <algorithm>

#include "app/src/async/future_from.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/kept_file_notices.h"
#include "app/src/data/palettes/palette_store.h"
#include "app/src/data/store_providers.h"
#include "core/src/base/errors.h"

namespace quorvel {

const NotifierProvider<PaletteLibrary> paletteLibraryProvider("paletteLibraryProvider");

namespace {

// Only the name is compared, so a palette with other colours counts as built-in if it shares the
// name.
bool hasBuiltInName(const std::string& name) {
  const auto& builtIn = Palettes::builtIn();
  return std::any_of(builtIn.begin(), builtIn.end(), [&](const PalettePtr& p) { return p->name() == name; });
}

std::vector<PalettePtr> withBuiltIn(const std::vector<PalettePtr>& user) {
  std::vector<PalettePtr> all = Palettes::builtIn();
  all.insert(all.end(), user.begin(), user.end());
  return all;
}

[[noreturn]] void libraryGone() { throw StateError("The palette library no longer exists"); }

}  // namespace

Future<std::vector<PalettePtr>> PaletteLibrary::build(Ref& ref) {
  // A build publishes a list too, so it is counted in saved_ just as each change is in store.
  saved_.publish();
  QPointer<PaletteLibrary> self(this);
  std::shared_ptr<PaletteStore> store = ref.watch(paletteStoreProvider);
  std::shared_ptr<KeptFileNotices> notices = ref.read(keptFileNoticesProvider);
  // Asked for before unreadFile, which answers only for the loads requested ahead of it.
  Future<std::vector<PalettePtr>> loading = store->load();
  // A file the load refused is told now: the list shows the built-in palettes alone until a save moves
  // the file aside, and the user's own must not seem lost.
  store->unreadFile().whenDone([notices](const Future<std::optional<KeptStoreFile>>& unread) {
    if (!unread.hasError()) notices->reportUnread(unread.result(), KeptFileNotices::Store::palettes);
  });
  return loading.then([self](const std::vector<PalettePtr>& user) {
    // Loads and saves finish in the order the store runs them, so this is what the store holds now.
    if (self) self->saved_.setStored(user);
    return withBuiltIn(user);
  });
}

bool PaletteLibrary::isBuiltIn(const Palette& palette) { return hasBuiltInName(palette.name()); }

std::string PaletteLibrary::uniqueName(const std::string& name) const {
  std::vector<std::string> names;
  if (const auto* list = current()) {
    for (const PalettePtr& p : *list) names.push_back(p->name());
  }
  const auto taken = [&](const std::string& candidate) {
    return std::find(names.begin(), names.end(), candidate) != names.end();
  };
  if (!taken(name)) return name;
  // With Moss and Moss 2 in the list, Moss becomes Moss 3. The list is finite, so some number is
  // free.
  for (std::size_t n = 2;; ++n) {
    std::string candidate = name + " " + std::to_string(n);
    if (!taken(candidate)) return candidate;
  }
}

std::vector<PalettePtr> PaletteLibrary::userPalettes() const {
  std::vector<PalettePtr> user;
  if (const auto* list = current()) {
    std::copy_if(list->begin(), list->end(), std::back_inserter(user),
                 [](const PalettePtr& p) { return !isBuiltIn(*p); });
  }
  return user;
}

Future<PalettePtr> PaletteLibrary::add(PalettePtr palette) {
  QPointer<PaletteLibrary> self(this);
  // The loaded list is ignored: addNow reads the current one, which another change may have
  // replaced meanwhile.
  return loaded().then([self, palette](const std::vector<PalettePtr>&) {
    if (!self) libraryGone();
    return self->addNow(palette);
  });
}

Future<PalettePtr> PaletteLibrary::replace(std::string name, PalettePtr palette) {
  QPointer<PaletteLibrary> self(this);
  return loaded().then([self, name, palette](const std::vector<PalettePtr>&) -> Future<PalettePtr> {
    if (!self) libraryGone();
    std::vector<PalettePtr> user = self->userPalettes();
    const auto found = std::find_if(user.begin(), user.end(), [&](const PalettePtr& p) { return p->name() == name; });
    // Only user palettes were searched, so the name of a built-in one also ends here and the
    // palette is added.
    if (found == user.end()) return self->addNow(palette);
    *found = palette->renamed(name);
    // Taken before user is moved from, after which found must not be used.
    PalettePtr stored = *found;
    return self->store(std::move(user)).then([stored] { return stored; });
  });
}

Future<PalettePtr> PaletteLibrary::addNow(const PalettePtr& palette) {
  PalettePtr stored = palette->renamed(uniqueName(palette->name()));
  std::vector<PalettePtr> user = userPalettes();
  user.push_back(stored);
  return store(std::move(user)).then([stored] { return stored; });
}

Future<void> PaletteLibrary::store(std::vector<PalettePtr> user) {
  std::shared_ptr<PaletteStore> palettes = container().read(paletteStoreProvider);
  std::shared_ptr<KeptFileNotices> notices = container().read(keptFileNoticesProvider);
  setState(AsyncValue<std::vector<PalettePtr>>::data(withBuiltIn(user)));
  const std::uint64_t listing = saved_.publish();
  QPointer<PaletteLibrary> self(this);
  // save gets a copy of the list; the original moves into the callback below, which hands it to
  // saved_.
  const Future<void> saving = futureFrom([&] { return palettes->save(user); });
  Promise<void> done;
  saving.whenDone([self, listing, palettes, notices, user = std::move(user), done](const Future<void>& saved) mutable {
    notices->report(palettes->keptFile(), KeptFileNotices::Store::palettes);
    // The list is settled before the caller hears of the outcome.
    try {
      // With the library gone there is no list to put back, but the notice above and the caller's
      // outcome do not depend on it.
      const auto back = self ? self->saved_.saveFinished(listing, std::move(user), saved.hasError()) : std::nullopt;
      if (back) self->setState(AsyncValue<std::vector<PalettePtr>>::data(withBuiltIn(*back)));
    } catch (...) {
      done.reject(std::current_exception());
    }
    done.settleFrom(saved);
  });
  return done.future();
}

}  // namespace quorvel
