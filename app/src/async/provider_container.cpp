#include "app/src/async/provider_container.h"

#include <algorithm>

namespace quorvel {

ProviderContainer::ProviderContainer(std::vector<ProviderOverride> overrides) {
  for (auto& o : overrides) overrides_[o.provider] = std::move(o.factory);
}

ProviderContainer::~ProviderContainer() = default;

detail::ProviderEntry& ProviderContainer::entry(const ProviderBase& provider) {
  if (auto found = entries_.find(&provider); found != entries_.end()) return *found->second;
  // Entries are created without building, so a build that reads other providers can insert theirs.
  auto factory = overrides_.find(&provider);
  auto created = factory != overrides_.end() ? factory->second(*this, provider) : provider.createEntry(*this);
  auto& slot = entries_[&provider];
  slot = std::move(created);
  return *slot;
}

void ProviderContainer::subscribe(const ProviderBase& dependency, const ProviderBase& dependent) {
  auto& list = dependents_[&dependency];
  if (std::find(list.begin(), list.end(), &dependent) == list.end()) list.push_back(&dependent);
}

void ProviderContainer::invalidate(const ProviderBase& provider) {
  auto found = entries_.find(&provider);
  if (found == entries_.end()) return;
  found->second->invalidate();
  // Dependents subscribe again when they build again.
  auto dependents = std::move(dependents_[&provider]);
  dependents_.erase(&provider);
  for (const ProviderBase* dependent : dependents) invalidate(*dependent);
}

}  // namespace quorvel
