#pragma once
// The process-wide map from provider to its state: the root object of the application, holding the
// stores, the clock and the notifiers. States are built lazily on first read and kept for the life of
// the container; nothing is released when its last reader goes away.

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/src/async/notifier.h"
#include "app/src/async/provider.h"

namespace quorvel {

class ProviderContainer {
 public:
  // Each override replaces how its provider builds; later overrides of the same provider win.
  explicit ProviderContainer(std::vector<ProviderOverride> overrides = {});
  ProviderContainer(const ProviderContainer&) = delete;
  ProviderContainer& operator=(const ProviderContainer&) = delete;
  ~ProviderContainer();

  // The value, built on first read. A build that throws passes its exception to the reader.
  template <class T>
  const T& read(const Provider<T>& provider) {
    return static_cast<detail::ValueEntry<T>&>(entry(provider)).get();
  }
  // The notifier, created and started building on first read.
  template <class N>
  N& read(const NotifierProvider<N>& provider) {
    return static_cast<detail::NotifierEntry<N>&>(entry(provider)).notifier();
  }
  // The notifier when something has read it already, else null: looking starts no build.
  template <class N>
  N* readExisting(const NotifierProvider<N>& provider) {
    const auto found = entries_.find(&provider);
    if (found == entries_.end()) return nullptr;
    return &static_cast<detail::NotifierEntry<N>&>(*found->second).notifier();
  }

  // Drops the provider's state (a notifier builds again in place) and invalidates every build that
  // watched it. A provider never read has nothing to drop.
  void invalidate(const ProviderBase& provider);

  // Invalidating dependency will invalidate dependent.
  void subscribe(const ProviderBase& dependency, const ProviderBase& dependent);

 private:
  detail::ProviderEntry& entry(const ProviderBase& provider);

  std::unordered_map<const ProviderBase*, detail::EntryFactory> overrides_;
  std::unordered_map<const ProviderBase*, std::unique_ptr<detail::ProviderEntry>> entries_;
  std::unordered_map<const ProviderBase*, std::vector<const ProviderBase*>> dependents_;
};

template <class P>
decltype(auto) Ref::watch(const P& provider) {
  container_.subscribe(provider, owner_);
  return container_.read(provider);
}

template <class P>
decltype(auto) Ref::read(const P& provider) {
  return container_.read(provider);
}

}  // namespace quorvel
