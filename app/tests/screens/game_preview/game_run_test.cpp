// The preview's running game driven by hand-made frame times: whole steps per frame (at most 6, 3 in
// slow motion), the animation of a live 16 x 16 two-frame controller with its shake (200 ms) and notice
// (600 ms), the knight when the document does not fit, the rest on frame 0, and the panel's texts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/screens/game_preview/game_run.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace game_run_test {

constexpr Color kInk = 0xFFE06C75;

// A side x side document of frames frames, a different pixel in each; frame 0 lasts firstMs, the others
// 5 s, and frame 1 carries the events.
std::unique_ptr<EditorController> animation(int side, int frames, std::vector<FrameEvent> events = {},
                                            int firstMs = 100) {
  DocumentOptions options;
  options.frameCount = frames;
  auto document = std::make_shared<PixelDocument>(side, side, options);
  for (int f = 0; f < frames; ++f) {
    document->buffer(f, 0)->set(f, 0, kInk);
    document->frames[std::size_t(f)]->durationMs = f == 0 ? firstMs : 5000;
  }
  if (frames > 1) document->frames[1]->events = std::move(events);
  return std::make_unique<EditorController>(document, 0, QStringLiteral("hero"));
}

GameRun runOn(EditorController* controller) {
  return GameRun([controller] { return controller; });
}

TEST(GameRunTest, AFrameRunsWholeStepsAndNeverMoreThanSixOrThreeSlow) {
  struct Case {
    bool slow;
    std::vector<std::int64_t> frameMicros;  // frame lengths after a first frame at 0
    std::vector<int> steps;
  };
  const Case cases[] = {
      {false, {16'667, 16'667, 16'666}, {1, 1, 1}},
      {false, {250'000, 100'000, 8'000, 9'000}, {6, 6, 0, 1}},
      {false, {-5'000}, {0}},
      {true, {16'667, 16'667, 250'000}, {0, 1, 3}},
  };
  for (const Case& c : cases) {
    GameRun run(nullptr);
    run.slow = c.slow;
    EXPECT_EQ(run.tick(0), 0);  // the ticker's first frame: nothing has elapsed yet
    std::int64_t now = 0;
    std::vector<int> steps;
    for (std::int64_t dt : c.frameMicros) steps.push_back(run.tick(now += dt));
    EXPECT_EQ(steps, c.steps) << "slow " << c.slow;
  }
  GameRun run(nullptr);
  run.tick(0);
  run.tick(250'000);
  EXPECT_EQ(run.game().ticks(), 6);
  EXPECT_EQ(run.nowMs(), 250);
  EXPECT_EQ(run.phase(), 1);
}

TEST(GameRunTest, AnAnimationFrameShakesFor200MsAndShowsItsNoticeFor600Ms) {
  auto controller = animation(16, 2, {{EventKind::shake, "Rung"}});
  GameRun run = runOn(controller.get());
  ASSERT_EQ(run.animation(), controller.get());
  run.press(GamePad::right, true);  // keeps the animation playing in the air and on the ground
  std::optional<std::int64_t> shakeEnd;
  std::optional<std::int64_t> noticeEnd;
  std::int64_t firedAt = -1;
  for (std::int64_t ms = 0; ms <= 1000; ms += 10) {
    run.tick(ms * 1000);
    if (firedAt < 0 && run.animFrame() == 1) {
      firedAt = ms;
      EXPECT_TRUE(run.shaking());
      EXPECT_EQ(run.eventText(), QStringLiteral("≋ Rung"));
    }
    if (firedAt >= 0 && !shakeEnd && !run.shaking()) shakeEnd = ms;
    if (firedAt >= 0 && !noticeEnd && !run.eventText()) noticeEnd = ms;
  }
  EXPECT_EQ(firedAt, 100);  // frame 0 lasts 100 ms
  EXPECT_EQ(shakeEnd, 300);
  EXPECT_EQ(noticeEnd, 700);
  EXPECT_EQ(run.animFrame(), 1);  // frame 1 lasts 5 s
  EXPECT_EQ(run.sprite()->get(1, 0), kInk);
}

TEST(GameRunTest, EventsNameTheirKindAndTheHitboxFollowsTheLastOne) {
  struct Case {
    std::vector<FrameEvent> events;
    QString text;
    bool hitbox;
  };
  const Case cases[] = {
      {{{EventKind::sound, ""}}, QStringLiteral("♪ Âm thanh"), false},
      {{{EventKind::effect, "bụi"}}, QStringLiteral("✦ bụi"), false},
      {{{EventKind::hitboxOn, ""}}, QStringLiteral("▣ Bật hitbox"), true},
      {{{EventKind::hitboxOn, ""}, {EventKind::hitboxOff, "tắt"}}, QStringLiteral("▣ tắt"), false},
  };
  for (const Case& c : cases) {
    auto controller = animation(16, 2, c.events);
    GameRun run = runOn(controller.get());
    run.tick(0);
    run.tick(100'000);  // in the air at the start: the animation plays
    ASSERT_EQ(run.animFrame(), 1);
    EXPECT_EQ(run.eventText(), c.text);
    EXPECT_EQ(run.hitboxOn(), c.hitbox);
    EXPECT_FALSE(run.shaking());
  }
}

TEST(GameRunTest, TheKnightStandsInUnlessTheLiveDocumentIsASixteenSquareAnimation) {
  const PixelBufferPtr knight = GameRun::knight();
  struct Case {
    int side, frames;
    bool animated;
  };
  for (const Case c : {Case{16, 1, false}, Case{32, 4, false}, Case{15, 2, false}, Case{16, 2, true}}) {
    auto controller = animation(c.side, c.frames);
    GameRun run = runOn(controller.get());
    EXPECT_EQ(run.animation() != nullptr, c.animated) << c.side << " " << c.frames;
    EXPECT_EQ(run.sprite()->pixels() == knight->pixels(), !c.animated);
  }
  GameRun none(nullptr);
  EXPECT_EQ(none.sprite()->pixels(), knight->pixels());
}

TEST(GameRunTest, StandingStillRestsOnFrameZeroWhileTheAirKeepsPlaying) {
  auto controller = animation(16, 2, {}, 50);
  GameRun run = runOn(controller.get());
  run.tick(0);
  run.tick(60'000);  // falling from the start: plays
  EXPECT_EQ(run.animFrame(), 1);
  std::int64_t now = 60'000;
  while (!run.game().player.onGround) run.tick(now += 16'667);
  run.tick(now += 16'667);
  EXPECT_EQ(run.animFrame(), 0);

  // Slow motion halves the animation's time as it halves the game's: a 16.7 ms frame plays 8.3 ms
  // (still in the air from the start).
  auto slowController = animation(16, 2, {}, 50);
  GameRun slow = runOn(slowController.get());
  slow.slow = true;
  std::int64_t t = 0;
  slow.tick(t);
  for (int i = 0; i < 5; ++i) slow.tick(t += 16'667);
  EXPECT_EQ(slow.animFrame(), 0);  // 41.7 ms of animation
  slow.tick(t += 16'667);
  slow.tick(t += 16'667);
  EXPECT_EQ(slow.animFrame(), 1);  // 58.3 ms
  EXPECT_FALSE(slow.game().player.onGround);
}

TEST(GameRunTest, ThePanelTextsAndTheTuning) {
  GameRun run(nullptr);
  EXPECT_EQ(run.visibleAreaText(), QStringLiteral("Màn nhìn thấy 253 × 116 px ≈ 15.8 × 7.3 ô"));
  run.setZoom(2);
  EXPECT_EQ(run.visibleAreaText(), QStringLiteral("Màn nhìn thấy 380 × 175 px ≈ 23.8 × 10.9 ô"));
  run.setZoom(4);
  run.setViewPx(600);
  EXPECT_EQ(run.visibleAreaText(), QStringLiteral("Màn nhìn thấy 150 × 87 px ≈ 9.4 × 5.4 ô"));
  EXPECT_EQ(GameRun::speedText(14), QStringLiteral("1.4 px"));
  EXPECT_EQ(GameRun::speedText(25), QStringLiteral("2.5 px"));
  EXPECT_EQ(GameRun::jumpText(4.4), QStringLiteral("4 ô"));
  run.setSpeed(30);
  run.setJump(6);
  EXPECT_EQ(run.game().tuning.speed, 30);
  EXPECT_EQ(run.game().tuning.jump, 6);
  // A restart keeps the tuning and clears the level and the pad.
  run.press(GamePad::left, true);
  run.tick(0);
  run.tick(100'000);
  run.restart();
  EXPECT_EQ(run.game().ticks(), 0);
  EXPECT_FALSE(run.game().input.left);
  EXPECT_EQ(run.game().tuning.speed, 30);
}

}  // namespace game_run_test
}  // namespace quorvel
