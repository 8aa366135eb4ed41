/*
 * Lays out the palette page once and afterwards only passes state on to its parts. The constructor
 * builds the workspace, side panel and three action buttons and puts them into the scaffold.
 * setState() then splits each new state between the frame, the buttons, the colours and the
 * previews. The download button is the exception: its handler is fixed, and the menu it opens
 * looks up the current download callback when an entry is chosen.
 */
#include "app/src/screens/palette_detail/palette_detail_view.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_overflow_menu.h"

namespace quorvel {

namespace {

QString extensionOf(PaletteFormat format) { return QString::fromUtf8(paletteFormatExtension(format)); }

}  // namespace

PaletteDetailView::PaletteDetailView(QWidget* parent) : QWidget(parent) {
  colors_ = new PaletteColorsView;
  preview_ = new PalettePreviewPanel;
  save_ = new QvButton(QStringLiteral("Lưu"), QvButtonVariant::secondary, QvButtonSize::small);
  save_->setObjectName(QStringLiteral("palette-detail-save"));
  download_ = new QvButton(QStringLiteral("Tải .hex ▾"), QvButtonVariant::secondary, QvButtonSize::small);
  download_->setObjectName(QStringLiteral("palette-detail-download"));
  download_->setTooltip(kDownloadTooltip);
  download_->setOnPressed([this] { openDownloadMenu(); });
  newCanvas_ = new QvButton(QStringLiteral("Dùng cho canvas mới"), QvButtonVariant::primary, QvButtonSize::small);
  newCanvas_->setObjectName(QStringLiteral("palette-detail-new-canvas"));

  ToolScaffold::Parts parts;
  parts.workspace = quietScroll(colors_, Qt::Vertical);
  parts.panel = preview_;
  parts.actions = {save_, download_, newCanvas_};
  scaffold_ = new ToolScaffold(parts, {});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scaffold_);
}

// The comparison needs the old state_, so it comes before the move below. framed_ forces the first
// hand-over even when both texts are empty. A new onBack alone does not reach the scaffold, which
// keeps the one from the last frame handed over.
void PaletteDetailView::setState(State state) {
  // The scaffold arranges its body again on every frame it takes: only a changed one is handed over.
  if (!framed_ || state.title != state_.title || state.subtitle != state_.subtitle) {
    framed_ = true;
    ToolScaffold::State frame;
    frame.backLabel = kBackLabel;
    frame.onBack = state.onBack;
    frame.title = state.title;
    frame.subtitle = state.subtitle;
    frame.panelWidth = kPanelWidth;
    frame.panelPadding = QMargins(20, 24, 28, 24);
    frame.backKey = ScreenIds::kNavBack;
    scaffold_->setState(std::move(frame));
  }
  state_ = std::move(state);
  save_->setOnPressed(state_.onSave);
  newCanvas_->setOnPressed(state_.onNewCanvas);
  colors_->setState(state_.colors);
  preview_->setState(state_.preview);
}

void PaletteDetailView::openDownloadMenu() {
  std::vector<QvMenuEntry> entries;
  for (PaletteFormat format : kPaletteFormats) {
    // The extension serves as the entry's id and is matched again after the choice, so each format
    // needs an extension of its own.
    entries.push_back({extensionOf(format), QStringLiteral("Tải ") + extensionOf(format)});
  }
  // The menu is placed in window coordinates: a 120 by 32 button whose corner maps to (700, 20)
  // gives the anchor (700, 20, 120, 32).
  const QRect anchor(download_->mapTo(window(), QPoint(0, 0)), download_->size());
  // The choice can arrive after the view has been deleted; the QPointer is then null and nothing
  // happens.
  QvOverflowMenu::open(window(), anchor, std::nullopt, entries, [self = QPointer<PaletteDetailView>(this)](const QString& id) {
    if (!self) return;
    for (PaletteFormat format : kPaletteFormats) {
      const auto download = self->state_.onDownload;
      if (extensionOf(format) == id && download) download(format);
    }
  });
}

}  // namespace quorvel
