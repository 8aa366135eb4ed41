#pragma once
// One vocabulary for enums that travel as names and are shown with labels: a constexpr table of rows in
// declaration order, with the look-ups every enum needs. A table is checked at compile time with
// static_assert(table.inOrder()), so reordering an enum cannot shift its names, labels or extras onto
// other values.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The extra of a row that carries none.
struct NoEnumExtra {};

// One value of an enum with its stored name ("alphaLock"), the label the interface shows (empty where the
// enum has none) and whatever else the enum's rows carry (a shortcut, a frame count), in `extra`.
template <typename E, typename Extra = NoEnumExtra>
struct EnumRow {
  E value;
  std::string_view name;
  std::string_view label = {};
  Extra extra = {};
};

namespace detail {
// ArgumentError "No enum value with that name: \"<name>\"".
[[noreturn]] void throwNoEnumValue(std::string_view name);
}  // namespace detail

template <typename E, std::size_t N, typename Extra = NoEnumExtra>
class EnumTable {
 public:
  using Enum = E;
  using Row = EnumRow<E, Extra>;

  constexpr explicit EnumTable(const std::array<Row, N>& rows) : rows_(rows) {}
  // typeName prefixes the "Type.value" texts of text().
  constexpr EnumTable(std::string_view typeName, const std::array<Row, N>& rows) : typeName_(typeName), rows_(rows) {}
  // From a plain array of rows, the form that keeps one row a line under clang-format.
  constexpr explicit EnumTable(const Row (&rows)[N]) : rows_(std::to_array(rows)) {}
  constexpr EnumTable(std::string_view typeName, const Row (&rows)[N])
      : typeName_(typeName), rows_(std::to_array(rows)) {}

  // True when row i holds the enum value i for every row: the invariant the look-ups rely on.
  constexpr bool inOrder() const {
    for (std::size_t i = 0; i < N; ++i) {
      if (static_cast<std::size_t>(rows_[i].value) != i) return false;
    }
    return true;
  }

  static constexpr std::size_t size() { return N; }
  constexpr const std::array<Row, N>& rows() const { return rows_; }
  // The values in declaration order.
  constexpr std::array<E, N> values() const {
    std::array<E, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = rows_[i].value;
    return out;
  }

  // The row of a value; a value outside the enum's range (a cast from a stored integer) gives row 0.
  constexpr const Row& row(E value) const {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? rows_[i] : rows_[0];
  }
  constexpr std::string_view name(E value) const { return row(value).name; }
  constexpr std::string_view label(E value) const { return row(value).label; }
  constexpr const Extra& extra(E value) const { return row(value).extra; }
  // "Type.value" ("Ink.alphaLock"), the type being the table's typeName.
  std::string text(E value) const {
    std::string out(typeName_);
    out += '.';
    out += name(value);
    return out;
  }

  // The value whose name is exactly `name`, or nothing.
  constexpr std::optional<E> fromName(std::string_view name) const {
    for (const auto& r : rows_) {
      if (r.name == name) return r.value;
    }
    return std::nullopt;
  }
  // The value whose name is exactly `name`, else `fallback`: stored names not in the list fall back.
  constexpr E fromName(std::string_view name, E fallback) const { return fromName(name).value_or(fallback); }
  // The value whose name is exactly `name`; any other name: ArgumentError "No enum value with that
  // name: \"<name>\"" (the strict read of files).
  E valueNamed(std::string_view name) const {
    if (const std::optional<E> value = fromName(name)) return *value;
    detail::throwNoEnumValue(name);
  }

 private:
  std::string_view typeName_;
  std::array<Row, N> rows_;
};

template <typename E, typename Extra, std::size_t N>
EnumTable(const std::array<EnumRow<E, Extra>, N>&) -> EnumTable<E, N, Extra>;
template <typename E, typename Extra, std::size_t N>
EnumTable(std::string_view, const std::array<EnumRow<E, Extra>, N>&) -> EnumTable<E, N, Extra>;
template <typename E, typename Extra, std::size_t N>
EnumTable(const EnumRow<E, Extra> (&)[N]) -> EnumTable<E, N, Extra>;
template <typename E, typename Extra, std::size_t N>
EnumTable(std::string_view, const EnumRow<E, Extra> (&)[N]) -> EnumTable<E, N, Extra>;

}  // namespace quorvel
