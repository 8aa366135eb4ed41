/*
 * Turns a letter grid into the drawn logo. The painting order is derived once from the pattern,
 * and the painter fills as many of its cells as the last count asks, looking each colour up by the
 * cell's letter. The order, the colours and the picture therefore all follow from the one pattern,
 * while the count is the only thing that changes between paints.
 */
#include "app/src/screens/splash/splash_logo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>
#include <unordered_set>

#include "design/src/qv_colors.h"

namespace quorvel {

const std::array<const char*, SplashLogo::kGrid>& SplashLogo::pattern() {
  // A "Q": a ring lit from the top left with a glint, and a tail that crosses it into shadow at the
  // bottom right.
  static const std::array<const char*, kGrid> rows = {
      "............",  //
      "..wwwwbb....",  //
      ".wwwbbbbb...",  //
      "wwwy....bb..",  //
      "wwy.....bb..",  //
      "www.....bb..",  //
      "www..b..bb..",  //
      "bbb...bbbb..",  //
      ".bbbbbeeb...",  //
      "..bbbbbee...",  //
      ".......eee..",  //
      "........ee..",  //
  };
  return rows;
}

std::optional<QColor> SplashLogo::colourOf(char letter) {
  switch (letter) {
    case 'b': return QColor(QvColors::accent);
    case 'w': return QColor(QvColors::accentHover);
    case 'e': return QColor(QvColors::textMuted);
    case 'y': return QColor(QvColors::textStrong);
    default: return std::nullopt;
  }
}

const std::vector<int>& SplashLogo::order() {
  static const std::vector<int> cells = [] {
    std::vector<int> out;
    for (int r = 0; r < kGrid; ++r) {
      for (int c = 0; c < kGrid; ++c) {
        // The row and column are packed into one index, which the painter rebuilds in the same
        // way. The first coloured cell, row 1 and column 2, gives 1 × 12 + 2 = 14.
        if (pattern()[r][c] != '.') out.push_back(r * kGrid + c);
      }
    }
    return out;
  }();
  return cells;
}

namespace detail {

namespace {

// Qt hands a factory the class name as the meta-object spells it, so the string must keep both
// namespaces and change with any rename. Returning nullptr leaves other classes to the remaining
// factories.
QAccessibleInterface* logoAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("quorvel::detail::LogoPainter") && object && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

LogoPainter::LogoPainter(QWidget* parent) : QWidget(parent) {
  // The static initializer runs once, at the first construction, however many logos are made.
  static const bool installed = [] {
    QAccessible::installFactory(logoAccessible);
    return true;
  }();
  (void)installed;
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedSize(240, 240);
  setAccessibleName(QStringLiteral("Logo Quorvel đang được vẽ từng pixel"));
}

void LogoPainter::setCount(int count) {
  if (count == count_) return;
  count_ = count;
  update();
}

void LogoPainter::paintEvent(QPaintEvent*) {
  ++paints_;
  const auto& order = SplashLogo::order();
  // The clamp keeps the range below inside the vector for a negative or too large count.
  const int shown = std::clamp(count_, 0, static_cast<int>(order.size()));
  const std::unordered_set<int> painted(order.begin(), order.begin() + shown);

  QPainter painter(this);
  const QPen line(QColor(QvColors::surface), 0.5);
  for (int r = 0; r < SplashLogo::kGrid; ++r) {
    for (int c = 0; c < SplashLogo::kGrid; ++c) {
      const QRectF cell(c * SplashLogo::kCellPx, r * SplashLogo::kCellPx, SplashLogo::kCellPx, SplashLogo::kCellPx);
      if (painted.count(r * SplashLogo::kGrid + c)) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The dereference relies on each letter in the pattern other than "." having a colour; a
        // new letter needs its case in colourOf first.
        painter.fillRect(cell, *SplashLogo::colourOf(SplashLogo::pattern()[r][c]));
      }
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(line);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(cell.adjusted(0.25, 0.25, -0.25, -0.25));
    }
  }
}

}  // namespace detail

}  // namespace quorvel
