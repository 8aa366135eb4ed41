#include "core/src/game/platformer/platformer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/src/base/errors.h"
#include "core/src/util/decimal.h"

namespace quorvel {

namespace {

constexpr int kTile = 16;
constexpr double kRunAcceleration = 0.3;
constexpr double kRunFriction = 0.72;  // the share of the speed kept each tick without input
constexpr double kRunningSpeed = 0.2;  // faster than this on the ground counts as running
// A platform holds the feet only when they were on or above its top before the tick.
constexpr double kPlatformTolerance = 0.01;
// Keeps feet that rest exactly on a tile top from reading the tile below as the one they fall into.
constexpr double kFootEpsilon = 0.000001;
// How far below the level a fall counts as a death.
constexpr double kFallMargin = 20.0;

// The grid cell of a pixel position. Positions far outside the level (a wild tuning) saturate instead of
// overflowing the conversion.
int cellOf(double pixels) {
  const double cell = std::floor(pixels / kTile);
  if (!(cell > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (cell >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(cell);
}

bool isSolidLetter(char c) { return c == 'G' || c == 'S' || c == '/' || c == '\\'; }

}  // namespace

double PlatformerTuning::maxSpeed() const { return std::max(speed, 0) / 10.0; }

double PlatformerTuning::jumpVelocity() const {
  const double lift = (static_cast<double>(jump) * 16.0 + 4.0) * 0.7;
  return lift > 0.0 ? std::sqrt(lift) : 0.0;
}

std::vector<StepEvent> StepEvents::list() const {
  std::vector<StepEvent> out;
  for (const StepEvent event : {StepEvent::coin, StepEvent::death, StepEvent::win}) {
    if (has(event)) out.push_back(event);
  }
  return out;
}

const std::vector<std::string>& Platformer::builtInLevel() {
  static const std::vector<std::string> rows = {
      "........................................",
      "........................................",
      "....................C.C.................",
      "...................PPPPP........C.C.C...",
      "..........C.C...................PPPPP...",
      ".........PPPPP..........................",
      "..C.C...............S.S.................",
      ".....................S..........SSS....F",
      "GGGGGGGG..GGGGGGG^^GGGGGGG...GGGGGGGGGGG",
      "GGGGGGGGWWGGGGGGGGGGGGGGGGWWWGGGGGGGGGGG",
      "GGGGGGGGWWGGGGGGGGGGGGGGGGWWWGGGGGGGGGGG",
  };
  return rows;
}

Platformer::Platformer() : Platformer(builtInLevel()) {}

Platformer::Platformer(std::vector<std::string> rows) : rows_(std::move(rows)) {
  if (rows_.empty() || rows_.front().empty()) throw ArgumentError("Level has no cells");
  for (const std::string& row : rows_) {
    if (row.size() != rows_.front().size()) throw ArgumentError("Level rows differ in length");
  }
  // Keeps every cell index, and the pixel positions derived from them, far inside an int.
  if (rows_.size() > 65536 || rows_.front().size() > 65536) throw ArgumentError("Level too large");
  reset();
}

void Platformer::load() {
  map_ = rows_;
  totalCoins_ = 0;
  for (const std::string& row : rows_) totalCoins_ += std::count(row.begin(), row.end(), 'C');
}

void Platformer::reset() {
  load();
  player = PlayerBody{};
  player.x = kStartX;
  player.y = kStartY;
  input = PadInput{};
  coins_ = 0;
  falls_ = 0;
  ticks_ = 0;
  won_ = false;
  winTicks_.reset();
}

char Platformer::cell(int column, int row) const {
  if (column < 0 || column >= width()) return 'G';
  if (row < 0 || row >= height()) return '.';
  return map_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

bool Platformer::solid(int column, int row) const { return isSolidLetter(cell(column, row)); }

void Platformer::pressJump() {
  if (!input.jumpHeld) player.jumpBuffer = kJumpBufferTicks;
  input.jumpHeld = true;
}

void Platformer::die() {
  player.x = kStartX;
  player.y = kStartY;
  player.vx = 0.0;
  player.vy = 0.0;
  ++falls_;
}

// Moves by vx and stops flush against a solid column; the rows are those the body spans before it moves
// down.
void Platformer::moveAcross() {
  PlayerBody& p = player;
  p.x = p.x + p.vx;
  const int top = cellOf(p.y);
  const int bottom = cellOf(p.y + (kBodyHeight - 1));
  if (p.vx > 0.0) {
    const int column = cellOf(p.x + (kBodyWidth - 1));
    for (int row = top; row <= bottom; ++row) {
      if (solid(column, row)) {
        p.x = 16.0 * column - kBodyWidth;
        p.vx = 0.0;
        break;
      }
    }
  } else if (p.vx < 0.0) {
    const int column = cellOf(p.x);
    for (int row = top; row <= bottom; ++row) {
      if (solid(column, row)) {
        p.x = 16.0 * (static_cast<double>(column) + 1.0);
        p.vx = 0.0;
        break;
      }
    }
  }
}

// Falls onto solid blocks, and onto platforms only from above; rises until a solid block's underside.
void Platformer::moveDown() {
  PlayerBody& p = player;
  const double next = p.y + p.vy;
  p.onGround = false;
  const int left = cellOf(p.x);
  const int right = cellOf(p.x + (kBodyWidth - 1));
  if (p.vy > 0.0) {
    const int row = cellOf(p.y + p.vy + kBodyHeight - kFootEpsilon);
    const double rowTop = 16.0 * row;
    for (int column = left; column <= right; ++column) {
      const char c = cell(column, row);
      if (isSolidLetter(c) || (c == 'P' && p.y + kBodyHeight <= rowTop + kPlatformTolerance)) {
        p.y = rowTop - kBodyHeight;
        p.vy = 0.0;
        p.onGround = true;
        return;
      }
    }
  } else if (p.vy < 0.0) {
    const int row = cellOf(p.y + p.vy);
    for (int column = left; column <= right; ++column) {
      if (solid(column, row)) {
        p.y = 16.0 * (static_cast<double>(row) + 1.0);
        p.vy = 0.0;
        return;
      }
    }
  }
  p.y = next;
}

void Platformer::touch(StepEvents& events, bool& hazard, bool& goal) {
  const PlayerBody& p = player;
  const int top = cellOf(p.y + 1.0);
  const int bottom = cellOf(p.y + (kBodyHeight - 1));
  const int left = cellOf(p.x + 1.0);
  const int right = cellOf(p.x + (kBodyWidth - 2));
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      switch (cell(column, row)) {
        case 'C':
          map_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = '.';
          ++coins_;
          events.add(StepEvent::coin);
          break;
        case 'W':
        case 'V':
          hazard = true;
          break;
        case '^':
          // Spikes hurt only once the feet are below their middle.
          if (16.0 * row + 8.0 < p.y + kBodyHeight) hazard = true;
          break;
        case 'F':
          goal = true;
          break;
        default:
          break;
      }
    }
  }
}

StepEvents Platformer::step() {
  StepEvents events;
  if (won_) return events;
  ++ticks_;
  PlayerBody& p = player;

  const int r = input.right ? 1 : 0;
  const int l = input.left ? 1 : 0;
  if (r == l) {
    p.vx = p.vx * kRunFriction;
  } else {
    p.vx = p.vx + (r - l) * kRunAcceleration;
    p.facing = r - l;
  }
  const double maxSpeed = tuning.maxSpeed();
  p.vx = std::min(std::max(p.vx, -maxSpeed), maxSpeed);

  const bool rising = p.vy < 0.0;
  p.vy = p.vy + kGravity;
  if (!input.jumpHeld && rising) p.vy = p.vy + kShortJumpGravity;
  p.vy = std::min(p.vy, kMaxFallSpeed);

  // Counters stop at 0: a negative count of ticks left means nothing more.
  p.coyote = p.onGround ? kCoyoteTicks : std::max(p.coyote - 1, 0);
  if (p.jumpBuffer > 0 && p.coyote > 0) {
    p.vy = -jumpVelocity();
    p.coyote = 0;
    p.onGround = false;
    p.jumpBuffer = 0;
  }
  p.jumpBuffer = std::max(p.jumpBuffer - 1, 0);

  moveAcross();
  moveDown();
  if (std::abs(p.vx) > kRunningSpeed && p.onGround) ++p.runTicks;

  bool hazard = false;
  bool goal = false;
  touch(events, hazard, goal);
  if (p.x + kBodyWidth >= 16.0 * (width() - 1)) goal = true;

  const bool died = hazard || p.y > 16.0 * height() + kFallMargin;
  if (died) {
    die();
    events.add(StepEvent::death);
  }
  // A tick that kills the player never wins, even where it also reached the goal.
  if (goal && !died) {
    won_ = true;
    winTicks_ = ticks_;
    events.add(StepEvent::win);
  }
  return events;
}

std::string Platformer::winText() const {
  const std::int64_t time = winTicks_.value_or(ticks_);
  return fixedDecimal(static_cast<double>(time) / 60.0, 1) + " giây · " + std::to_string(coins_) + "/" +
         std::to_string(totalCoins_) + " xu · " + std::to_string(falls_) + " lần ngã";
}

}  // namespace quorvel
