#pragma once
// The notice a refused layer-tree edit shows: the engine's English message mapped to Vietnamese by the
// first key it contains (keys are case-sensitive); a message that matches no key is shown as it is.

#include <QString>

#include <string_view>

namespace quorvel {

QString layerErrorText(std::string_view message);

}  // namespace quorvel
