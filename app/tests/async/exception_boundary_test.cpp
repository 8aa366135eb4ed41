// The exception boundary of screens: guarded callbacks run only while their widget lives, every kind of
// exception becomes the widget's notice, nothing escapes even when the notice fails; and futureFrom
// turns a throwing call into a failed future.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>

#include <QVariantAnimation>
#include <QWidget>

#include "app/src/async/async_value.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/future.h"
#include "app/tests/support/event_loop.h"

namespace quorvel {
namespace exception_boundary_test {

// A screen whose notice records what it was given.
class NoticeScreen : public QWidget {
 public:
  void showNotice(const QString& text) { notices << text; }
  QStringList notices;
};

// Each row passes through both entry points, the stored callback from guarded and the immediate
// runGuarded, against one screen. The list of notices therefore grows from one entry to two.
TEST(ExceptionBoundaryTest, EveryKindOfExceptionBecomesTheNotice) {
  struct Case {
    const char* name;
    std::function<void()> work;
    QString notice;
  };
  const Case cases[] = {
      {"runtime error", [] { throw std::runtime_error("đĩa đầy"); }, QStringLiteral("đĩa đầy")},
      {"out of memory", [] { throw std::bad_alloc(); }, QString::fromUtf8(std::bad_alloc().what())},
      {"not a std::exception", [] { throw 42; }, QStringLiteral("lỗi không rõ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoticeScreen screen;
    auto callback = guarded(&screen, &NoticeScreen::showNotice, c.work);
    // The call itself must return normally; the failure is visible only through the screen's
    // notices.
    EXPECT_NO_THROW(callback());
    EXPECT_EQ(screen.notices, QStringList{c.notice});
    EXPECT_NO_THROW(runGuarded(&screen, &NoticeScreen::showNotice, c.work));
    EXPECT_EQ(screen.notices.size(), 2);
  }
}

TEST(ExceptionBoundaryTest, RunsOnlyWhileTheWidgetLives) {
  auto screen = std::make_unique<NoticeScreen>();
  int runs = 0;
  // The argument is added to the counter, so a forwarded 2 gives 2, and a call that still ran
  // after the widget's end would give 5.
  auto callback = guarded(screen.get(), &NoticeScreen::showNotice, [&](int step) { runs += step; });
  callback(2);
  EXPECT_EQ(runs, 2);
  // The callback outlives the widget here, as one held by a timer or a pending result can.
  screen.reset();
  callback(3);  // the widget has gone: nothing runs
  EXPECT_EQ(runs, 2);
}

TEST(ExceptionBoundaryTest, WorkThatDeletesItsWidgetAndThrowsTellsNoOne) {
  auto* screen = new NoticeScreen;
  // The flag lives outside the widget, because a list kept in the screen would be destroyed along
  // with it.
  bool noticed = false;
  const auto notice = [&](NoticeScreen&, const QString&) { noticed = true; };
  EXPECT_NO_THROW(runGuarded(screen, notice, [&] {
    // The widget is alive when the work starts and gone when the exception is caught, so a check
    // made only before the call is not enough: the boundary has to look again before it gives the
    // notice.
    delete screen;
    throw std::runtime_error("gone");
  }));
  EXPECT_FALSE(noticed);
}

TEST(ExceptionBoundaryTest, ANoticeThatFailsDoesNotEscape) {
  NoticeScreen screen;
  // This notice throws while the first exception is being handled, so the boundary must contain a
  // second failure as well.
  const auto failingNotice = [](NoticeScreen&, const QString&) { throw std::bad_alloc(); };
  EXPECT_NO_THROW(runGuarded(&screen, failingNotice, [] { throw std::runtime_error("first"); }));
}

TEST(ExceptionBoundaryTest, SlotsTakeTheSignalsArgumentsOrNone) {
  NoticeScreen screen;
  QVariantAnimation animation;
  animation.setStartValue(0.0);
  animation.setEndValue(1.0);
  animation.setDuration(100);
  // The start value lies outside the animation's range of 0 to 1, so 0.5 can only come from the
  // slot.
  double seen = -1;
  int fired = 0;
  // Connecting after the start value, end value and duration are set keeps any signal from those
  // setters out of the counts below.
  QObject::connect(&animation, &QVariantAnimation::valueChanged, &screen,
                   guarded(&screen, &NoticeScreen::showNotice, [&](const QVariant& value) { seen = value.toDouble(); }));
  QObject::connect(&animation, &QVariantAnimation::valueChanged, &screen, guarded(&screen, &NoticeScreen::showNotice, [&] {
                     ++fired;
                     // The exception has to stop inside the guarded slot, since Qt does not
                     // support exceptions passing through a signal's emission.
                     throw std::runtime_error("hết giờ");
                   }));
  // Setting the time moves the animation without starting it or running an event loop: 50 of 100
  // ms at the default linear easing gives 0.5, and both slots have run when the call returns.
  animation.setCurrentTime(50);
  EXPECT_DOUBLE_EQ(seen, 0.5);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(screen.notices, QStringList{QStringLiteral("hết giờ")});
}

TEST(FutureFromTest, ThrowsBecomeFailedFutures) {
  EXPECT_EQ(test::await(futureFrom([] { return 7; })), 7);
  // A call that returns a future yields that same kind of future, not a future nested in another.
  EXPECT_EQ(test::await(futureFrom([] { return readyFuture(QStringLiteral("x")); })), QStringLiteral("x"));
  int calls = 0;
  Future<void> done = futureFrom([&] { ++calls; });
  EXPECT_EQ(calls, 1);  // called at once, not later
  EXPECT_TRUE(test::waitFor(done));
  EXPECT_FALSE(done.hasError());

  const Future<int> plain = futureFrom([]() -> int { throw std::runtime_error("plain"); });
  // The call throws before it has a future to return, yet the caller still receives a Future<int>
  // carrying the error.
  const Future<int> beforeFuture = futureFrom([]() -> Future<int> { throw std::runtime_error("before"); });
  const Future<void> nothing = futureFrom([] { throw std::bad_alloc(); });
  // The failed future is finished at once, so its error can be read without waiting.
  EXPECT_TRUE(plain.isFinished());
  EXPECT_EQ(errorText(plain.error()), QStringLiteral("plain"));
  EXPECT_EQ(errorText(beforeFuture.error()), QStringLiteral("before"));
  EXPECT_TRUE(nothing.hasError());
  // The exception keeps its own type inside the future, so a caller can still catch bad_alloc
  // specifically.
  EXPECT_THROW(std::rethrow_exception(nothing.error()), std::bad_alloc);
}

}  // namespace exception_boundary_test
}  // namespace quorvel
