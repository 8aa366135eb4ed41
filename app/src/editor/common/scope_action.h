#pragma once
// A callback of the editor scope that can be compared: one made from a method of an object equals any
// other made from the same method of the same object, so a screen that hands over a fresh binding of
// the same method on every build does not make the panels below it rebuild. One made from a plain
// function equals only its own copies.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace quorvel {

template <class Arg>
class ScopeAction {
 public:
  // Does nothing when called.
  ScopeAction() : ScopeAction(std::function<void(Arg)>([](Arg) {})) {}

  // object must outlive every call.
  template <class T>
  ScopeAction(T* object, void (T::*method)(Arg))
      : call_([object, method](Arg arg) { (object->*method)(std::forward<Arg>(arg)); }),
        object_(object),
        type_(&typeid(T)) {
    static_assert(sizeof(method) <= sizeof(methodBytes_));
    std::memcpy(methodBytes_.data(), &method, sizeof(method));
  }

  explicit ScopeAction(std::function<void(Arg)> function)
      : call_(std::move(function)), identity_(std::make_shared<char>()) {}

  void operator()(Arg arg) const { call_(std::forward<Arg>(arg)); }

  friend bool operator==(const ScopeAction& a, const ScopeAction& b) {
    if (a.identity_ || b.identity_) return a.identity_ == b.identity_;
    return a.object_ == b.object_ && *a.type_ == *b.type_ && a.methodBytes_ == b.methodBytes_;
  }

 private:
  std::function<void(Arg)> call_;
  const void* object_ = nullptr;
  const std::type_info* type_ = nullptr;
  // A member function pointer is at most two machine words on the compilers we build with.
  std::array<unsigned char, 2 * sizeof(void*)> methodBytes_{};
  std::shared_ptr<char> identity_;  // set for plain functions only
};

}  // namespace quorvel
