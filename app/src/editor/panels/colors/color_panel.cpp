/*
 * Stacks the palette link, the current colour and a tab switch above a body that shows one tab at
 * a time. The controller holds the chosen tab: the switch only passes the choice to it, and sync
 * reads it back and calls showTab. The palette body is built once and then shown or hidden, while
 * the HSV and adjust tabs are made when opened and deleted when left. The link's text and label
 * also come from sync.
 */
#include "app/src/editor/panels/colors/color_panel.h"

#include <cmath>
#include <limits>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/adjust_tab.h"
#include "app/src/editor/panels/colors/color_texts.h"
#include "app/src/editor/panels/colors/current_color.h"
#include "app/src/editor/panels/colors/custom_colors.h"
#include "app/src/editor/panels/colors/hsv_tab.h"
#include "app/src/editor/panels/colors/level_row.h"
#include "app/src/editor/panels/colors/palette_grid.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/model/palette.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kGridColumns = 4;

std::vector<QvSegment> tabSegments() {
  std::vector<QvSegment> segments;
  // The value is the enum's integer, which the switch's handler casts back to a ColorTab.
  for (ColorTab tab : kColorTabs) segments.push_back({static_cast<int>(tab), ColorTabs::label(tab), {}});
  return segments;
}

}  // namespace

// The palette's name, underlined in the accent colour, lighter while hovered.
class ColorPanel::LinkFace final : public QWidget {
 public:
  // Keeps the tap area to read its hover state while painting; the constructor of the panel
  // connects that area's changes to a repaint.
  explicit LinkFace(QvTapArea* area) : area_(area) { setAttribute(Qt::WA_TranslucentBackground); }

  void setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // sizeHint depends on the text, so the layout has to ask for it again; update alone would
    // repaint at the old size.
    updateGeometry();
    update();
  }
  const QString& text() const { return text_; }

  QSize sizeHint() const override {
    const QSizeF size = QvText::measure(text_, QvType::mono12(), std::numeric_limits<double>::infinity(),
                                        QvTextOptions::oneLine());
    // Rounded up so that the last fraction of a pixel is not cut off: a text 61.2 wide asks for
    // 62.
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QFont font = QvType::mono12().font();
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(QColor(area_->interaction().hovered ? QvColors::accentHover : QvColors::accent));
    painter.drawText(rect(), Qt::AlignCenter, text_);
  }

 private:
  QvTapArea* area_;
  QString text_;
};

ColorPanel::ColorPanel(QMargins padding, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("color-panel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(padding);
  column->setSpacing(0);

  auto* header = new QHBoxLayout;
  header->setContentsMargins(0, 0, 0, 0);
  header->addWidget(new QvSectionLabel(QStringLiteral("Màu")), 0, Qt::AlignVCenter);
  header->addStretch(1);
  link_ = new QvTapArea;
  link_->setObjectName(ScreenIds::navKey(ScreenIds::kPalette));
  link_->setMinSize({44, 44});
  link_->setBorderRadius(8);
  linkFace_ = new LinkFace(link_);
  link_->setContent(linkFace_);
  connect(link_, &QvTapArea::interactionChanged, linkFace_, [this] { linkFace_->update(); });
  // The screen change goes through the scope, so the panel needs no router of its own.
  link_->setOnTap(scopeAction(link_, [](EditorScope& scope) { scope.go(Locations::of(ScreenIds::kPalette)); }));
  header->addWidget(link_, 0, Qt::AlignVCenter);
  column->addLayout(header);

  column->addSpacing(8);
  current_ = new CurrentColor;
  column->addWidget(current_);
  column->addSpacing(12);
  tabs_ = new QvSegmented(tabSegments(), static_cast<int>(ColorTab::palette), 52);
  tabs_->setObjectName(QStringLiteral("color-tabs"));
  tabs_->setOnChanged([this](const QVariant& value) {
    // scopeAction returns a callable, and the trailing parentheses run it at once. The body is not
    // switched here: that waits until sync sees the controller's new tab.
    scopeAction(this, [tab = static_cast<ColorTab>(value.toInt())](EditorScope& scope) {
      scope.controller().setColorTab(tab);
    })();
  });
  column->addWidget(tabs_);
  column->addSpacing(12);

  // Holds the palette body for good and, after it, the open tab if there is one.
  body_ = new QVBoxLayout;
  body_->setContentsMargins(0, 0, 0, 0);
  body_->setSpacing(0);
  paletteBody_ = new QWidget;
  paletteBody_->setObjectName(QStringLiteral("palette-body"));
  auto* palette = new QVBoxLayout(paletteBody_);
  palette->setContentsMargins(0, 0, 0, 0);
  palette->setSpacing(12);
  palette->addWidget(new PaletteGrid(kGridColumns, false));
  palette->addWidget(new CustomColors);
  palette->addWidget(new LevelRow);
  body_->addWidget(paletteBody_);
  column->addLayout(body_);

  // Comes last, because sync uses the link, the switch and the palette body without null tests.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

// Reads everything from the controller passed in and keeps no pointer to it. Running it again with
// the same state leaves the open tab in place, because showTab returns early.
void ColorPanel::sync(EditorController& controller) {
  const QString paletteName = QString::fromStdString(controller.document().palette->name());
  linkFace_->setText(paletteName);
  link_->setSemanticLabel(ColorTexts::paletteLinkLabel(paletteName));
  tabs_->setValue(static_cast<int>(controller.colorTab()));
  showTab(controller.colorTab());
}

void ColorPanel::showTab(ColorTab tab) {
  // Nothing to do when the tab is already up. The palette needs no openTab_, but the other tabs
  // do: if shown_ is already hsv and openTab_ is still null, the call goes on and builds the tab.
  if (tab == shown_ && (tab == ColorTab::palette || openTab_)) return;
  shown_ = tab;
  if (openTab_) {
    // Its draft goes with it. Later: the tab may be in the middle of the call that switched tabs.
    openTab_->hide();
    openTab_->deleteLater();
    // Cleared so that a switch to the palette, which makes no new tab, does not add the old one to
    // the body again below.
    openTab_ = nullptr;
  }
  paletteBody_->setVisible(tab == ColorTab::palette);
  if (tab == ColorTab::hsv) openTab_ = new HsvTab(this);
  // A fresh AdjustTab starts from its defaults, so coming back from another tab shows the ramp
  // scope and zero shifts.
  if (tab == ColorTab::adjust) openTab_ = new AdjustTab(this);
  if (openTab_) body_->addWidget(openTab_);
}

}  // namespace quorvel
