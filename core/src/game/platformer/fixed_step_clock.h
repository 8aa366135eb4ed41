#pragma once
// Turns a screen's uneven frame times into whole ticks of 1/60 s, carrying the remainder to the next
// frame, so a fixed-step game runs at the same pace at any frame rate.

namespace quorvel {

class FixedStepClock {
 public:
  static constexpr double kTick = 0.016666666666666666;
  // The fastest a game may be run (ticks per real tick).
  static constexpr double kMaxSpeed = 64.0;

  // maxStep: the longest frame counted, in seconds (a stall counts as that much). ArgumentError "Invalid
  // max step" unless within 0..1.
  explicit FixedStepClock(double maxStep = 0.1);

  // The ticks to run for a frame of dt seconds at a speed factor (1, or 0.5 in slow motion): dt is taken
  // within 0..maxStep (negative or NaN as 0), and whatever does not make a whole tick is kept for the
  // next frame. ArgumentError "Invalid speed" unless 0 <= speed <= kMaxSpeed.
  int advance(double dt, double speed);
  void reset() { accumulator_ = 0.0; }

  double maxStep() const { return maxStep_; }
  double accumulator() const { return accumulator_; }

 private:
  double maxStep_;
  double accumulator_ = 0.0;
};

}  // namespace quorvel
