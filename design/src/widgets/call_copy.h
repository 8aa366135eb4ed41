#pragma once
// The one way a component calls a callback it keeps in its own state: through a copy. The handler may
// give the component a new state (which assigns over the stored callback) or delete the component;
// the copy keeps the running closure and its captures alive until the call returns. The handler itself
// must not read its captures after deleting the widget that runs it.

#include <functional>
#include <type_traits>
#include <utility>

// Calls a copy of callback with the arguments, copied first too, so none of them refers into the state
// the handler replaces. Returns the callback's result, or a value-initialised one when it is not set.
template <class Result, class... Params>
Result callCopy(const std::function<Result(Params...)>& callback, std::type_identity_t<std::decay_t<Params>>... args) {
  if (!callback) return Result();
  const std::function<Result(Params...)> copy = callback;
  return copy(std::move(args)...);
}
