#pragma once
// The boundary every slot and continuation of a screen ends in: the work runs only while its widget
// still exists, and any exception it throws (std::bad_alloc included) becomes the notice that widget
// defines instead of reaching Qt's event loop. For work that hands back a future, futureFrom
// (future_from.h, included here) turns a throw into a failed future instead.
//
//   connect(button, &QvButton::pressed, this, guarded(this, &MyScreen::showNotice, [this] { save(); }));
//   load().whenDone(guarded(this, &MyScreen::showNotice, [this](const Future<Data>& done) { show(done); }));

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include <QPointer>
#include <QString>

#include "app/src/async/future.h"
#include "app/src/async/future_from.h"

namespace quorvel {

// The text an error shows in a notice: what() of a std::exception, else "lỗi không rõ".
QString failureText(const std::exception_ptr& error);

namespace detail {
// Logs an error that even the notice could not show; never throws.
void reportUnshownFailure(const std::exception_ptr& error) noexcept;

template <class W, class Notice, class Fn, class... Args>
void runAtBoundary(const QPointer<W>& widget, Notice& notice, Fn& fn, Args&&... args) noexcept {
  if (!widget) return;
  try {
    // A slot may take fewer arguments than its signal carries, as with connect().
    if constexpr (std::is_invocable_v<Fn&, Args...>) {
      std::invoke(fn, std::forward<Args>(args)...);
    } else {
      std::invoke(fn);
    }
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    // The work may have deleted its own widget; then there is no one left to tell.
    if (!widget) return;
    try {
      std::invoke(notice, *widget, failureText(error));
    } catch (...) {
      reportUnshownFailure(std::current_exception());
    }
  }
}
}  // namespace detail

// A callback that runs fn with its arguments (or none, when fn takes none) while widget exists, and does
// nothing once it is gone. An exception from fn calls notice(widget, text) with failureText of it; notice
// is a member function of W taking the text, or any callable taking (W&, const QString&). Nothing
// escapes the callback.
template <class W, class Notice, class Fn>
auto guarded(W* widget, Notice notice, Fn fn) {
  return [widget = QPointer<W>(widget), notice = std::move(notice), fn = std::move(fn)](auto&&... args) mutable -> void {
    detail::runAtBoundary(widget, notice, fn, std::forward<decltype(args)>(args)...);
  };
}

// Runs fn at once inside the same boundary: for the body of a slot that is already running.
template <class W, class Notice, class Fn>
void runGuarded(W* widget, Notice notice, Fn fn) {
  detail::runAtBoundary(QPointer<W>(widget), notice, fn);
}

}  // namespace quorvel
