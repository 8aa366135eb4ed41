#pragma once
// The stages reported while a project opens, in order, with the label the loading card shows.

#include <QString>

namespace quorvel {

enum class OpenStage { read, decode, layers, preview };

class OpenStages {
 public:
  OpenStages() = delete;
  static QString name(OpenStage stage);
  static QString label(OpenStage stage);
  // "OpenStage.read" and so on.
  static QString text(OpenStage stage);
};

}  // namespace quorvel
