#pragma once
// One vocabulary for enums that travel as names and are shown with labels: a constexpr table of rows in
// declaration order, with the look-ups every enum needs. A table is checked at compile time with
// static_assert(table.inOrder()), so reordering an enum cannot shift its names or labels onto other values.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvel {

// One value of an enum with its stored name ("alphaLock") and the label the interface shows, which may be
// empty where the enum has none.
template <typename E>
struct EnumRow {
  E value;
  std::string_view name;
  std::string_view label = {};
};

template <typename E, std::size_t N>
class EnumTable {
 public:
  constexpr explicit EnumTable(const std::array<EnumRow<E>, N>& rows) : rows_(rows) {}

  // True when row i holds the enum value i for every row: the invariant the look-ups rely on.
  constexpr bool inOrder() const {
    for (std::size_t i = 0; i < N; ++i) {
      if (static_cast<std::size_t>(rows_[i].value) != i) return false;
    }
    return true;
  }

  static constexpr std::size_t size() { return N; }
  constexpr const std::array<EnumRow<E>, N>& rows() const { return rows_; }
  // The values in declaration order.
  constexpr std::array<E, N> values() const {
    std::array<E, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = rows_[i].value;
    return out;
  }

  // The row of a value; a value outside the enum's range (a cast from a stored integer) gives row 0.
  constexpr const EnumRow<E>& row(E value) const {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? rows_[i] : rows_[0];
  }
  constexpr std::string_view name(E value) const { return row(value).name; }
  constexpr std::string_view label(E value) const { return row(value).label; }

  // The value whose name is exactly `name`, or nothing.
  constexpr std::optional<E> fromName(std::string_view name) const {
    for (const auto& r : rows_) {
      if (r.name == name) return r.value;
    }
    return std::nullopt;
  }
  // The value whose name is exactly `name`, else `fallback`: stored names not in the list fall back.
  constexpr E fromName(std::string_view name, E fallback) const { return fromName(name).value_or(fallback); }

 private:
  std::array<EnumRow<E>, N> rows_;
};

template <typename E, std::size_t N>
EnumTable(const std::array<EnumRow<E>, N>&) -> EnumTable<E, N>;

}  // namespace quorvel
