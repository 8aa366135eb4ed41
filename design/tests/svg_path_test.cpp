#include <gtest/gtest.h>

#include <QPainterPath>
#include <vector>

#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/svg_path.h"

namespace svg_path_test {

struct Element {
  QPainterPath::ElementType type;
  double x, y;
};

std::vector<Element> elementsOf(const QPainterPath& path) {
  std::vector<Element> out;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    out.push_back({e.type, e.x, e.y});
  }
  return out;
}

constexpr auto Move = QPainterPath::MoveToElement;
constexpr auto Line = QPainterPath::LineToElement;
constexpr auto Curve = QPainterPath::CurveToElement;
constexpr auto Data = QPainterPath::CurveToDataElement;

void expectElements(const QString& data, const std::vector<Element>& expected) {
  SCOPED_TRACE(data.toStdString());
  const std::vector<Element> actual = elementsOf(parseSvgPath(data));
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].type, expected[i].type) << "element " << i;
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "element " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "element " << i;
  }
}

TEST(SvgPath, CommandsAndRelativeForms) {
  expectElements("M0 0 5 5", {{Move, 0, 0}, {Line, 5, 5}});
  expectElements("m1 1 2 2", {{Move, 1, 1}, {Line, 3, 3}});
  expectElements("M6 10h.01", {{Move, 6, 10}, {Line, 6.01, 10}});
  expectElements("M1 1H4V6h-1v-2L0 0l1,1", {{Move, 1, 1}, {Line, 4, 1}, {Line, 4, 6}, {Line, 3, 6}, {Line, 3, 4},
                                            {Line, 0, 0}, {Line, 1, 1}});
  // Cubic, then S whose first control reflects (2,2) through (3,3).
  expectElements("M0 0C1 1 2 2 3 3S5 5 6 6", {{Move, 0, 0}, {Curve, 1, 1}, {Data, 2, 2}, {Data, 3, 3},
                                               {Curve, 4, 4}, {Data, 5, 5}, {Data, 6, 6}});
  // Relative cubic and smooth cubic with repeats.
  expectElements("M1 1c1 0 2 0 2 1s1 1 1 0", {{Move, 1, 1}, {Curve, 2, 1}, {Data, 3, 1}, {Data, 3, 2},
                                               {Curve, 3, 3}, {Data, 4, 3}, {Data, 4, 2}});
  // S with no cubic before it takes the current point as its first control.
  expectElements("M1 1S2 2 3 1", {{Move, 1, 1}, {Curve, 1, 1}, {Data, 2, 2}, {Data, 3, 1}});
  // Numbers: "6.6.9" is 6.6 and .9; "-4.8-2" is -4.8 and -2; signs and exponents.
  expectElements("M6.6.9-4.8-2", {{Move, 6.6, 0.9}, {Line, -4.8, -2}});
  expectElements("M1e2-1E-1+3+.5", {{Move, 100, -0.1}, {Line, 3, 0.5}});
}

TEST(SvgPath, QuadraticsAndTheirReflection) {
  // Qt stores quadratics as cubics: control c gives cubic controls p0 + 2/3 (c - p0), e + 2/3 (c - e).
  const QPainterPath path = parseSvgPath("M0 0Q1 1 2 0T4 0");
  ASSERT_EQ(path.elementCount(), 7);
  const auto quadControl = [&](int curveIndex) {
    const QPointF p0 = path.elementAt(curveIndex - 1);
    const QPointF c1 = path.elementAt(curveIndex);
    return p0 + 1.5 * (c1 - p0);
  };
  EXPECT_NEAR(quadControl(1).x(), 1, 1e-9);
  EXPECT_NEAR(quadControl(1).y(), 1, 1e-9);
  // The T curve's control is (3,-1), the reflection of (1,1) through (2,0).
  EXPECT_NEAR(quadControl(4).x(), 3, 1e-9);
  EXPECT_NEAR(quadControl(4).y(), -1, 1e-9);
  EXPECT_EQ(path.currentPosition(), QPointF(4, 0));

  // A line between two curves forgets the remembered controls.
  const QPainterPath forgot = parseSvgPath("M0 0Q1 1 2 0L3 0T5 0");
  const QPointF p0 = forgot.elementAt(4);
  const QPointF c1 = forgot.elementAt(5);
  EXPECT_EQ(p0 + 1.5 * (c1 - p0), QPointF(3, 0));
}

TEST(SvgPath, CloseReturnsToSubpathStart) {
  const QPainterPath path = parseSvgPath("M2 2h3v3zl1 0");
  EXPECT_EQ(path.currentPosition(), QPointF(3, 2));  // relative to (2,2), where z left the pen
  // A new subpath may follow Z.
  EXPECT_NO_THROW(parseSvgPath("M0 0 Z M1 1"));
  EXPECT_TRUE(parseSvgPath("").isEmpty());
  EXPECT_TRUE(parseSvgPath(" ,\n\t\r\f").isEmpty());
}

TEST(SvgPath, ArcsHonourFlagsRadiiAndRotation) {
  struct Case {
    const char* data;
    QPointF midpoint;  // the point halfway along the arc
    QPointF end;
  };
  const double r = std::sqrt(50.0);
  const Case cases[] = {
      // Radii too small to span the chord grow to a half circle around (5,5); sweep 1 turns
      // clockwise on screen, through the upper right.
      {"M0 0a5 5 0 0110 10", {5 + r * std::cos(-M_PI / 4), 5 + r * std::sin(-M_PI / 4)}, {10, 10}},
      {"M0 0A5 5 0 0 0 10 10", {5 - r * std::cos(-M_PI / 4), 5 - r * std::sin(-M_PI / 4)}, {10, 10}},
      // A 10 × 5 ellipse turned by 90° spans the 20-unit chord with its long axis: 5 wide.
      {"M0 0A10 5 90 0 1 0 20", {5, 10}, {0, 20}},
      // Unturned, it must grow to 20 × 10 to reach: 20 wide.
      {"M0 0A10 5 0 0 1 0 20", {20, 10}, {0, 20}},
      // Large and small arcs of a radius-10 circle over a 10-unit chord.
      {"M0 0A10 10 0 0 1 10 0", {5, -(10 - std::sqrt(75.0))}, {10, 0}},
      {"M0 0A10 10 0 1 1 10 0", {5, -(10 + std::sqrt(75.0))}, {10, 0}},
      // A zero radius draws a straight line.
      {"M0 0A0 5 0 0 1 10 0", {5, 0}, {10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    const QPainterPath path = parseSvgPath(QString::fromLatin1(c.data));
    EXPECT_NEAR(path.currentPosition().x(), c.end.x(), 1e-9);
    EXPECT_NEAR(path.currentPosition().y(), c.end.y(), 1e-9);
    // Midpoint by arc length; cubic arcs are accurate to well under a hundredth of the radius.
    const QPointF mid = path.pointAtPercent(0.5);
    EXPECT_NEAR(mid.x(), c.midpoint.x(), 0.05);
    EXPECT_NEAR(mid.y(), c.midpoint.y(), 0.05);
  }
  // An arc to its own start draws nothing more.
  EXPECT_EQ(parseSvgPath("M3 3A5 5 0 0 1 3 3").elementCount(), 1);
}

TEST(SvgPath, MalformedDataFailsWithMessageAndPosition) {
  struct Case {
    const char* data;
    const char* message;
    qsizetype position;
  };
  const Case cases[] = {
      {"L1 2", "Path must start with M", 0},
      {"z", "Path must start with M", 0},
      {"12 3", "Path must start with a command", 0},
      {"  x", "Path must start with a command", 2},
      {"M0 0Z 1 1", "Expected a command after Z", 6},
      {"M1 2L", "Expected number", 5},
      {"M1", "Expected number", 2},
      {"M1 2 3", "Expected number", 6},
      {"M1e 2", "Expected number", 2},
      {"M0 0 .", "Expected number", 5},
      {"M0 0L1 x", "Expected number", 7},
      {"M0 0A5 5 0 2 0 10 10", "Expected arc flag", 11},
      {"M0 0a5 5 0 0", "Expected arc flag", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    try {
      parseSvgPath(QString::fromLatin1(c.data));
      ADD_FAILURE() << "parsed";
    } catch (const QvPathFormatError& error) {
      EXPECT_STREQ(error.what(), c.message);
      EXPECT_EQ(error.source(), c.data);
      EXPECT_EQ(error.position(), c.position);
    }
  }
  // Flags need no separator after them: flags 0 and 1, then the point (10, 10).
  EXPECT_EQ(parseSvgPath("M0 0a5 5 0 0110 10").currentPosition(), QPointF(10, 10));
}

TEST(SvgPath, EveryIconOfTheSetParses) {
  const std::vector<QvIconDataPtr> icons = QvIcons::all();
  EXPECT_EQ(icons.size(), 81u);
  for (const QvIconDataPtr& icon : icons) {
    SCOPED_TRACE(icon->toString().toStdString());
    ASSERT_FALSE(icon->shapes().empty());
    for (const QvIconShape& shape : icon->shapes()) {
      QPainterPath outline;
      ASSERT_NO_THROW(outline = QvIconPainter::pathFor(shape));
      EXPECT_FALSE(outline.isEmpty());
      // Everything stays on the 24-unit grid.
      const QRectF bounds = outline.boundingRect();
      EXPECT_GE(bounds.left(), 0);
      EXPECT_GE(bounds.top(), 0);
      EXPECT_LE(bounds.right(), 24);
      EXPECT_LE(bounds.bottom(), 24);
    }
  }
}

TEST(SvgPath, PathTextIsParsedOncePerDistinctText) {
  const QvIconShape shape = qvPath("M1 1L2 19.123");
  const qsizetype before = QvIconPainter::cachedPathCount();
  const QPainterPath first = QvIconPainter::pathFor(shape);
  EXPECT_EQ(QvIconPainter::cachedPathCount(), before + 1);
  const QPainterPath second = QvIconPainter::pathFor(qvPath("M1 1L2 19.123"));
  EXPECT_EQ(QvIconPainter::cachedPathCount(), before + 1);
  EXPECT_EQ(first, second);
  // Rectangles and circles are not cached; failed parses are not stored and fail again.
  QvIconPainter::pathFor(qvRect(1, 1, 2, 2, 0));
  QvIconPainter::pathFor(qvCircle(3, 3, 1));
  const QvIconShape bad = qvPath("M1 2L");
  EXPECT_THROW(QvIconPainter::pathFor(bad), QvPathFormatError);
  EXPECT_THROW(QvIconPainter::pathFor(bad), QvPathFormatError);
  EXPECT_EQ(QvIconPainter::cachedPathCount(), before + 1);
}

}  // namespace svg_path_test
