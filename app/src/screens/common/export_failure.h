#pragma once
// The one wording of a failed export across the screens: "Xuất thất bại: " followed by the reason.

#include <QString>

namespace quorvel {

inline const QString kExportFailurePrefix = QStringLiteral("Xuất thất bại: ");

}  // namespace quorvel
