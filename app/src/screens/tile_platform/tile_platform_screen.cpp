#include "app/src/screens/tile_platform/tile_platform_screen.h"

#include <algorithm>
#include <cmath>

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/common/export_failure.h"
#include "app/src/screens/kit_clock/frame_clock.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_editor/tile_frame.h"
#include "app/src/screens/tile_kit/tile_colors.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_map_files.h"
#include "app/src/screens/tile_kit/tile_sample_box.h"
#include "app/src/screens/tile_platform/platform_level_provider.h"
#include "app/src/screens/tile_platform/platform_panels.h"
#include "core/src/game/platformer/platform_level.h"
#include "core/src/util/decimal.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_motion.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

constexpr int kTile = PlatformLevel::kTileSize;
constexpr int kSampleScale = 10;
// The night sky behind the tile pictures, the darkest band of the level's own sky.
constexpr std::string_view kSky = "#29366f";

QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

QString label(PlatformTileKind kind) { return QString::fromUtf8(PlatformTileKinds::label(kind)); }

// One decimal with a comma, rounded half away from zero.
QString oneDecimal(double value) { return QString::fromStdString(fixedDecimal(value, 1)).replace(u'.', u','); }

// The palette's picture of a kind: on the sky, joined to itself on both sides and below, open above.
PixelBufferPtr kindPicture(PlatformTileKind kind, int phase) {
  auto image = std::make_shared<PixelBuffer>(kTile, kTile);
  image->fill(TileColors::hex(kSky));
  PlatformLevel::drawTile(*image, 0, 0, kind, kind, std::nullopt, phase, kind, 3, 3, kind);
  return image;
}

QWidget* centredColumn(std::vector<QWidget*> children, int gap) {
  auto* face = new QWidget;
  auto* column = new QVBoxLayout(face);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(gap);
  column->addStretch(1);
  for (QWidget* child : children) column->addWidget(child, 0, Qt::AlignHCenter);
  column->addStretch(1);
  return face;
}

QColor kindText(bool selected) { return token(selected ? QvColors::accent : QvColors::text); }

}  // namespace

TilePlatformScreen::TilePlatformScreen(ProviderContainer& container, std::shared_ptr<FrameClock> clock,
                                       QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  level_ = container.read(platformLevelProvider);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  // The ticker dies with the screen, so no tick runs after it is gone.
  ticker_ = std::make_unique<PeriodicTicks>(std::move(clock), guarded(this, &TilePlatformScreen::toast, [this] { tick(); }));
  runGuarded(this, &TilePlatformScreen::toast, [this] {
    build();
    sync();
    ticker_->start(kPhaseMs);
  });
}

TilePlatformScreen::~TilePlatformScreen() = default;

void TilePlatformScreen::toast(const QString& text) { showToast(this, text); }

void TilePlatformScreen::go(const QString& screenId) { router_->go(Locations::of(screenId)); }

QvPixelImage* TilePlatformScreen::kindIcon(PlatformTileKind kind) const {
  return kindIcons_.at(static_cast<std::size_t>(kind));
}

QString TilePlatformScreen::info() const {
  if (hover_ < 0) return u"trỏ vào màn chơi"_s;
  QString text = u"ô (%1, %2) · "_s.arg(hover_ % level_->width()).arg(hover_ / level_->width());
  const std::optional<PlatformTileKind> cell = level_->cell(hover_);
  if (!cell) return text + u"trống"_s;
  return text + label(*cell) + u" · "_s + QString::fromUtf8(PlatformTileKinds::info(*cell).note);
}

QString TilePlatformScreen::jumpNote() const {
  const JumpArc right = level_->jumpArc(1);
  const JumpArc left = level_->jumpArc(-1);
  const double distance = std::max(right.distanceTiles(), left.distanceTiles());
  return u"Đường chấm vàng: nhảy cao %1 ô, xa %2 ô từ điểm xuất phát — giúp đặt bục vừa tầm với."_s.arg(
      oneDecimal(right.peakTiles()), oneDecimal(distance));
}

int TilePlatformScreen::cellAt(QPointF point) const {
  const double column = std::floor(point.x() / kTile);
  const double row = std::floor(point.y() / kTile);
  if (column < 0 || row < 0 || column >= level_->width() || row >= level_->height()) return -1;
  return static_cast<int>(row) * level_->width() + static_cast<int>(column);
}

void TilePlatformScreen::selectKind(PlatformTileKind kind) {
  kind_ = kind;
  tool_ = PlatformTool::brush;
  sync();
}

void TilePlatformScreen::selectTool(PlatformTool tool) {
  tool_ = tool;
  sync();
}

void TilePlatformScreen::apply(int cell) {
  if (cell < 0) return;
  hover_ = cell;
  switch (tool_) {
    case PlatformTool::brush:
      if (level_->cell(cell) != kind_) level_->setCell(cell, kind_);
      break;
    case PlatformTool::erase:
      if (level_->cell(cell)) level_->setCell(cell, std::nullopt);
      break;
    case PlatformTool::spawn:
      level_->setSpawn(cell);
      break;
  }
  sync();
}

void TilePlatformScreen::hoverAt(std::optional<QPointF> point) {
  const int cell = point ? cellAt(*point) : -1;
  if (cell == hover_) return;
  hover_ = cell;
  sync();
}

void TilePlatformScreen::tick() {
  // Decoration only: it stands still while animation is off or the system asks for less motion.
  if (!animate_ || QvMotion::reduceMotion()) return;
  phase_ = (phase_ + 1) % 4;
  sync();
}

void TilePlatformScreen::exportFiles() {
  const std::shared_ptr<ExportSink> sink = container_.read(exportSinkProvider);
  auto copy = std::make_shared<const PlatformLevel>(*level_);
  const auto failed = [](TilePlatformScreen& screen, const QString& text) {
    screen.toast(kExportFailurePrefix + text);
  };
  futureFrom([&] {
    return exportTileMapFiles(sink, [copy] {
      PlatformLevelFiles files = copy->exportLevel();
      return TileMapFiles{kImageName, std::move(files.tilesetPng), kMapName, std::move(files.tmj)};
    });
  }).whenDone(guarded(this, failed, [this](const Future<void>& done) {
    done.result();
    toast(u"Đã xuất "_s + kImageName + u" + "_s + kMapName);
  }));
}

void TilePlatformScreen::build() {
  const auto act = [this](auto fn) { return guarded(this, &TilePlatformScreen::toast, std::move(fn)); };

  std::vector<QWidget*> left;
  left.push_back(tileSection(u"Bộ ô"_s));
  std::vector<QWidget*> kinds;
  for (const auto& row : kPlatformTileKinds.rows()) {
    auto* icon = pixelView(kindPicture(row.value, phase_), 2);
    auto* text = new QvStyledText(label(row.value), QvType::caption().withSize(10).withColor(kindText(false)));
    text->setMaxLines(1);
    text->setAlignment(Qt::AlignHCenter);
    auto* option = new TileOption(centredColumn({icon, text}, 3), {});
    option->setObjectName(u"platform-kind-"_s + QString::fromUtf8(row.name));
    kindOptions_.push_back(option);
    kindIcons_.push_back(icon);
    kindLabels_.push_back(text);
    kinds.push_back(option);
  }
  left.push_back(new TileGrid(kinds, 3, 6));
  left.push_back(tileSection(u"Công cụ"_s));
  std::vector<QvSegment> tools;
  for (const auto& row : kPlatformTools.rows()) {
    tools.push_back({static_cast<int>(row.value), QString::fromUtf8(row.label), QString()});
  }
  tools_ = new QvSegmented(tools, static_cast<int>(tool_), 52);
  tools_->setObjectName(u"platform-tool"_s);
  tools_->setOnChanged(act([this](const QVariant& value) { selectTool(static_cast<PlatformTool>(value.toInt())); }));
  left.push_back(tools_);
  const char* switchKeys[] = {"platform-collision", "platform-arcs", "platform-animate", "platform-grid"};
  for (const char* key : switchKeys) {
    auto* row = new SwitchRow({});
    row->setObjectName(QString::fromLatin1(key));
    switches_.push_back(row);
    left.push_back(row);
  }

  std::vector<QWidget*> right;
  sampleTitle_ = new QvSectionLabel(QString());
  right.push_back(sampleTitle_);
  sample_ = new QvPixelImage(PlatformLevel::tileImage(kind_, true, phase_), kSampleScale);
  sample_->setSemanticLabel(u"Ô mẫu phóng to"_s);
  right.push_back(new TileSampleBox(sample_, QColor::fromRgba(TileColors::hex(kSky)), 12));
  props_ = new PlatformProps({u"Va chạm"_s, u"Hoạt ảnh"_s, u"Tự nối viền"_s, u"Đang dùng"_s});
  right.push_back(props_);
  auto* jump = new QWidget;
  auto* jumpColumn = new QVBoxLayout(jump);
  jumpColumn->setContentsMargins(0, 0, 0, 0);
  jumpColumn->setSpacing(6);
  jumpColumn->addWidget(new QvStyledText(
      u"Tầm nhảy"_s, QvType::bodySmall().withSize(13).withWeight(600).withColor(token(QvColors::textStrong))));
  jumpNote_ = new QvStyledText(QString(), QvType::caption().withSize(12).withHeight(1.5).withColor(token(QvColors::textMuted)));
  jumpNote_->setObjectName(u"platform-jump"_s);
  jumpColumn->addWidget(jumpNote_);
  right.push_back(new PanelCard(jump, QMargins(14, 12, 14, 12), token(QvColors::raised)));
  // The level is played in the game preview.
  auto* play = new QvButton(u"Chạy thử trong game"_s, QvButtonVariant::secondary, QvButtonSize::small);
  play->setObjectName(ScreenIds::navKey(ScreenIds::kGamePreview));
  play->setOnPressed(act([this] { go(ScreenIds::kGamePreview); }));
  right.push_back(play);
  right.push_back(new TileExportNote({u"tileset 176 × 16 px · 11 ô"_s, u"Godot TileSet · physics + one-way"_s,
                                      u"LDtk / Tiled · thuộc tính \"type\""_s},
                                     act([this] { go(ScreenIds::kExport); })));

  PixelMapView::State view;
  view.label = u"Màn chơi platformer %1 × %2 ô"_s.arg(level_->width()).arg(level_->height());
  view.maxScale = 2;
  mapView_ = new BorderedMapView(view);
  mapView_->setObjectName(u"platform-map"_s);
  pill_ = new TilePill(QString());
  legend_ = new PlatformLegend;

  TileFrame::State frame;
  frame.screenId = ScreenIds::kTilePlatform;
  frame_ = new TileFrame({left, right, new TileWorkArea(mapView_, {pill_, legend_})}, frame);
  layout()->addWidget(frame_);
}

void TilePlatformScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &TilePlatformScreen::toast, std::move(fn)); };

  TileFrame::State frame;
  frame.screenId = ScreenIds::kTilePlatform;
  frame.title = u"level_1-1.qvl"_s;
  frame.subtitle = u"ô 16 × 16 · màn %1 × %2 · nhìn ngang"_s.arg(level_->width()).arg(level_->height());
  frame.exportLabel = u"Xuất màn chơi"_s;
  frame.onExport = act([this] { exportFiles(); });
  frame.onGo = act([this](const QString& id) { go(id); });
  frame.leftWidth = 268;
  frame.rightWidth = 360;
  frame_->setState(std::move(frame));

  PixelMapView::State view = mapView_->state();
  view.image = level_->render(collision_, grid_, hover_, arcs_, phase_);
  view.onDown = act([this](QPointF point) {
    painting_ = tool_ != PlatformTool::spawn;
    apply(cellAt(point));
  });
  view.onMove = act([this](QPointF point) {
    const int cell = cellAt(point);
    if (painting_ && cell != hover_) apply(cell);
  });
  view.onUp = act([this] { painting_ = false; });
  view.onHover = act([this](std::optional<QPointF> point) { hoverAt(point); });
  mapView_->setState(std::move(view));
  pill_->setText(info());
  pill_->updateGeometry();
  legend_->setCollisionView(collision_);

  for (std::size_t i = 0; i < kindOptions_.size(); ++i) {
    const PlatformTileKind kind = kPlatformTileKinds.rows()[i].value;
    const bool selected = kind == kind_ && tool_ == PlatformTool::brush;
    kindOptions_[i]->setState({selected, act([this, kind] { selectKind(kind); }), label(kind), 64, QMargins()});
    kindIcons_[i]->setPixels(kindPicture(kind, phase_));
    kindLabels_[i]->setStyle(kindLabels_[i]->style().withColor(kindText(selected)));
  }
  tools_->setValue(static_cast<int>(tool_));
  const auto toggle = [this, act](bool& flag) { return act([this, &flag](bool on) {
    flag = on;
    sync();
  }); };
  switches_[0]->setState({u"Lớp va chạm"_s, std::nullopt, collision_, toggle(collision_), {}});
  switches_[1]->setState({u"Tầm nhảy"_s, std::nullopt, arcs_, toggle(arcs_), {}});
  switches_[2]->setState({u"Ô động"_s, std::nullopt, animate_, toggle(animate_), {}});
  switches_[3]->setState({u"Lưới ô"_s, std::nullopt, grid_, toggle(grid_), {}});

  sampleTitle_->setText(u"Ô đang chọn · "_s + label(kind_));
  sample_->setPixels(PlatformLevel::tileImage(kind_, true, phase_));
  const PlatformTileInfo& info = PlatformTileKinds::info(kind_);
  props_->setValues({QString::fromUtf8(info.note), QString::fromStdString(PlatformTileKinds::animationLabel(kind_)),
                     kind_ == PlatformTileKind::grass ? u"có · cỏ mọc ở mặt trên"_s : u"không"_s,
                     u"%1 ô trên màn"_s.arg(level_->count(kind_))});
  jumpNote_->setText(jumpNote());
}

}  // namespace quorvel
