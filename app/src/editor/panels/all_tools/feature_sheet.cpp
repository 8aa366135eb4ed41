/*
 * Shows a header, a tab row and one scrolling body that exists just for the current tab. A tap on
 * a tab button calls setTab(), which has buildBody() replace the body and then syncs the new view
 * at once if a scope is found. Other updates arrive through followScope, whose callback hands the
 * controller to sync() and on to the tab views. The rounded surface, the handle and the frame of
 * the tab row are drawn in paintEvent(), behind the child widgets.
 */
#include "app/src/editor/panels/all_tools/feature_sheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/panels/all_tools/feature_color_tab.h"
#include "app/src/editor/panels/all_tools/feature_draw_tab.h"
#include "app/src/editor/panels/all_tools/feature_frame_tab.h"
#include "app/src/editor/panels/all_tools/feature_game_tab.h"
#include "app/src/editor/panels/all_tools/feature_layer_tab.h"
#include "app/src/editor/panels/all_tools/sheet_box.h"
#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

// The handle is 5 px high, so it ends at 13 px and leaves 8 px before the header, which starts at
// 21 px in the sheet variant.
constexpr double kHandleTop = 8;

// The corner radius of each look, and which corners it rounds.
struct Corners {
  double radius;
  bool topLeft, topRight, bottomRight, bottomLeft;
};

// Rounds the top corners for the sheet, the left ones for the drawer and all four for the panel.
Corners cornersOf(FeatureVariant variant) {
  switch (variant) {
    case FeatureVariant::sheet: return {18, true, true, false, false};
    case FeatureVariant::drawer: return {14, true, false, false, true};
    case FeatureVariant::panel: return {12, true, true, true, true};
  }
  // Reached just for a value outside the enumerators; it falls back to the panel's shape so that
  // the function returns something on each path.
  return {12, true, true, true, true};
}

// Traces the outline clockwise from the top left. A rounded corner stops the straight edge one
// radius early and adds a quarter arc; a square one runs the edge right into the corner. The
// rectangle should be at least as wide and high as its rounded corners need, 36 px across for two
// of radius 18, or the edges would run backwards.
QPainterPath surfaceOf(const QRectF& r, const Corners& c) {
  const double radius = c.radius;
  QPainterPath path;
  path.moveTo(r.left() + (c.topLeft ? radius : 0), r.top());
  path.lineTo(r.right() - (c.topRight ? radius : 0), r.top());
  // Qt measures angles anticlockwise from three o'clock, so a sweep of -90 goes clockwise: here
  // from 90 (top) to 0 (right). The arc's box is twice the radius wide and high. Each arc starts
  // where the edge before it ended, so no extra line joins them.
  if (c.topRight) path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
  path.lineTo(r.right(), r.bottom() - (c.bottomRight ? radius : 0));
  if (c.bottomRight)
    path.arcTo(QRectF(r.right() - 2 * radius, r.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
  path.lineTo(r.left() + (c.bottomLeft ? radius : 0), r.bottom());
  if (c.bottomLeft) path.arcTo(QRectF(r.left(), r.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, -90);
  path.lineTo(r.left(), r.top() + (c.topLeft ? radius : 0));
  if (c.topLeft) path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
  path.closeSubpath();
  return path;
}

const QvTextStyle& tabText() {
  static const QvTextStyle style = QvType::sans().withSize(13).withWeight(500);
  return style;
}

}  // namespace

// One tab of the tab row: its label centred in a 38 px cell, highlighted when current.
class FeatureSheet::TabButton final : public QvTapArea {
 public:
  TabButton(FeatureTab tab, FeatureSheet* sheet) : tab_(tab) {
    auto* face = new Face(this);
    face->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    face->setFixedHeight(38);
    setContent(face);
    setObjectName(QStringLiteral("feature-tab-") + FeatureTabs::name(tab_));
    setSemanticLabel(FeatureTabs::label(tab_));
    setMinSize({32, 40});
    setBorderRadius(7);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Safe to run from the button's own tap, because setTab() replaces the body and leaves the tab
    // row alone. The sheet is an ancestor of the button and so outlives it.
    setOnTap([sheet, tab] { sheet->setTab(tab); });
    // The face paints the hover state but the button holds it, so the face must be told to
    // repaint. With face as the context object, the connection ends when the face is destroyed.
    connect(this, &QvTapArea::interactionChanged, face, [face] { face->update(); });
    face_ = face;
  }
  // Keeps the tap area's selected state and the painted highlight in step; the face is a separate
  // widget and needs its own update.
  void setCurrent(bool current) {
    current_ = current;
    setSelected(current);
    face_->update();
  }

 private:
  // Paints from the button's private state, which a nested class may read, so it stores no copy
  // that could go stale.
  class Face final : public QWidget {
   public:
    explicit Face(TabButton* button) : button_(button) { setAttribute(Qt::WA_TranslucentBackground); }
    QSize sizeHint() const override { return {40, 38}; }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      QColor fill = Qt::transparent;
      // The current tab wins over hover, so pointing at it does not change its fill.
      if (button_->current_)
        fill = QColor(QvColors::border);
      else if (button_->interaction().hovered)
        fill = QColor(QvColors::raised);
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill);
      painter.drawRoundedRect(QRectF(rect()), 7, 7);
      const QColor ink(button_->current_ ? QvColors::textStrong : QvColors::textMuted);
      QvText::draw(painter, QRectF(rect()).adjusted(2, 0, -2, 0), FeatureTabs::label(button_->tab_), tabText(), ink,
                   QvTextOptions::oneLine(Qt::AlignHCenter));
    }

   private:
    TabButton* button_;
  };

  FeatureTab tab_;
  QWidget* face_ = nullptr;
  bool current_ = false;
};

// tab_ reads from options_ because the parameter has already been moved from. Members are
// initialised in declaration order, so options_ has to be declared before tab_.
FeatureSheet::FeatureSheet(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), tab_(options_.initial) {
  setObjectName(QStringLiteral("feature-sheet"));
  setAttribute(Qt::WA_TranslucentBackground);
  auto* column = new QVBoxLayout(this);
  const bool handle = options_.variant == FeatureVariant::sheet;
  // The sheet variant needs more room at the top for the handle that paintEvent() draws there.
  column->setContentsMargins(0, handle ? 21 : 14, 0, 0);
  column->setSpacing(0);

  auto* header = new QHBoxLayout;
  header->setContentsMargins(16, 0, 12, 10);
  header->setSpacing(8);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  titles->addWidget(new SheetText(QStringLiteral("Tất cả công cụ"),
                                  QvType::sans().withSize(17).withWeight(700).withColor(QColor(QvColors::textStrong))));
  auto* subtitle = new QvElidedLine(QStringLiteral("Mọi tính năng của trình vẽ, giống nhau trên mọi thiết bị"),
                                    SheetStyles::muted());
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto* closeIcon = new QvIcon(QvIcons::close(), 18);
  closeIcon->setColor(QColor(QvColors::textStrong));
  auto* close = new SheetBox(closeIcon, QStringLiteral("Đóng bảng công cụ"), SheetBox::Look::of(44, 10).wide(44));
  close->setObjectName(QStringLiteral("feature-close"));
  close->setAction([this] {
    callCopy(options_.close);
  });
  header->addWidget(close, 0, Qt::AlignTop);
  column->addLayout(header);

  auto* strip = new QWidget;
  strip->setObjectName(QStringLiteral("feature-tabs"));
  strip->setAccessibleName(QStringLiteral("Nhóm tính năng"));
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(3, 3, 3, 3);
  row->setSpacing(2);
  for (FeatureTab tab : kFeatureTabs) {
    auto* button = new TabButton(tab, this);
    row->addWidget(button, 1);
    // Kept in the order of kFeatureTabs, as buildBody() pairs the two lists by index.
    tabs_.push_back(button);
  }
  auto* stripHolder = new QHBoxLayout;
  stripHolder->setContentsMargins(16, 0, 16, 8);
  stripHolder->addWidget(strip);
  column->addLayout(stripHolder);
  // Comes after the outer layout and the tab buttons, which it uses, and before followScope, so
  // that the views exist when the first sync arrives.
  buildBody();
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void FeatureSheet::setTab(FeatureTab tab) {
  if (tab == tab_ && body_) {
    // The same tab again rebuilds nothing: its body keeps its scroll.
    return;
  }
  tab_ = tab;
  buildBody();
  // The new view is still blank, so it is filled here instead of waiting for the next controller
  // change. Without a scope it stays blank until the followScope callback runs.
  if (EditorScope* scope = EditorScope::find(this)) sync(scope->controller());
}

// Marks the current tab, builds its view inside a new scroll area and puts that in place of the
// old body. It does not fill the view with data: callers have to see to a sync afterwards.
void FeatureSheet::buildBody() {
  for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setCurrent(kFeatureTabs[i] == tab_);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 4, 16, 20);
  column->setSpacing(0);
  QWidget* view = nullptr;
  switch (tab_) {
    case FeatureTab::draw: view = draw_ = new FeatureDrawTab; break;
    case FeatureTab::color: view = color_ = new FeatureColorTab; break;
    case FeatureTab::layer: view = layer_ = new FeatureLayerTab(options_.openLayerPanel); break;
    case FeatureTab::frame: view = frame_ = new FeatureFrameTab; break;
    // No pointer is kept for this view, since it has nothing to sync.
    case FeatureTab::game: view = new FeatureGameTab; break;
  }
  column->addWidget(view);
  // Takes up the spare height, so a short tab stays at the top of the body.
  column->addStretch(1);
  QScrollArea* scroll = quietScroll(content, Qt::Vertical);
  scroll->setObjectName(QStringLiteral("feature-body-") + FeatureTabs::name(tab_));
  // The constructor installs a QVBoxLayout on the sheet, which is what makes this cast valid.
  auto* outer = static_cast<QVBoxLayout*>(layout());
  // The old body goes at once (only the tab row, outside it, switches tabs), so nothing finds its
  // controls any more.
  delete body_;
  body_ = scroll;
  // The stretch gives the body the height left over by the header and the tab row, and the new
  // body lands last, where the old one was.
  outer->addWidget(body_, 1);
}

void FeatureSheet::sync(EditorController& controller) {
  if (draw_) draw_->sync(controller);
  if (color_) color_->sync(controller);
  if (layer_) layer_->sync(controller);
  if (frame_) frame_->sync(controller);
}

void FeatureSheet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Inset by half a pixel so that the 1 px border, centred on the path, falls on whole pixels: a
  // width of 400 gives a path from 0.5 to 399.5 and a left border covering 0 to 1.
  const QPainterPath surface = surfaceOf(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornersOf(options_.variant));
  painter.fillPath(surface, QColor(QvColors::surface));
  painter.setPen(QColor(QvColors::border));
  painter.drawPath(surface);
  if (options_.variant == FeatureVariant::sheet) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QvColors::border));
    // Centred across the sheet: at a width of 400 the 40 px handle starts at x = 180.
    painter.drawRoundedRect(QRectF((width() - 40) / 2.0, kHandleTop, 40, 5), 3, 3);
  }
  // The framed strip of the tab row.
  if (!tabs_.empty()) {
    // The strip is a direct child of the sheet, so its geometry is already in the coordinates
    // painted here and needs no mapping.
    const QWidget* strip = tabs_.front()->parentWidget();
    QPainterPath frame;
    frame.addRoundedRect(QRectF(strip->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(frame, QColor(QvColors::inset));
    painter.setPen(QColor(QvColors::border));
    painter.drawPath(frame);
  }
}

}  // namespace quorvel
