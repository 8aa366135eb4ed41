/*
 * Stacks the status line and the gesture pill in one column, with a stretch between them that
 * takes the free height and so keeps them at opposite ends.
 */
#include "app/src/editor/panels/options/canvas_overlay.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/editor/panels/options/canvas_info_row.h"
#include "app/src/editor/panels/options/gesture_hint.h"

namespace quorvel {

CanvasOverlay::CanvasOverlay(QWidget* parent, TargetPlatform platform) : QWidget(parent) {
  setObjectName(QStringLiteral("canvas-overlay"));
  // In Qt this attribute covers the children too, so the whole overlay is passed over when a mouse
  // event looks for its target.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, kHintBottom);
  column->setSpacing(0);
  info_ = new CanvasInfoRow(this);
  column->addWidget(info_);
  column->addStretch(1);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(kHintSide, 0, kHintSide, 0);
  hint_ = new GestureHint(platform, this);
  bottom->addWidget(hint_, 0, Qt::AlignHCenter);
  column->addLayout(bottom);
}

}  // namespace quorvel
