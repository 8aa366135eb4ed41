#pragma once

#include <QString>

#include "core/src/io/bytes.h"

namespace quorvel {

// A file brought in from outside, picked in a dialog or dropped on the window: its whole content and its
// name without folders, extension included.
struct PickedFile {
  Bytes bytes;
  QString name;
};

}  // namespace quorvel
