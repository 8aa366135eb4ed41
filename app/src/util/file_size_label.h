#pragma once

#include <QString>

namespace quorvel {

// A byte count as "n B" below 1024, "n KB" (rounded) below 1 MiB and "n.n MB" from 1 MiB on.
QString fileSizeLabel(qint64 bytes);

}  // namespace quorvel
