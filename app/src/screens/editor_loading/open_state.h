#pragma once
// What the loading screen shows of an open: the stage and progress while it runs, or a failure card's
// title, message and technical detail. Failures are named by the error that ended the open.

#include <exception>
#include <optional>
#include <variant>

#include <QString>

#include "app/src/data/projects/open_stage.h"

namespace quorvel {

struct OpenLoading {
  OpenStage stage = OpenStage::read;
  double progress = 0;  // 0 to 1
  std::optional<int> frame;
  std::optional<int> frames;

  // "khung — / —" without frames; else "khung f / n", f being the frame (1 when absent) held in 1..n.
  QString frameInfo() const;
  // The progress in whole percent, rounded half away from zero; 0 for a value that is not a number.
  int percent() const;
  QString stageLabel() const;

  friend bool operator==(const OpenLoading&, const OpenLoading&) = default;
};

struct OpenFailed {
  QString title;
  QString message;
  QString detail;

  friend bool operator==(const OpenFailed&, const OpenFailed&) = default;
};

using OpenState = std::variant<OpenLoading, OpenFailed>;

class OpenStates {
 public:
  OpenStates() = delete;

  // The design frame's loading card, frozen: decoding, 47 %, frame 11 of 24.
  static OpenLoading demoLoading();
  // The design frame's failure card.
  static OpenFailed demoFailure();
  // The card for an open of the project id that ended in error: not found, corrupt file, or any other
  // error with its text.
  static OpenFailed failureOf(const std::exception_ptr& error, const QString& id);
  // The card for a failure known only by its text.
  static OpenFailed otherFailure(const QString& text);
};

}  // namespace quorvel
