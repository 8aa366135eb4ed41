#pragma once
// The small side-scrolling game of the game preview: a built-in level of characters, one 10 x 14 player,
// run and jump input, coins, deadly water, lava and spikes, a goal, respawns and a win. It advances in
// fixed ticks of 1/60 s with nothing but IEEE double arithmetic, so the same input gives the same game,
// bit for bit, on every build.
//
// Units: level pixels (a tile is 16, x to the right, y down), velocities in pixels per tick, time in ticks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// How fast the player runs and how high it jumps; the preview swaps in a new one when its sliders move.
struct PlatformerTuning {
  int speed = 14;
  int jump = 4;

  // speed / 10 pixels per tick (1.4 by default); a negative speed counts as 0.
  double maxSpeed() const;
  // sqrt((jump x 16 + 4) x 0.7): a jump of about jump x 16 + 4 pixels (6.899275324264136 for jump 4);
  // 0 when the jump is too low to lift off.
  double jumpVelocity() const;
};

struct PlayerBody {
  double x = 0.0;  // top-left corner of the 10 x 14 body
  double y = 0.0;
  double vx = 0.0;
  double vy = 0.0;
  int facing = 1;  // 1 right, -1 left: the last run direction
  bool onGround = false;
  int coyote = 0;      // ticks left in which a jump still lifts off after leaving the ground
  int jumpBuffer = 0;  // ticks left in which a jump press is still honoured
  std::int64_t runTicks = 0;  // ticks spent running on the ground; the walk frame follows it
};

// The pad: the preview sets left and right directly and reports the jump button through
// Platformer::pressJump and releaseJump.
struct PadInput {
  bool left = false;
  bool right = false;
  bool jumpHeld = false;
};

enum class StepEvent { coin, death, win };

// What happened in one tick, each event at most once; they happen in the order of the enum.
class StepEvents {
 public:
  void add(StepEvent event) { bits_ |= bit(event); }
  bool has(StepEvent event) const { return (bits_ & bit(event)) != 0; }
  bool empty() const { return bits_ == 0; }
  // The events in the order they happen.
  std::vector<StepEvent> list() const;
  bool operator==(const StepEvents&) const = default;

 private:
  static unsigned bit(StepEvent event) { return 1u << static_cast<unsigned>(event); }
  unsigned bits_ = 0;
};

class Platformer {
 public:
  static constexpr double kStartX = 35.0;
  static constexpr double kStartY = 96.0;
  static constexpr int kBodyWidth = 10;
  static constexpr int kBodyHeight = 14;
  // Per tick: the pull of gravity, the fall speed it never exceeds, and the extra pull while a jump
  // rises without the button, which makes a longer press jump higher.
  static constexpr double kGravity = 0.35;
  static constexpr double kMaxFallSpeed = 6.0;
  static constexpr double kShortJumpGravity = 0.315;
  // Ticks a press is remembered and a jump is still allowed after walking off an edge.
  static constexpr int kJumpBufferTicks = 6;
  static constexpr int kCoyoteTicks = 6;

  // The built-in level of 11 rows of 40 characters with 9 coins and the goal at its right end.
  Platformer();
  // A level of equally long rows in the built-in level's letters, the start and the goal rules unchanged.
  // ArgumentError "Level has no cells", "Level rows differ in length" or "Level too large" (more than
  // 65536 rows or columns).
  explicit Platformer(std::vector<std::string> rows);

  static const std::vector<std::string>& builtInLevel();

  // The level as built; map() is the live one, where a taken coin has become ".".
  const std::vector<std::string>& rows() const { return rows_; }
  const std::vector<std::string>& map() const { return map_; }
  int width() const { return static_cast<int>(rows_.front().size()); }
  int height() const { return static_cast<int>(rows_.size()); }
  // The character at a grid position: columns outside the level read "G" (walls), rows above or below
  // it "." (open air).
  char cell(int column, int row) const;
  double jumpVelocity() const { return tuning.jumpVelocity(); }

  std::int64_t coins() const { return coins_; }
  std::int64_t totalCoins() const { return totalCoins_; }
  std::int64_t falls() const { return falls_; }
  bool won() const { return won_; }
  std::int64_t ticks() const { return ticks_; }
  std::optional<std::int64_t> winTicks() const { return winTicks_; }

  // Coins back, a fresh player at the start, the pad released, counters and the win cleared; the tuning
  // stays.
  void reset();
  // A new press arms the jump buffer; holding the button does not re-arm it.
  void pressJump();
  void releaseJump() { input.jumpHeld = false; }
  // One tick of 1/60 s: run, gravity, jump, collisions, coins, hazards and the goal. A won game ignores
  // further ticks and returns no events.
  StepEvents step();
  // "12.5 giây · 9/9 xu · 2 lần ngã": the time at the win (or so far), coins and falls.
  std::string winText() const;

  PlatformerTuning tuning;
  PlayerBody player;
  PadInput input;

 private:
  void load();
  void die();
  bool solid(int column, int row) const;
  void moveAcross();
  void moveDown();
  // Takes coins under the body; reports hazards and the goal.
  void touch(StepEvents& events, bool& hazard, bool& goal);

  std::vector<std::string> rows_;
  std::vector<std::string> map_;
  std::int64_t coins_ = 0;
  std::int64_t falls_ = 0;
  std::int64_t totalCoins_ = 0;
  bool won_ = false;
  std::int64_t ticks_ = 0;
  std::optional<std::int64_t> winTicks_;
};

}  // namespace quorvel
