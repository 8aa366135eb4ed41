/*
 * Shows one tool as a shortcut cap over a label and makes it the current tool when tapped. The tap
 * only calls setTool; the highlight changes when sync sees the controller report the new tool, so
 * taps and other ways of changing it take the same path. Face reads selection and hover from the
 * button as it paints, and is asked to repaint when either changes.
 */
#include "app/src/editor/panels/tools/rail_tool.h"

#include <cmath>

#include <QPainter>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/tools/tool_button.h"
#include "app/src/platform/target_platform.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kBoxRadius = 10;
constexpr double kFocusRadius = 8;

}  // namespace

class RailTool::Face final : public QWidget {
 public:
  // The size is rounded to whole pixels once, so 63.5 becomes 64, and serves as both fixed size
  // and size hint.
  Face(RailTool* tool, QSizeF size)
      : tool_(tool), size_(static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height()))) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(size_);
  }

  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The selection may still be unset before the first sync; that counts as not selected.
    const bool selected = tool_->selected().value_or(false);
    const bool pill = tool_->pill_;
    if (!pill) {
      if (selected) {
        QvPainting::roundedBox(painter, rect(), kBoxRadius, QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha),
                               QvColors::withAlpha(QvColors::accent, QvColors::accentSelectionAlpha));
      } else if (tool_->interaction().hovered) {
        // Only the boxed face reacts to hover, and only while not selected, so the accent tint is
        // never replaced.
        QvPainting::roundedBox(painter, rect(), kBoxRadius, QColor(QvColors::raised));
      }
    }
    const QColor ink = selected ? QColor(QvColors::accent) : QColor(QvColors::textMuted);
    const QvTextStyle capStyle = QvType::mono15().withWeight(700);
    const QvTextStyle labelStyle = QvType::caption().withSize(pill ? 13 : 11).withHeight(1.1);
    const QString cap = EditorTools::shortcutText(tool_->tool_, keyNotationOf(currentTargetPlatform()));
    const QString label = EditorTools::label(tool_->tool_);
    const double capHeight = pill ? kPillSize.height() : capStyle.lineHeightPx();
    const double gap = pill ? 6 : 4;
    const double labelHeight = labelStyle.lineHeightPx();
    // Cap, gap and label are centred as one block. For the pill the cap takes the pill's full
    // height of 32, so the tinted shape is what gets centred, not just its text.
    const double top = (height() - capHeight - gap - labelHeight) / 2;
    // The pill is centred across the face: at a width of 80 it starts at (80 - 56) / 2 = 12. The
    // boxed face uses the whole width, starting at 0.
    const QRectF capBox((width() - (pill ? kPillSize.width() : width())) / 2, top, pill ? kPillSize.width() : width(),
                        capHeight);
    // Painted before the texts so that the cap lies on top of the tint.
    if (pill && selected) {
      QvPainting::roundedBox(painter, capBox, 9999, QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha));
    }
    QvText::draw(painter, capBox, cap, capStyle, ink, QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
    QvText::draw(painter, QRectF(0, top + capHeight + gap, width(), labelHeight), label, labelStyle, ink,
                 QvTextOptions::oneLine(Qt::AlignHCenter));
  }

 private:
  RailTool* tool_;
  QSize size_;
};

RailTool::RailTool(EditorTool tool, QSizeF size, bool pill, QWidget* parent)
    : QvTapArea(parent), tool_(tool), pill_(pill) {
  setObjectName(QStringLiteral("rail-") + EditorTools::name(tool));
  face_ = new Face(this, size);
  setContent(face_);
  setBorderRadius(kFocusRadius);
  setMinSize({44, 44});
  setSemanticLabel(EditorTools::label(tool));
  setTooltip(ToolButton::tooltipFor(tool));
  // Captures the tool by value, so the action doesn't read the button's fields.
  setOnTap(scopeAction(this, [tool](EditorScope& scope) { scope.controller().setTool(tool); }));
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void RailTool::sync(EditorController& controller) {
  const bool current = controller.tool() == tool_;
  // An unset selection differs from false, so the first sync always stores a definite state, even
  // for a tool that isn't current. Later calls return here unless the state has changed.
  if (selected() == std::optional<bool>(current)) return;
  setSelected(current);
  face_->update();
}

}  // namespace quorvel
