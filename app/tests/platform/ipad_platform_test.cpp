// The tablet host's vocabulary and the desktop's inert host, and the broadcast stream they use.
#include <gtest/gtest.h>

#include <numbers>

#include "app/src/platform/event_stream.h"
#include "app/src/platform/ipad_platform.h"
#include "app/tests/support/event_loop.h"

namespace quorvel {
namespace ipad_platform_test {

// Callbacks count or collect what reaches them, and the tests compare the totals. The stream is
// driven directly first, through cancel, close and a subscription that outlives it. The inert host
// then hands out streams whose done signal needs a turn of the event loop. The last tests run menu
// keys and pen altitudes through plain conversions, with no loop or host.
TEST(EventStreamTest, BroadcastsToEveryListenerUntilCancelledOrClosed) {
  EventStream<int> stream;
  QList<int> first, second;
  int firstDone = 0, secondDone = 0;
  StreamSubscription a = stream.listen([&](int v) { first << v; }, {}, [&] { ++firstDone; });
  StreamSubscription b = stream.listen([&](int v) { second << v; }, {}, [&] { ++secondDone; });
  stream.add(1);
  // Cancelling between the two adds leaves b with 1 alone, and its done callback stays silent at
  // close, while a gets 1 and 2 and one done.
  b.cancel();
  stream.add(2);
  stream.close();
  stream.add(3);
  EXPECT_EQ(first, (QList<int>{1, 2}));
  EXPECT_EQ(second, (QList<int>{1}));
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(secondDone, 0);
  EXPECT_FALSE(stream.hasListeners());
}

TEST(EventStreamTest, ListenerMayCancelItselfAndOutliveTheStream) {
  StreamSubscription kept;
  int calls = 0;
  {
    EventStream<int> stream;
    StreamSubscription self;
    // self is captured by reference because it is assigned only once listen returns. The cancel
    // runs while 1 is being delivered, so 2 finds this listener gone.
    self = stream.listen([&](int) {
      ++calls;
      self.cancel();
    });
    kept = stream.listen([](int) {});
    stream.add(1);
    stream.add(2);
  }
  EXPECT_EQ(calls, 1);
  kept.cancel();  // the stream is gone: nothing happens
  EXPECT_FALSE(kept.isActive());
}

TEST(ChannelIpadPlatformTest, EventsAreDoneAtOnceForEveryListener) {
  ChannelIpadPlatform platform;
  int events = 0, done = 0;
  StreamSubscription bridge = platform.events().listen([&](const IpadEvent&) { ++events; }, {}, [&] { ++done; });
  StreamSubscription editor = platform.events().listen([&](const IpadEvent&) { ++events; }, {}, [&] { ++done; });
  EXPECT_EQ(done, 0);  // told later, from the event loop
  test::drainEvents();
  EXPECT_EQ(done, 2);
  EXPECT_EQ(events, 0);
  // Both futures must be finished on return, with no event loop turn in between.
  EXPECT_TRUE(platform.setMenu({MenuKey{"Tệp", "Lưu", EditorCommand::save, "s", true}}).isFinished());
  EXPECT_TRUE(platform.setEditorActive(true).isFinished());
}

TEST(MenuKeyTest, IdMapAndTextForms) {
  struct Case {
    bool cmd, shift, alt;
    const char* id;
  };
  // Modifier letters keep the order c, s, a ahead of the input, so Command and Option on z give
  // caz.
  const Case cases[] = {{true, true, true, "csaz"}, {true, true, false, "csz"}, {false, false, true, "az"},
                        {false, false, false, "z"}, {true, false, true, "caz"}};
  for (const Case& c : cases) EXPECT_EQ(MenuKey({"Chỉnh sửa", "Làm lại", EditorCommand::redo, "z", c.cmd, c.shift, c.alt}).id(), c.id);

  const MenuKey key{"Tệp", "Lưu", EditorCommand::save, "s", true, false, false};
  EXPECT_EQ(key.toString(), "MenuKey(save: cs)");
  const QVariantList maps = menuKeyMaps({key});
  ASSERT_EQ(maps.size(), 1);
  EXPECT_EQ(maps[0].toMap(), (QVariantMap{{"menu", "Tệp"},
                                          {"title", "Lưu"},
                                          {"command", "save"},
                                          {"input", "s"},
                                          {"cmd", true},
                                          {"shift", false},
                                          {"alt", false}}));
}

TEST(PencilHoverTest, TiltFromAltitude) {
  // Tilt is 90 degrees minus the altitude, held to 0..90: pi/4 gives 45, while 2.0 radians, about
  // 114.6 degrees, would give -24.6 and so gives 0. A missing altitude stays missing.
  const std::pair<std::optional<double>, std::optional<double>> cases[] = {
      {std::numbers::pi / 2, 0.0}, {0.0, 90.0}, {-0.5, 90.0}, {std::numbers::pi / 4, 45.0}, {2.0, 0.0}, {std::nullopt, std::nullopt}};
  for (const auto& [altitude, tilt] : cases) {
    const std::optional<double> got = PencilHover{QPointF(), altitude, std::nullopt, false}.tiltDeg();
    ASSERT_EQ(got.has_value(), tilt.has_value());
    if (got) {
      EXPECT_NEAR(*got, *tilt, 1e-12);
    }
  }
}

}  // namespace ipad_platform_test
}  // namespace quorvel
