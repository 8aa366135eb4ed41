#pragma once
// Parser of SVG path data into a QPainterPath (every command, relative forms, smooth curves and
// elliptical arcs, which become cubic curves).

#include <QPainterPath>
#include <QString>
#include <cstddef>

#include "core/src/base/errors.h"

// Malformed path data: the message, the text that was read and the index where reading failed.
class QvPathFormatError : public quorvel::FormatError {
 public:
  QvPathFormatError(const std::string& message, const QString& source, qsizetype position)
      : quorvel::FormatError(message, source.toStdString()), position_(position) {}
  qsizetype position() const { return position_; }

 private:
  qsizetype position_;
};

// Builds the path that the data describes; an empty or all-separator text gives an empty path.
// Throws QvPathFormatError and builds nothing on malformed data.
QPainterPath parseSvgPath(const QString& data);
