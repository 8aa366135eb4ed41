#pragma once
// Providers name the pieces of shared state of the application: each is a constant key that knows how to
// build its state; the state itself lives in a ProviderContainer. A value provider gives one value built
// on first read (a store, the clock); a notifier provider gives a notifier object whose asynchronous state
// screens watch (notifier.h). A build may watch other providers through its Ref: invalidating one of them
// invalidates the builds that watched it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quorvel {

class ProviderContainer;
class ProviderBase;

namespace detail {

// The state of one provider inside one container.
class ProviderEntry {
 public:
  virtual ~ProviderEntry() = default;
  // Drops the state so the next read builds it again, or rebuilds a notifier in place.
  virtual void invalidate() = 0;
};

using EntryFactory = std::function<std::unique_ptr<ProviderEntry>(ProviderContainer&, const ProviderBase&)>;

}  // namespace detail

// Replaces how one provider builds its state, for the whole life of a container.
struct ProviderOverride {
  const ProviderBase* provider;
  detail::EntryFactory factory;
};

class ProviderBase {
 public:
  explicit ProviderBase(std::string name) : name_(std::move(name)) {}
  ProviderBase(const ProviderBase&) = delete;
  ProviderBase& operator=(const ProviderBase&) = delete;
  virtual ~ProviderBase() = default;

  const std::string& name() const { return name_; }

 protected:
  friend class ProviderContainer;
  virtual std::unique_ptr<detail::ProviderEntry> createEntry(ProviderContainer& container) const = 0;

 private:
  std::string name_;
};

// What a build sees of the container: reads that subscribe (watch) and reads that do not (read).
class Ref {
 public:
  Ref(ProviderContainer& container, const ProviderBase& owner) : container_(container), owner_(owner) {}

  // Reads the provider and invalidates the owner whenever that provider is invalidated.
  template <class P>
  decltype(auto) watch(const P& provider);
  // Reads the provider without subscribing.
  template <class P>
  decltype(auto) read(const P& provider);

  ProviderContainer& container() const { return container_; }

 private:
  ProviderContainer& container_;
  const ProviderBase& owner_;
};

namespace detail {

template <class T>
class ValueEntry : public ProviderEntry {
 public:
  ValueEntry(ProviderContainer& container, const ProviderBase& key, std::function<T(Ref&)> create)
      : container_(container), key_(key), create_(std::move(create)) {}

  // Builds on first use; a build that throws leaves nothing cached, so the next read tries again.
  const T& get() {
    if (!value_) {
      Ref ref(container_, key_);
      value_.emplace(create_(ref));
    }
    return *value_;
  }
  void invalidate() override { value_.reset(); }

 private:
  ProviderContainer& container_;
  const ProviderBase& key_;
  std::function<T(Ref&)> create_;
  std::optional<T> value_;
};

}  // namespace detail

// A provider of one plain value, built on first read.
template <class T>
class Provider : public ProviderBase {
 public:
  using Create = std::function<T(Ref&)>;

  Provider(std::string name, Create create) : ProviderBase(std::move(name)), create_(std::move(create)) {}

  // The same value object for every read of the container.
  ProviderOverride overrideWithValue(T value) const {
    return {this, [value](ProviderContainer& container, const ProviderBase& key) {
              return std::unique_ptr<detail::ProviderEntry>(
                  new detail::ValueEntry<T>(container, key, [value](Ref&) { return value; }));
            }};
  }

 protected:
  std::unique_ptr<detail::ProviderEntry> createEntry(ProviderContainer& container) const override {
    return std::make_unique<detail::ValueEntry<T>>(container, *this, create_);
  }

 private:
  Create create_;
};

}  // namespace quorvel
