// The platformer simulation: start, landing, running, jump heights, the jump buffer and coyote time, walls
// and platforms, hazards, the goal, the win text, and one scripted game whose whole trace hashes to a
// known value on every build.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/src/game/platformer/platformer.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace platformer_test {

// Runs ticks until the player stands, at most `limit`; the tick count when it did.
std::int64_t settle(Platformer& game, int limit = 200) {
  for (int i = 0; i < limit; ++i) {
    game.step();
    if (game.player.onGround) return game.ticks();
  }
  return -1;
}

// The highest the feet rise above `groundY` while the game runs for `ticks` more ticks.
double rise(Platformer& game, double groundY, int ticks) {
  double top = game.player.y;
  for (int i = 0; i < ticks; ++i) {
    game.step();
    top = std::min(top, game.player.y);
  }
  return groundY - top;
}

TEST(Platformer, StartsAboveTheGroundOnTheFirstCoin) {
  Platformer game;
  EXPECT_EQ(game.width(), 40);
  EXPECT_EQ(game.height(), 11);
  EXPECT_EQ(game.totalCoins(), 9);
  EXPECT_EQ(game.player.x, 35.0);
  EXPECT_EQ(game.player.y, 96.0);
  EXPECT_EQ(game.player.facing, 1);
  EXPECT_DOUBLE_EQ(game.tuning.maxSpeed(), 1.4);
  EXPECT_EQ(game.jumpVelocity(), 6.899275324264136);
  EXPECT_EQ(game.cell(-1, 0), 'G');
  EXPECT_EQ(game.cell(40, 5), 'G');
  EXPECT_EQ(game.cell(3, -1), '.');
  EXPECT_EQ(game.cell(3, 11), '.');

  // The body starts over the coin at row 6, column 2.
  const StepEvents first = game.step();
  EXPECT_EQ(first.list(), std::vector<StepEvent>{StepEvent::coin});
  EXPECT_EQ(game.coins(), 1);
  EXPECT_EQ(game.map()[6][2], '.');
  EXPECT_EQ(game.rows()[6][2], 'C');
}

TEST(Platformer, LandsOnTickTenAndRunsAtMostMaxSpeed) {
  Platformer game;
  for (int tick = 1; tick <= 9; ++tick) {
    game.step();
    EXPECT_FALSE(game.player.onGround) << tick;
  }
  game.step();
  EXPECT_TRUE(game.player.onGround);
  EXPECT_EQ(game.player.y, 114.0);
  EXPECT_EQ(game.player.vy, 0.0);

  game.input.right = true;
  const double expected[] = {0.3, 0.6, 0.9, 1.2, 1.4, 1.4, 1.4};
  for (const double vx : expected) {
    game.step();
    EXPECT_NEAR(game.player.vx, vx, 1e-12);
    EXPECT_TRUE(game.player.onGround);
  }
  EXPECT_EQ(game.player.vx, 1.4);
  EXPECT_EQ(game.player.runTicks, 7);

  // Released, the speed decays by 0.72 a tick and the facing stays.
  game.input.right = false;
  game.step();
  EXPECT_DOUBLE_EQ(game.player.vx, 1.4 * 0.72);
  EXPECT_EQ(game.player.facing, 1);
  game.input.left = true;
  game.step();
  EXPECT_EQ(game.player.facing, -1);
}

TEST(Platformer, HoldingJumpRisesFartherThanATap) {
  Platformer held;
  ASSERT_EQ(settle(held), 10);
  held.pressJump();
  held.step();
  EXPECT_EQ(held.player.vy, -6.899275324264136);
  EXPECT_FALSE(held.player.onGround);
  const double high = 114.0 - held.player.y + rise(held, held.player.y, 60);

  Platformer tapped;
  settle(tapped);
  tapped.pressJump();
  tapped.step();
  tapped.releaseJump();
  const double low = 114.0 - tapped.player.y + rise(tapped, tapped.player.y, 60);

  EXPECT_NEAR(high, 71.0, 1.0);  // about jump x 16 + 4 pixels
  EXPECT_NEAR(low, 39.0, 1.0);
  // Both come down where they left.
  EXPECT_TRUE(held.player.onGround);
  EXPECT_EQ(held.player.y, 114.0);
}

TEST(Platformer, JumpBufferRemembersAPressForSixTicks) {
  // The body lands on tick 10 and may jump again from tick 11: a press made just before tick 6 is still
  // armed then (ticks 6..11), one made before tick 5 is not.
  struct Case {
    int pressBeforeTick;
    bool jumps;
  };
  for (const Case c : {Case{6, true}, Case{5, false}}) {
    SCOPED_TRACE(c.pressBeforeTick);
    Platformer game;
    for (int tick = 1; tick < c.pressBeforeTick; ++tick) game.step();
    game.pressJump();
    for (int tick = c.pressBeforeTick; tick <= 10; ++tick) game.step();
    ASSERT_TRUE(game.player.onGround);
    game.step();
    EXPECT_EQ(game.player.vy < 0.0, c.jumps);
  }

  // Holding the button does not re-arm the buffer; a new press does.
  Platformer game;
  game.pressJump();
  for (int tick = 1; tick <= 10; ++tick) game.step();
  game.pressJump();
  EXPECT_EQ(game.player.jumpBuffer, 0);
  game.releaseJump();
  game.pressJump();
  EXPECT_EQ(game.player.jumpBuffer, 6);
}

TEST(Platformer, CoyoteTimeAllowsAJumpForSixTicksAfterAnEdge) {
  // Run off the ledge before the water at columns 8 and 9, then press jump k ticks after the last tick on
  // the ground.
  for (const int k : {2, 6, 7}) {
    SCOPED_TRACE(k);
    Platformer game;
    settle(game);
    game.input.right = true;
    std::int64_t lastOnGround = 0;
    for (int i = 0; i < 200 && lastOnGround == 0; ++i) {
      game.step();
      if (game.player.onGround) continue;
      lastOnGround = game.ticks() - 1;
    }
    ASSERT_GT(lastOnGround, 0);
    while (game.ticks() < lastOnGround + k - 1) game.step();
    game.pressJump();
    game.step();
    EXPECT_EQ(game.player.vy < 0.0, k <= 6);
  }
}

TEST(Platformer, SolidLettersStopTheBodyFlushAndOthersLetItPass) {
  struct Case {
    char letter;
    bool blocks;
  };
  const Case cases[] = {{'G', true}, {'S', true},  {'/', true},  {'\\', true}, {'P', false},
                        {'L', false}, {'D', false}, {'.', false}, {'C', false}};
  for (const Case c : cases) {
    SCOPED_TRACE(std::string(1, c.letter));
    for (const int direction : {1, -1}) {
      std::string wall(40, '.');
      wall[20] = c.letter;
      Platformer game({std::string(40, '.'), wall, std::string(40, 'G')});
      game.player.y = 18.0;  // standing on the ground row, its body in the wall's row
      game.player.onGround = true;
      game.player.x = direction > 0 ? 300.0 : 340.0;
      game.input.right = direction > 0;
      game.input.left = direction < 0;
      // A wall stops the body flush against it; pushing on, the body gains less than a pixel before the
      // wall's column reaches its right edge again.
      const double flush = direction > 0 ? 16.0 * 20 - 10 : 16.0 * 21;
      bool stopped = false;
      bool inside = false;
      for (int i = 0; i < 30; ++i) {
        game.step();
        stopped = stopped || (game.player.x == flush && game.player.vx == 0.0);
        inside = inside || (direction > 0 ? game.player.x >= flush + 1.0 : game.player.x < flush);
      }
      EXPECT_EQ(stopped, c.blocks);
      EXPECT_EQ(inside, !c.blocks);
      if (!c.blocks) {
        // 0.3, 0.6, 0.9, 1.2, then 1.4 a tick: 39.4 pixels in 30 ticks.
        EXPECT_NEAR(game.player.x, direction > 0 ? 339.4 : 300.6, 1e-9);
      }
    }
  }
}

TEST(Platformer, PlatformsCarryTheBodyOnlyFromAbove) {
  // Platform row 5, columns 9 to 13: jump through it from the ground and land on its top.
  Platformer game;
  settle(game);
  game.player.x = 170.0;
  game.pressJump();
  bool passed = false;
  for (int i = 0; i < 120; ++i) {
    game.step();
    passed = passed || game.player.y < 80.0 - 14.0;
  }
  EXPECT_TRUE(passed);
  EXPECT_TRUE(game.player.onGround);
  EXPECT_EQ(game.player.y, 80.0 - 14.0);

  // A rising body under a solid block stops at its underside.
  Platformer roof({std::string(8, '.'), "..GG....", std::string(8, '.'), std::string(8, '.'), std::string(8, 'G')});
  roof.player.x = 36.0;
  roof.player.y = 64.0 - 14.0;
  roof.player.onGround = true;
  roof.pressJump();
  roof.step();
  roof.step();
  roof.step();
  EXPECT_EQ(roof.player.y, 32.0);
  EXPECT_EQ(roof.player.vy, 0.0);
}

TEST(Platformer, HazardsAndFallsRespawnTheBody) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    double x;
    double y;
    bool dies;
  };
  const std::string air(40, '.');
  const std::string ground(40, 'G');
  auto lane = [&](char hazard) {
    std::string row = ground;
    row[10] = hazard;
    return row;
  };
  // The body stands with its feet at y 32 over column 10 of a ground row and sinks into what is there.
  const Case cases[] = {
      {"water", {air, air, lane('W'), ground}, 162.0, 18.0, true},
      {"lava", {air, air, lane('V'), ground}, 162.0, 18.0, true},
      {"spikes", {air, air, lane('^'), ground}, 162.0, 18.0, true},
      {"solid ground", {air, air, lane('G'), ground}, 162.0, 18.0, false},
      {"fall", {air, air, air, air}, 100.0, 60.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Platformer game(c.rows);
    game.player.x = c.x;
    game.player.y = c.y;
    StepEvents events;
    for (int i = 0; i < 40 && !events.has(StepEvent::death); ++i) events = game.step();
    EXPECT_EQ(events.has(StepEvent::death), c.dies);
    EXPECT_EQ(game.falls(), c.dies ? 1 : 0);
    if (c.dies) {
      EXPECT_EQ(game.player.y, 96.0);
      EXPECT_EQ(game.player.vx, 0.0);
      EXPECT_EQ(game.player.vy, 0.0);
    }
  }
}

TEST(Platformer, SpikesHurtFromHalfTheirHeightDown) {
  const std::string air(40, '.');
  std::string spikes(40, 'G');
  spikes[10] = '^';
  for (const double feet : {40.0, 41.0}) {
    // Feet at 40 are exactly at the spikes' middle (row 2 starts at 32): not yet below it.
    Platformer game({air, air, spikes, std::string(40, 'G')});
    game.player.x = 162.0;
    game.player.y = feet - 14.0;
    game.player.vy = -0.35;  // gravity brings it to a stop for one tick
    game.input.jumpHeld = true;
    const StepEvents events = game.step();
    EXPECT_EQ(events.has(StepEvent::death), feet > 40.0) << feet;
  }
}

TEST(Platformer, ReachingTheLastColumnOrTheFlagWinsAndStopsTheGame) {
  Platformer game;
  game.player.x = 613.8;  // 0.2 pixels short of the last column, then 0.3 to the right
  game.player.y = 114.0;
  game.player.onGround = true;
  game.input.right = true;
  StepEvents events = game.step();
  EXPECT_EQ(events.list(), std::vector<StepEvent>{StepEvent::win});
  EXPECT_TRUE(game.won());
  EXPECT_EQ(game.winTicks(), 1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(game.step().empty());
  EXPECT_EQ(game.ticks(), 1);
  EXPECT_EQ(game.winText(), "0.0 giây · 0/9 xu · 0 lần ngã");

  // The flag wins wherever it stands.
  const std::string air(12, '.');
  Platformer flag({air, "....F.......", std::string(12, 'G')});
  flag.player.x = 60.0;
  flag.player.y = 18.0;
  EXPECT_TRUE(flag.step().has(StepEvent::win));
}

TEST(Platformer, ATickThatTouchesAHazardAndTheGoalOnlyKills) {
  const std::string air(12, '.');
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    double x;
    double y;
  };
  const Case cases[] = {
      {"flag beside water", {air, "....FW......", std::string(12, 'G')}, 75.0, 18.0},
      {"last column while falling out", {air, air, air}, 170.0, 90.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Platformer game(c.rows);
    game.player.x = c.x;
    game.player.y = c.y;
    const StepEvents events = game.step();
    EXPECT_EQ(events.list(), std::vector<StepEvent>{StepEvent::death});
    EXPECT_FALSE(game.won());
  }
}

TEST(Platformer, ResetBringsTheCoinsBackAndKeepsTheTuning) {
  Platformer game;
  game.tuning = PlatformerTuning{20, 2};
  game.input.right = true;
  for (int i = 0; i < 300; ++i) game.step();
  ASSERT_GT(game.coins(), 0);
  game.reset();
  EXPECT_EQ(game.map(), game.rows());
  EXPECT_EQ(game.coins(), 0);
  EXPECT_EQ(game.falls(), 0);
  EXPECT_EQ(game.ticks(), 0);
  EXPECT_FALSE(game.input.right);
  EXPECT_EQ(game.player.x, 35.0);
  EXPECT_EQ(game.player.runTicks, 0);
  EXPECT_EQ(game.tuning.speed, 20);
  EXPECT_EQ(game.tuning.jump, 2);
  EXPECT_DOUBLE_EQ(game.tuning.maxSpeed(), 2.0);
  EXPECT_EQ(game.winText(), "0.0 giây · 0/9 xu · 0 lần ngã");
}

TEST(Platformer, WinTextRoundsTheSecondsHalfAwayFromZero) {
  Platformer game;
  game.input.left = true;  // stays near the start: no win
  for (int i = 0; i < 753; ++i) game.step();  // 12.55 s
  EXPECT_EQ(game.winText(), "12.6 giây · 1/9 xu · 0 lần ngã");
}

TEST(Platformer, RefusesMalformedLevelsAndSurvivesWildTunings) {
  EXPECT_THROW(Platformer(std::vector<std::string>{}), ArgumentError);
  EXPECT_THROW(Platformer(std::vector<std::string>{""}), ArgumentError);
  EXPECT_THROW(Platformer(std::vector<std::string>({"...", ".."})), ArgumentError);
  for (const PlatformerTuning tuning : {PlatformerTuning{-5, -5}, PlatformerTuning{INT32_MAX, INT32_MAX}}) {
    Platformer game;
    game.tuning = tuning;
    game.input.right = true;
    game.pressJump();
    for (int i = 0; i < 200; ++i) game.step();
    EXPECT_TRUE(std::isfinite(game.player.x) && std::isfinite(game.player.y));
  }
}

// One FNV-1a hash over the whole trace of a scripted game: every tick's input, events and player state,
// bit for bit.
class TraceHash {
 public:
  void add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ = (hash_ ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
    }
  }
  void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

TEST(Platformer, AScriptedGameHashesTheSameOnEveryBuild) {
  Platformer game;
  TraceHash hash;
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 16;
  };
  int hold = 0;
  int wins = 0;
  int deaths = 0;
  int coins = 0;
  for (int tick = 0; tick < 6000; ++tick) {
    // A player who runs right and jumps at gaps and walls, with random pauses, turns and jumps of random
    // length; a new random choice every 5 to 40 ticks.
    const PlayerBody& body = game.player;
    if (hold-- <= 0) {
      const std::uint32_t r = next();
      game.input.right = r % 10 < 8;
      game.input.left = r % 10 == 8;
      if ((r >> 4) % 4 == 0) {
        game.pressJump();
      } else {
        game.releaseJump();
      }
      hold = 5 + static_cast<int>((r >> 8) % 36);
    }
    const int ahead = static_cast<int>(std::floor((body.x + 40.0) / 16.0));
    const int feet = static_cast<int>(std::floor((body.y + 14.0) / 16.0));
    const auto solid = [&game](char c) { return c == 'G' || c == 'S'; };
    if (game.input.right && body.onGround && (!solid(game.cell(ahead, feet)) || solid(game.cell(ahead, feet - 1)))) {
      game.releaseJump();
      game.pressJump();
      hold = std::max(hold, 12);
    }
    if (tick == 3000) game.tuning = PlatformerTuning{18, 5};
    const StepEvents events = game.step();
    coins += events.has(StepEvent::coin) ? 1 : 0;
    deaths += events.has(StepEvent::death) ? 1 : 0;
    hash.add(static_cast<std::uint64_t>((events.has(StepEvent::coin) ? 1 : 0) | (events.has(StepEvent::death) ? 2 : 0) |
                                        (events.has(StepEvent::win) ? 4 : 0)));
    const PlayerBody& p = game.player;
    hash.add(p.x);
    hash.add(p.y);
    hash.add(p.vx);
    hash.add(p.vy);
    hash.add(static_cast<std::uint64_t>(static_cast<std::int64_t>(p.facing)));
    hash.add(static_cast<std::uint64_t>(p.onGround));
    hash.add(static_cast<std::uint64_t>(p.coyote));
    hash.add(static_cast<std::uint64_t>(p.jumpBuffer));
    hash.add(static_cast<std::uint64_t>(p.runTicks));
    if (events.has(StepEvent::win)) {
      ++wins;
      hash.add(static_cast<std::uint64_t>(*game.winTicks()));
      game.reset();
    }
  }
  // The game went through everything it can: coins, deaths and wins.
  EXPECT_EQ(coins, 23);
  EXPECT_EQ(deaths, 28);
  EXPECT_EQ(wins, 3);
  EXPECT_GT(coins, 0);
  EXPECT_GT(deaths, 0);
  EXPECT_GT(wins, 0);
  EXPECT_EQ(hash.value(), 0x678D119E5786BC58ull) << std::hex << hash.value() << std::dec << " coins " << coins << " deaths "
                                  << deaths << " wins " << wins;
}

}  // namespace platformer_test
}  // namespace quorvel
