/*
 * Reads SVG path text in one forward pass and replays it as moves, lines and curves on a
 * QPainterPath. The loop in parse() finds the next command, written or implied; apply() then reads
 * its operands, draws, and moves the current point. The subpath start is remembered for Z and the
 * last control point for smooth curves. Malformed text throws from wherever reading stopped, so
 * the caller gets a whole path or none.
 */
#include "design/src/svg_path.h"

#include <QPointF>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace {

bool isSeparator(QChar c) {
  return c == u' ' || c == u',' || c == u'\n' || c == u'\r' || c == u'\t' || c == u'\f';
}

bool isCommand(QChar c) { return QStringLiteral("MmLlHhVvCcSsQqTtAaZz").contains(c); }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

class PathReader {
 public:
  // SVG fills by the nonzero rule unless told otherwise, while QPainterPath starts with odd-even,
  // which can leave holes where subpaths overlap.
  explicit PathReader(const QString& text) : text_(text) { path_.setFillRule(Qt::WindingFill); }

  QPainterPath parse();

 private:
  [[noreturn]] void fail(const char* message, qsizetype position) const {
    throw QvPathFormatError(message, text_, position);
  }
  bool atEnd() const { return pos_ >= text_.size(); }
  QChar peek() const { return text_.at(pos_); }

  void skipSeparators() {
    while (!atEnd() && isSeparator(peek())) ++pos_;
  }
  double number();
  QPointF point() {
    // Read in two statements because the evaluation order of constructor arguments in parentheses
    // is unspecified, which could swap x and y.
    const double x = number();
    const double y = number();
    return {x, y};
  }
  bool flag();
  void apply(QChar command);
  void arcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, QPointF end);

  const QString& text_;
  qsizetype pos_ = 0;
  QPainterPath path_;
  QPointF current_{0, 0};
  QPointF subpathStart_{0, 0};
  std::optional<QChar> lastCommand_;
  std::optional<QPointF> cubicControl_;
  std::optional<QPointF> quadControl_;
};

QPainterPath PathReader::parse() {
  // Each turn handles one command with one set of operands, so "L 1 1 2 2" takes two turns, the
  // second repeating L.
  for (;;) {
    skipSeparators();
    if (atEnd()) return path_;
    QChar command;
    if (isCommand(peek())) {
      command = peek();
      if (!lastCommand_ && command != u'M' && command != u'm') fail("Path must start with M", pos_);
      ++pos_;
    } else if (!lastCommand_) {
      fail("Path must start with a command", pos_);
    } else if (*lastCommand_ == u'Z' || *lastCommand_ == u'z') {
      // Z takes no operands, so repeating it would consume nothing and the loop would never end.
      fail("Expected a command after Z", pos_);
    } else if (*lastCommand_ == u'M') {
      command = u'L';  // coordinates after a move are implicit lines
    } else if (*lastCommand_ == u'm') {
      command = u'l';
    } else {
      command = *lastCommand_;
    }
    apply(command);
    // Stores the command as applied, not as written: "m 1 1 2 2 3 3" runs m, l and l.
    lastCommand_ = command;
  }
}

// Optional sign, then digits with an optional point and digits, or a point and digits, then an
// optional exponent; the longest such match is read.
double PathReader::number() {
  skipSeparators();
  // Numbers need no separator between them: "10-5" reads as 10 and -5, "1.5.5" as 1.5 and 0.5.
  const qsizetype start = pos_;
  qsizetype i = pos_;
  const auto digitsFrom = [this](qsizetype at) {
    while (at < text_.size() && isDigit(text_.at(at))) ++at;
    return at;
  };
  if (i < text_.size() && (text_.at(i) == u'+' || text_.at(i) == u'-')) ++i;
  const qsizetype intEnd = digitsFrom(i);
  qsizetype end;
  if (intEnd > i) {
    end = intEnd;
    if (end < text_.size() && text_.at(end) == u'.') end = digitsFrom(end + 1);
  } else if (i < text_.size() && text_.at(i) == u'.' && digitsFrom(i + 1) > i + 1) {
    end = digitsFrom(i + 1);
  } else {
    fail("Expected number", start);
  }
  if (end < text_.size() && (text_.at(end) == u'e' || text_.at(end) == u'E')) {
    qsizetype e = end + 1;
    if (e < text_.size() && (text_.at(e) == u'+' || text_.at(e) == u'-')) ++e;
    const qsizetype expEnd = digitsFrom(e);
    if (expEnd > e) end = expEnd;
  }
  // The match is ASCII; from_chars takes no leading '+'.
  std::string ascii = text_.mid(start, end - start).toStdString();
  if (!ascii.empty() && ascii.front() == '+') ascii.erase(0, 1);
  double value = 0;
  // from_chars leaves value untouched when out of range, so without the fallback 1e999 would read
  // as 0.
  if (std::from_chars(ascii.data(), ascii.data() + ascii.size(), value).ec == std::errc::result_out_of_range) {
    // Beyond the range of a double: infinity or zero with the sign, as strtod reads it. Qt's
    // paths ignore non-finite points, so such data draws less but never fails.
    value = std::strtod(ascii.c_str(), nullptr);
  }
  pos_ = end;
  return value;
}

bool PathReader::flag() {
  skipSeparators();
  if (!atEnd() && (peek() == u'0' || peek() == u'1')) {
    // Takes exactly one character, because flags may be run together with what follows: "0150" is
    // the flags 0 and 1, then the number 50.
    return text_.at(pos_++) == u'1';
  }
  fail("Expected arc flag", pos_);
}

void PathReader::apply(QChar command) {
  const bool relative = command.isLower();
  // Fixed before any operand is read, so all points of a relative curve are offset from its start,
  // not from one another.
  const QPointF origin = relative ? current_ : QPointF(0, 0);
  const auto at = [&](QPointF p) { return p + origin; };
  std::optional<QPointF> nextCubic;
  std::optional<QPointF> nextQuad;
  switch (command.toUpper().unicode()) {
    case u'M': {
      current_ = at(point());
      subpathStart_ = current_;
      path_.moveTo(current_);
      break;
    }
    case u'L': {
      current_ = at(point());
      path_.lineTo(current_);
      break;
    }
    case u'H': {
      const double x = number() + origin.x();
      current_ = {x, current_.y()};
      path_.lineTo(current_);
      break;
    }
    case u'V': {
      const double y = number() + origin.y();
      current_ = {current_.x(), y};
      path_.lineTo(current_);
      break;
    }
    case u'C': {
      const QPointF c1 = at(point());
      const QPointF c2 = at(point());
      const QPointF end = at(point());
      path_.cubicTo(c1, c2, end);
      current_ = end;
      nextCubic = c2;
      break;
    }
    case u'S': {
      // Mirrors the previous control point about the current point: current (10, 10) with control
      // (8, 6) gives (12, 14).
      const QPointF c1 = cubicControl_ ? 2 * current_ - *cubicControl_ : current_;
      const QPointF c2 = at(point());
      const QPointF end = at(point());
      path_.cubicTo(c1, c2, end);
      current_ = end;
      nextCubic = c2;
      break;
    }
    case u'Q': {
      const QPointF control = at(point());
      const QPointF end = at(point());
      path_.quadTo(control, end);
      current_ = end;
      nextQuad = control;
      break;
    }
    case u'T': {
      const QPointF control = quadControl_ ? 2 * current_ - *quadControl_ : current_;
      const QPointF end = at(point());
      path_.quadTo(control, end);
      current_ = end;
      nextQuad = control;
      break;
    }
    case u'A': {
      const double rx = number();
      const double ry = number();
      const double rotation = number();
      const bool largeArc = flag();
      const bool sweep = flag();
      const QPointF end = at(point());
      arcTo(rx, ry, rotation, largeArc, sweep, end);
      // arcTo() takes current_ as the start of the arc, so it may move only after the call.
      current_ = end;
      break;
    }
    case u'Z': {
      path_.closeSubpath();
      // A relative command right after Z counts from the start of the closed subpath.
      current_ = subpathStart_;
      break;
    }
  }
  // Replaced after every command, so a control point serves only the next one: an S after an L
  // finds none and uses the current point.
  cubicControl_ = nextCubic;
  quadControl_ = nextQuad;
}

// Endpoint arc to centre form (the SVG implementation notes' conversion), then one cubic curve
// per quarter turn or less.
void PathReader::arcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, QPointF end) {
  const QPointF start = current_;
  if (start == end) return;  // an arc to its own start draws nothing
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry)) {
    path_.lineTo(end);
    return;
  }
  const double phi = rotationDegrees * std::numbers::pi / 180.0;
  const double cosPhi = std::cos(phi);
  const double sinPhi = std::sin(phi);
  // Half the chord, turned next into the ellipse's own axes. With the chord's midpoint as origin,
  // the start is (x1, y1) and the end is (-x1, -y1).
  const double dx = (start.x() - end.x()) / 2.0;
  const double dy = (start.y() - end.y()) / 2.0;
  const double x1 = cosPhi * dx + sinPhi * dy;
  const double y1 = -sinPhi * dx + cosPhi * dy;
  // Radii too small to reach the end point grow just enough.
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // From (0, 0) to (10, 0) with both radii 2, x1 is -5 and lambda 6.25, so the radii grow by 2.5
  // to 5, just half the chord.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double rx2 = rx * rx;
  const double ry2 = ry * ry;
  double numerator = rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1;
  // With grown radii this is zero but for rounding, and a slightly negative value would make the
  // root NaN.
  if (numerator < 0) numerator = 0;
  const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
  double coefficient = denominator > 0 ? std::sqrt(numerator / denominator) : 0;
  // Two centres fit the same end points and radii; the flags choose between them through this
  // sign.
  if (largeArc == sweep) coefficient = -coefficient;
  const double cx1 = coefficient * rx * y1 / ry;
  const double cy1 = -coefficient * ry * x1 / rx;
  const double cx = cosPhi * cx1 - sinPhi * cy1 + (start.x() + end.x()) / 2.0;
  const double cy = sinPhi * cx1 + cosPhi * cy1 + (start.y() + end.y()) / 2.0;

  const auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double ux = (x1 - cx1) / rx;
  const double uy = (y1 - cy1) / ry;
  const double vx = (-x1 - cx1) / rx;
  const double vy = (-y1 - cy1) / ry;
  const double theta1 = angle(1, 0, ux, uy);
  // atan2 gives the turn within half a circle either way; the sweep flag may demand the other way
  // round, so -90 degrees with sweep set becomes 270.
  double delta = angle(ux, uy, vx, vy);
  // Sweep 1 turns with growing angles (clockwise on a y-down screen).
  if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
  if (sweep && delta < 0) delta += 2 * std::numbers::pi;
  // Extreme values can overflow the squares above. This has to be caught before the cast to int
  // below, which is undefined for a non-finite value.
  if (!std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) {
    path_.lineTo(end);
    return;
  }

  // The small subtraction stops rounding from adding a curve: a ratio of 1.0000000001 still gives
  // one segment. The minimum of 1 prevents a division by zero.
  const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
  const double step = delta / segments;
  // Handle length relative to the derivative, about 0.5523 for a quarter turn. It takes the sign
  // of step, so the handles also point the right way on a negative turn.
  const double k = 4.0 / 3.0 * std::tan(step / 4.0);
  const auto onEllipse = [&](double t) {
    const double x = rx * std::cos(t);
    const double y = ry * std::sin(t);
    return QPointF(cosPhi * x - sinPhi * y + cx, sinPhi * x + cosPhi * y + cy);
  };
  const auto derivative = [&](double t) {
    const double x = -rx * std::sin(t);
    const double y = ry * std::cos(t);
    return QPointF(cosPhi * x - sinPhi * y, sinPhi * x + cosPhi * y);
  };
  double t = theta1;
  for (int i = 0; i < segments; ++i) {
    const double t2 = t + step;
    const QPointF p1 = onEllipse(t);
    // The last curve ends on the given point itself, so rounding leaves no gap before the next
    // command; its second handle is still measured from the computed point.
    const QPointF p2 = i + 1 == segments ? end : onEllipse(t2);
    path_.cubicTo(p1 + k * derivative(t), (i + 1 == segments ? onEllipse(t2) : p2) - k * derivative(t2), p2);
    t = t2;
  }
}

}  // namespace

// The reader keeps only a reference to data, which is enough because parsing finishes within this
// expression.
QPainterPath parseSvgPath(const QString& data) { return PathReader(data).parse(); }
