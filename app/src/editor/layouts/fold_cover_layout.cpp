/*
 * Shows the open project on a folded device's outer screen, without a canvas: a preview with frame
 * dots, play and GIF buttons, the layer button, a few colours and a card that leads to the
 * unfolded editor. buildColumn creates the widgets once, and sync then brings them up to date from
 * the controller, except for the file name and the card's text, which follow the scope themselves.
 * The GIF button depends on two flags, gifBusy_ and gifSaved_, and syncGifButton has to run after
 * either changes. Saving needs the controller that sync stores.
 */
#include "app/src/editor/layouts/fold_cover_layout.h"

#include <algorithm>
#include <functional>

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_names.h"
#include "app/src/editor/common/big_button.h"
#include "app/src/editor/common/editor_notice.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/swatch_tile.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/fold_parts.h"
#include "app/src/editor/panels/colors/top_colors.h"
#include "app/src/editor/panels/layers/layer_sheet.h"
#include "app/src/editor/panels/top_bar/document_meta.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/game/sheets/sprite_sheet_export.h"
#include "core/src/model/document.h"
#include "core/src/model/layers.h"
#include "core/src/render/composite_cache.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_interaction.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kPreviewInset = 24;
constexpr int kDotsBottom = 14;
constexpr int kSwatchGap = 6;

QString hexOf(Color color) { return QString::fromStdString(Rgba::toHex(color)); }

// One dot per frame along the preview's bottom edge: the current frame an accent pill 18 × 6, the others
// grey circles 6 wide, 3 apart on each side.
class FrameDots final : public QWidget {
 public:
  explicit FrameDots(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cover-dots"));
    // The dots lie over the preview, so presses on them have to pass through to it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  // Unchanged values return early and cause no repaint. The strip is not in any layout, so it has
  // to resize itself when the count changes.
  void set(int count, int current) {
    if (count == count_ && current == current_) return;
    count_ = count;
    current_ = current;
    resize(sizeHint());
    update();
  }
  int count() const { return count_; }
  int current() const { return current_; }

  // Each dot takes its own width plus 3 on either side. Four frames need 18 for the pill, 3 × 6
  // for the circles and 4 × 6 for the gaps, 60 in all; no frames give width 0.
  QSize sizeHint() const override { return {count_ > 0 ? 18 + 6 * (count_ - 1) + 6 * count_ : 0, 6}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Starts half a gap in, matching the 3 pixels that sizeHint counts before the first dot. With
    // four frames and the first one current, the dots start at 3, 27, 39 and 51, and the last ends
    // at 57 of 60.
    double x = 3;
    for (int i = 0; i < count_; ++i) {
      const double w = i == current_ ? 18 : 6;
      painter.setBrush(i == current_ ? QColor(QvColors::accent) : QColor(QvColors::border));
      painter.drawRoundedRect(QRectF(x, 0, w, 6), 3, 3);
      x += w + 6;
    }
  }

 private:
  int count_ = 0;
  int current_ = 0;
};

// A device opened like a book: two outlined rectangles 11 × 20, 3 apart, in the accent colour.
class OpenIcon final : public QWidget {
 public:
  explicit OpenIcon(QWidget* parent) : QWidget(parent) { setFixedSize(28, 24); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QvColors::accent), 1.75));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 2, 11, 20), 3, 3);
    painter.drawRoundedRect(QRectF(15, 2, 11, 20), 3, 3);
  }
};

// The unfold card's face: a bordered box that takes the highlight of its tap area under the pointer.
class CardFace final : public QWidget {
 public:
  // The face is created as a child of the card it points to, and reads the card's interaction
  // state each time it paints.
  explicit CardFace(QvTapArea* card) : QWidget(card), card_(card) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12,
                           qvStateColor(QColor(QvColors::raised), card_->interaction()), QColor(QvColors::border));
  }

 private:
  QvTapArea* card_;
};

}  // namespace

// The scrolling column's content, with the preview square and its dots.
class FoldCoverLayout::Column final : public QWidget {
 public:
  explicit Column(QWidget* parent) : QWidget(parent) {}

  // Both are null until buildColumn sets them, which has to happen before fit or placeDots runs.
  PreviewSquare* square = nullptr;
  FrameDots* dots = nullptr;

  // The square as wide as a column of that width allows. Set from the layout's width, not the column's:
  // the column cannot get narrower than the square it holds.
  void fit(int width) {
    const QMargins margins = layout()->contentsMargins();
    // A layout 400 wide with side margins of 20 gives a square of 360. The lower bound of 1 keeps
    // the side positive when the window is narrower than the margins.
    square->setSide(std::max(1, width - margins.left() - margins.right()));
    dots->raise();
    placeDots();
  }
  // Centres the dots across the square and keeps them kDotsBottom above its lower edge: a strip 60
  // wide in a square of 360 goes to x = 150, y = 360 - 14 - 6 = 340. Call it again whenever the
  // square or the strip changes size.
  void placeDots() { dots->move((square->width() - dots->width()) / 2, square->height() - kDotsBottom - dots->height()); }
};

// The clock runs the timer that takes the "saved" label down again; without one given, the Qt
// clock is used.
FoldCoverLayout::FoldCoverLayout(const EditorActions& actions, QWidget* parent, std::shared_ptr<EditorClock> clock)
    : QWidget(parent), providers_(actions.providers), clock_(clock ? std::move(clock) : qtEditorClock()) {
  setObjectName(QStringLiteral("layout-foldCover"));
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(buildColumn(actions));
  // The canvas stack, which carries the editor's notice, is not shown here: the layout shows it itself.
  auto* notice = new EditorNotice(this);
  notice_ = notice;
  // Comes last because sync uses the column's widgets and the notice, which have to exist by then.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

FoldCoverLayout::~FoldCoverLayout() = default;

void FoldCoverLayout::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  column_->fit(width());
  // The notice is in no layout, so its geometry is set by hand, here and in sync.
  notice_->setGeometry(rect());
}

// Creates the blocks from top to bottom and stores in members those that sync changes later.
// Labels that start empty get their text from sync or from their own followScope call.
QWidget* FoldCoverLayout::buildColumn(const EditorActions& actions) {
  column_ = new Column(this);
  auto* blocks = new QVBoxLayout(column_);
  blocks->setContentsMargins(20, 32, 20, 32);
  blocks->setSpacing(0);

  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  auto* names = new QVBoxLayout;
  names->setSpacing(2);
  auto* name = new QvStyledText(QString(), fileNameStyle(), column_);
  name->setObjectName(QStringLiteral("file-name"));
  name->setMaxLines(1);
  names->addWidget(name);
  names->addWidget(new QvStyledText(QStringLiteral("Sửa lần cuối trên màn hình trong"), QvType::caption(), column_));
  header->addLayout(names, 1);
  auto* projects = new QvIconButton(QvIcons::projects(), QStringLiteral("Dự án"), column_);
  projects->setBodySize(44);
  projects->setIconSize(22);
  projects->setObjectName(ScreenIds::navKey(actions.homeScreenId));
  projects->setOnPressed(actions.onHome);
  header->addWidget(projects, 0, Qt::AlignVCenter);
  blocks->addLayout(header);
  blocks->addSpacing(16);
  // The name label follows the scope itself, so sync does not touch it.
  followScope(name, [name](EditorController& controller) { name->setText(controller.name()); });

  // The side of 200 is only a starting value; the layout's resize event replaces it through fit.
  column_->square = new PreviewSquare(200, kPreviewInset, 16, column_);
  column_->square->setObjectName(QStringLiteral("cover-preview"));
  column_->dots = new FrameDots(column_->square);
  dots_ = column_->dots;
  blocks->addWidget(column_->square, 0, Qt::AlignHCenter);
  blocks->addSpacing(16);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(10);
  play_ = new BigButton(QStringLiteral("Phát"), {}, false, false, 52, column_);
  play_->setObjectName(QStringLiteral("cover-play"));
  // The tap only toggles playback. The label changes in sync, which reads isPlaying, so it is also
  // right when playback starts or stops some other way.
  play_->setOnTap(scopeAction(play_, [](EditorScope& scope) { scope.controller().togglePlay(); }));
  gif_ = new BigButton(QStringLiteral("Lưu GIF nhanh"), {}, false, false, 52, column_);
  gif_->setObjectName(QStringLiteral("cover-gif"));
  buttons->addWidget(play_, 1);
  buttons->addWidget(gif_, 1);
  blocks->addLayout(buttons);
  blocks->addSpacing(10);
  // The button was built without a tap handler and gets it here.
  syncGifButton();

  layers_ = new BigButton(QStringLiteral("Lớp"), {}, false, false, 44, column_);
  layers_->setObjectName(QStringLiteral("cover-layers"));
  // A QPointer turns null when the button is destroyed, so the handler never passes on a dangling
  // pointer.
  QPointer<BigButton> layers(layers_);
  layers_->setOnTap([layers] {
    if (layers) showLayerSheet(layers);
  });
  blocks->addWidget(layers_);
  blocks->addSpacing(18);
  blocks->addWidget(new QvSectionLabel(QStringLiteral("Màu đang chọn"), column_));
  blocks->addSpacing(8);
  colorRow_ = new QWidget(column_);
  colorRow_->setObjectName(QStringLiteral("cover-colors"));
  auto* colors = new QHBoxLayout(colorRow_);
  colors->setContentsMargins(0, 0, 0, 0);
  colors->setSpacing(kSwatchGap);
  blocks->addWidget(colorRow_);
  // The stretch takes the spare height and pushes the card to the bottom; the fixed 24 after it
  // keeps a gap when the column is taller than the screen and there is no spare height.
  blocks->addStretch(1);
  blocks->addSpacing(24);

  auto* card = new QvTapArea(column_);
  card->setObjectName(ScreenIds::navKey(ScreenIds::kFoldOpen));
  card->setSemanticLabel(QStringLiteral("Mở máy để vẽ tiếp"));
  card->setBorderRadius(12);
  card->setMinSize({44, 44});
  auto* face = new CardFace(card);
  auto* faceRow = new QHBoxLayout(face);
  faceRow->setContentsMargins(16, 14, 16, 14);
  faceRow->setSpacing(14);
  faceRow->addWidget(new OpenIcon(face), 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(new QvStyledText(QStringLiteral("Mở máy để vẽ tiếp"),
                                    QvType::bodySmall().withWeight(600).withColor(QColor(QvColors::textStrong)), face));
  auto* keep = new QvStyledText(QString(), QvType::caption(), face);
  keep->setObjectName(QStringLiteral("cover-keep"));
  texts->addWidget(keep);
  faceRow->addLayout(texts, 1);
  card->setContent(face);
  // Unfolding keeps the open project: the fold route is given its id (a demo has none).
  card->setOnTap([go = actions.go, id = actions.projectId] {
    if (go) go(Locations::editor(id, ScreenIds::kFoldOpen));
  });
  // CardFace reads the interaction state only while painting, so a change has to trigger a
  // repaint. With face as the context object, the connection ends when the face is destroyed.
  connect(card, &QvTapArea::interactionChanged, face, [face] { face->update(); });
  followScope(keep, [keep](EditorController& controller) { keep->setText(keepText(controller.frame(), controller.primary())); });
  blocks->addWidget(card);

  QScrollArea* scroll = quietScroll(column_, Qt::Vertical);
  scroll->setObjectName(QStringLiteral("cover-scroll"));
  return scroll;
}

// The primary colour comes first, then the frame's colours in their given order without the
// primary. Primary red with frame colours blue, red and green gives red, blue, green. The result
// is never empty, and the limit is checked before each addition, so kMaxColors includes the
// primary.
std::vector<Color> FoldCoverLayout::coverColors(Color primary, const std::vector<Color>& frameColors) {
  std::vector<Color> colors{primary};
  for (Color color : frameColors) {
    if (colors.size() >= static_cast<size_t>(kMaxColors)) break;
    if (color != primary) colors.push_back(color);
  }
  return colors;
}

// Frames count from 0 in the controller and from 1 in the text, so frame 0 reads "khung 1".
QString FoldCoverLayout::keepText(int frame, Color primary) {
  return QStringLiteral("Giữ nguyên khung ") + QString::number(frame + 1) + QStringLiteral(", màu ") + hexOf(primary) +
         QStringLiteral(" và công cụ");
}

PreviewSquare* FoldCoverLayout::preview() const { return column_->square; }

void FoldCoverLayout::sync(EditorController& controller) {
  // saveGif and its notices use this pointer; before the first sync a tap on the GIF button does
  // nothing.
  controller_ = &controller;
  const PixelDocument& document = controller.document();
  // The cast holds because buildColumn stores only a FrameDots in dots_.
  static_cast<FrameDots*>(dots_)->set(document.frameCount(), controller.frame());
  // A new frame count changes the strip's width, so it has to be centred again after set.
  column_->placeDots();
  play_->setLabel(controller.isPlaying() ? QStringLiteral("Dừng") : QStringLiteral("Phát"));
  // Without an active layer the label leaves the name empty and still shows the layer count.
  const LayerPtr active = controller.activeLayer();
  layers_->setLabel(QStringLiteral("Lớp · ") + (active ? QString::fromStdString(active->name) : QString()) +
                    QStringLiteral(" (") + QString::number(document.layerCount()) + QLatin1Char(')'));
  syncColors(controller);
  syncGifButton();
  notice_->setGeometry(rect());
  // Keeps the notice above the scrolling column, which fills the same area.
  notice_->raise();
}

// Works out the colours for the current frame, changes the tiles only when that list differs from
// the last one shown, and then marks the selected tile. Without a flattened frame the row shows
// the primary colour alone.
void FoldCoverLayout::syncColors(EditorController& controller) {
  const PixelBufferPtr flat = controller.composites().frame(controller.frame());
  const Color primary = controller.primary();
  const std::vector<Color> colors = coverColors(primary, flat ? topColors(*flat) : std::vector<Color>());
  if (colors != shownColors_) {
    shownColors_ = colors;
    // Tiles are updated in place (a tap may be what changed the colours); only a new count adds or
    // removes tiles.
    auto* row = static_cast<QHBoxLayout*>(colorRow_->layout());
    while (swatches_.size() > colors.size()) {
      retire(swatches_.back());
      swatches_.pop_back();
    }
    while (swatches_.size() < colors.size()) {
      auto* tile = new SwatchTile(QColor(), false, {}, std::nullopt, 44, QString(), colorRow_);
      // The number is the tile's index, because the size is read before the tile is added: the
      // first is cover-color-0.
      tile->setObjectName(QStringLiteral("cover-color-") + QString::number(swatches_.size()));
      row->addWidget(tile, 1);
      swatches_.push_back(tile);
    }
    for (size_t i = 0; i < colors.size(); ++i) {
      const Color color = colors[i];
      SwatchTile* tile = swatches_[i];
      // fromRgba keeps the alpha channel, which the QColor constructor taking a QRgb would ignore.
      tile->setColor(QColor::fromRgba(color));
      tile->setSemanticLabel(controller.colorName(color) + QLatin1Char(' ') + hexOf(color));
      // A reused tile may now stand for another colour, so its handler is replaced along with its
      // face. The colour is captured by value because the list does not outlive this call.
      tile->setOnTap(scopeAction(tile, [color](EditorScope& scope) { scope.controller().setPrimary(color); }));
    }
  }
  // Runs even when the colours are unchanged. Here swatches_ and shownColors_ have the same
  // length, since the block above evens them out whenever the list changes, so one index serves
  // both.
  for (size_t i = 0; i < swatches_.size(); ++i) swatches_[i]->setTileSelected(shownColors_[i] == primary);
}

// Sets the label from gifSaved_ and the tap handler from gifBusy_, independently: a second save
// started while the "saved" label is up leaves that label in place but disables the button.
void FoldCoverLayout::syncGifButton() {
  gif_->setLabel(gifSaved_ ? QStringLiteral("Đã lưu GIF") : QStringLiteral("Lưu GIF nhanh"));
  // Disabled (drawn so) while a save runs: repeats are ignored.
  if (gifBusy_) {
    gif_->setOnTap({});
  } else {
    QPointer<FoldCoverLayout> self(this);
    gif_->setOnTap([self] {
      if (self) self->saveGif();
    });
  }
}

// Describes the export as a job and hands it to runExport. The job is given the address of
// gifBusy_ and syncGifButton as its refresh, which ties the button's state to the save.
void FoldCoverLayout::saveGif() {
  if (!controller_) return;
  // The job keeps this function for later, so it tests controller_ on each call and does not rely
  // on the check made on entry.
  const auto notice = [this](const QString& text) {
    if (controller_) controller_->showNotice(text);
  };
  // A layout built without the application's providers has no sink to save to.
  if (!providers_) return notice(kExportFailurePrefix + QStringLiteral("no export sink"));
  ExportJob<> job{
      .busy = &gifBusy_,
      .refresh = [this] { syncGifButton(); },
      .notice = notice,
      .prepare =
          [this] {
            EditorController& controller = *controller_;
            // The worker reads its own copy: the live document goes on being edited meanwhile.
            return [snapshot = controller.document().snapshot(),
                    name = ExportNames::safe(controller.name()) + QStringLiteral(".gif")] {
              ExportOptions options;
              options.scale = 8;
              options.layout = SheetLayout::row;
              options.padding = 0;
              // The build step uses only the snapshot and the name it captured, and touches
              // neither the layout nor the controller.
              return ExportBuild<>{{{name, Exporter::gif(*snapshot, options)}}};
            };
          },
      .done = [this](const ExportSaved<>&) { showGifSaved(); },
  };
  runExport(this, *providers_, std::move(job));
}

// Shows the "saved" label at once and starts a timer of kBadgeMs that clears gifSaved_ and
// refreshes the button.
void FoldCoverLayout::showGifSaved() {
  gifSaved_ = true;
  // The clock is shared and may outlive the layout, so the timer's callback checks that the layout
  // still exists before using it.
  QPointer<FoldCoverLayout> self(this);
  // The count starts again from the latest save.
  badgeTimer_ = clock_->startTimer(kBadgeMs, [self] {
    if (!self) return;
    self->gifSaved_ = false;
    self->syncGifButton();
  });
  syncGifButton();
}

}  // namespace quorvel
