/*
 * Supplies small building blocks for tool views: a column layout, a widget that reports its width,
 * an export button and a setter for the frame's state. The setter edits a copy of the frame's
 * present state, so fields it does not name, such as the work padding and the extra shortcuts,
 * carry over.
 */
#include "app/src/screens/asset_tools/asset_tool_pieces.h"

#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/asset_tools/asset_tool_layout.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"

namespace quorvel {

QVBoxLayout* bareColumn(QWidget* holder, int spacing) {
  // Constructing the layout with holder installs it there, so holder must not have a layout yet.
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(spacing);
  return column;
}

WidthWatcher::WidthWatcher(std::function<void(int)> onWidth, QWidget* parent)
    : QWidget(parent), onWidth_(std::move(onWidth)) {}

void WidthWatcher::resizeEvent(QResizeEvent*) {
  callCopy(onWidth_, width());
}

QvButton* exportAction(const QString& label) {
  auto* button = new QvButton(label, QvButtonVariant::primary, QvButtonSize::regular);
  button->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  return button;
}

void showProjectTool(AssetToolLayout& frame, const QString& title, const QString& subtitle,
                     std::function<void()> onBack, double rightWidth) {
  // An empty onBack marks a frame not yet set up, so the first call goes through even if the texts
  // and width already match.
  AssetToolLayout::State state = frame.state();
  // The frame arranges its body again for every new state, which would drop a drag in progress: a
  // state that changes nothing is not given.
  if (state.onBack && state.title == title && state.subtitle == subtitle && state.rightWidth == rightWidth) return;
  state.backLabel = QStringLiteral("Dự án");
  state.backKey = ScreenIds::navKey(ScreenIds::kGallery);
  state.onBack = std::move(onBack);
  state.title = title;
  state.subtitle = subtitle;
  state.leftWidth = 320;
  state.rightWidth = rightWidth;
  frame.setState(std::move(state));
}

}  // namespace quorvel
