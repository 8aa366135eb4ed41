/*
 * Shows a tappable card with a title and a subtitle whose height depends on its width. The Face
 * measures and paints the two texts, while the link holds them and answers the layout's size
 * questions through the face. Measuring and painting use the same styles, padding and gap, so a
 * change to one must be made in the other or the text will no longer fit the card. toScreen adds
 * an action that navigates through the editor scope.
 */
#include "app/src/editor/panels/all_tools/sheet_link.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "app/src/routing/locations.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kRadius = 10;
constexpr double kPadX = 12;
constexpr double kPadY = 8;
constexpr double kTextGap = 2;

const QvTextStyle& titleStyle() {
  static const QvTextStyle style = QvType::sans().withSize(13).withWeight(600).withColor(QColor(QvColors::textStrong));
  return style;
}

const QvTextStyle& subtitleStyle() {
  // Tightens the muted style's line height from 1.333 to 1.25, so a 12 px line takes 15 px instead
  // of about 16.
  static const QvTextStyle style = SheetStyles::muted().withHeight(1.25);
  return style;
}

}  // namespace

class SheetLink::Face final : public QWidget {
 public:
  explicit Face(SheetLink* link) : link_(link) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

  double textHeight(double width) const {
    // Keeps the wrapping width positive when a layout asks about a card narrower than its padding.
    const double inner = std::max(1.0, width - 2 * kPadX);
    return QvText::measure(link_->title_, titleStyle(), inner).height() + kTextGap +
           QvText::measure(link_->subtitle_, subtitleStyle(), inner).height();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QColor fill(QvColors::raised);
    QColor line(QvColors::border);
    if (link_->active_) {
      fill = QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha);
      line = QvColors::withAlpha(QvColors::accent, 0x73);
    } else if (link_->interaction().hovered) {
      fill = QColor(QvColors::border);
    }
    QvPainting::roundedBox(painter, rect(), kRadius, fill, line);
    const double inner = width() - 2 * kPadX;
    const double titleHeight = QvText::measure(link_->title_, titleStyle(), inner).height();
    const double subtitleHeight = QvText::measure(link_->subtitle_, subtitleStyle(), inner).height();
    // Centres the two texts as one block, so the extra room of a card taller than its content is
    // split evenly above and below.
    double y = (height() - (titleHeight + kTextGap + subtitleHeight)) / 2;
    const QColor titleInk(link_->active_ ? QvColors::accent : QvColors::textStrong);
    QvText::draw(painter, QRectF(kPadX, y, inner, titleHeight), link_->title_, titleStyle(), titleInk);
    y += titleHeight + kTextGap;
    QvText::draw(painter, QRectF(kPadX, y, inner, subtitleHeight), link_->subtitle_, subtitleStyle());
  }

 private:
  SheetLink* link_;
};

SheetLink::SheetLink(const QString& title, const QString& subtitle, bool active, double minHeight,
                     std::function<void()> onTap, QWidget* parent)
    : QvTapArea(parent), title_(title), subtitle_(subtitle), active_(active), minHeight_(minHeight) {
  face_ = new Face(this);
  setContent(face_);
  setBorderRadius(kRadius);
  setMinSize({44, 44});
  setSemanticLabel(title_ + QStringLiteral(": ") + subtitle_);
  setOnTap(std::move(onTap));
  // The height-for-width flag has to be set on the policy as well, since the setSizePolicy call
  // replaces the whole policy. Without it a parent layout could give wrapped text too little
  // height.
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
}

SheetLink* SheetLink::toScreen(const QString& screenId, const QString& title, const QString& subtitle, bool active,
                               double minHeight) {
  // Created without an action first, because scopeAction needs the finished link to find the scope
  // from.
  auto* link = new SheetLink(title, subtitle, active, minHeight, {});
  const QString path = Locations::of(screenId);
  // The path is captured by value, so the action doesn't depend on screenId outliving this call.
  link->setOnTap(scopeAction(link, [path](EditorScope& scope) { scope.go(path); }));
  return link;
}

QSize SheetLink::sizeHint() const {
  // A nominal width for the hint; the expanding policy lets the layout stretch the card, and the
  // height is then asked for again.
  const int width = 200;
  return {width, heightForWidth(width)};
}

int SheetLink::heightForWidth(int width) const {
  // Texts of 17 and 15 px with the 2 px gap make 34, and the padding brings that to 50. A
  // minHeight of 44 then gives 50, and one of 64 gives 64.
  const double content = face_->textHeight(width) + 2 * kPadY;
  return static_cast<int>(std::ceil(std::max({minHeight_, 44.0, content})));
}

}  // namespace quorvel
