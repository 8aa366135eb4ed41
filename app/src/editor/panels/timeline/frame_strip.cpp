#include "app/src/editor/panels/timeline/frame_strip.h"

#include <QHBoxLayout>
#include <QScrollBar>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/timeline/add_frame_tile.h"
#include "app/src/editor/panels/timeline/frame_thumb.h"
#include "core/src/model/document.h"

namespace quorvel {

FrameStrip::FrameStrip(QSize thumbSize, bool showLabels, bool showAdd, QWidget* parent)
    : QvScrollStrip(Qt::Horizontal, parent), thumbSize_(thumbSize), showLabels_(showLabels), showAdd_(showAdd) {
  setObjectName(QStringLiteral("frame-strip"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  viewport()->setAutoFillBackground(false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  row_ = new QWidget;
  row_->setAutoFillBackground(false);
  rowLayout_ = new QHBoxLayout(row_);
  rowLayout_->setContentsMargins(0, 0, 0, 0);
  rowLayout_->setSpacing(0);
  rowLayout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (showAdd_) {
    addTile_ = new AddFrameTile(thumbSize_, showLabels_, row_);
    rowLayout_->addWidget(addTile_);
  }
  rowLayout_->addStretch(1);
  setWidget(row_);
  row_->setAutoFillBackground(false);  // setWidget turns it on; the strip shows what lies beneath
  setFixedHeight(stripHeight());

  followScope(this, [this](EditorController& controller) { sync(controller); });
}

int FrameStrip::stripHeight() const {
  // Room for the scroll bar under the tiles, so that its coming and going never moves them.
  return thumbSize_.height() + horizontalScrollBar()->sizeHint().height();
}

QSize FrameStrip::sizeHint() const { return {row_->sizeHint().width(), stripHeight()}; }

QSize FrameStrip::minimumSizeHint() const { return {0, stripHeight()}; }

void FrameStrip::sync(EditorController& controller) {
  const int count = controller.document().frameCount();
  // The layout holds, in order: each tile followed by its gap, then the add tile (when shown) and the
  // closing stretch. Tiles come and go at the end only: a tile's index stays its frame.
  while (static_cast<int>(thumbs_.size()) > count) {
    FrameThumb* last = thumbs_.back();
    thumbs_.pop_back();
    const int at = 2 * static_cast<int>(thumbs_.size());
    delete rowLayout_->takeAt(at + 1);  // its gap
    delete rowLayout_->takeAt(at);      // the tile's layout item; the tile goes below
    last->hide();
    // Later, not now: the tile may be inside one of its own calls (its menu, its tap).
    last->deleteLater();
  }
  while (static_cast<int>(thumbs_.size()) < count) {
    const int index = static_cast<int>(thumbs_.size());
    auto* thumb = new FrameThumb(index, thumbSize_, showLabels_, row_);
    rowLayout_->insertWidget(2 * index, thumb);
    rowLayout_->insertSpacing(2 * index + 1, kGap);
    thumbs_.push_back(thumb);
    thumbsMade_ += 1;
    thumb->show();
  }
  if (addTile_ != nullptr) addTile_->setVisible(count < PixelDocument::kMaxFrames);
}

}  // namespace quorvel
