#include "app/src/screens/tile_iso/tile_iso_screen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/common/export_failure.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/tile_editor/tile_frame.h"
#include "app/src/screens/tile_iso/iso_map_provider.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_map_files.h"
#include "app/src/screens/tile_kit/tile_sample_box.h"
#include "core/src/game/iso/iso_map.h"
#include "core/src/game/iso/iso_stroke.h"
#include "core/src/io/png.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

using namespace Qt::StringLiterals;

constexpr int kTileSizes[] = {32, 64, 128};
constexpr int kSampleScale = 8;
constexpr int kSampleBoxHeight = 232;
// The sample's checkerboard: a cell a step lighter than the popup fill it alternates with.
const QColor kSampleChecker = QColor(0x26, 0x2a, 0x31);

QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

QString label(IsoMaterial material) { return QString::fromUtf8(IsoMaterials::label(material)); }

QString label(IsoTool tool) { return QString::fromUtf8(kIsoTools.label(tool)); }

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

QvStyledText* optionLabel(const QString& text, int size) {
  auto* line = new QvStyledText(text, QvType::bodySmall().withSize(size).withColor(TileOption::optionText(false)));
  line->setAlignment(Qt::AlignHCenter);
  return line;
}

// A rotate button: an option box that is never selected, the icon and the text in a centred row.
TileOption* rotateButton(const QString& text, const QvIconDataPtr& icon, const QString& semantics,
                         std::function<void()> onTap) {
  auto* face = new QWidget;
  auto* row = new QHBoxLayout(face);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  row->addStretch(1);
  auto* glyph = new QvIcon(icon, 18);
  glyph->setColor(token(QvColors::textStrong));
  row->addWidget(glyph);
  row->addWidget(new QvStyledText(text, QvType::bodySmall().withSize(13).withColor(token(QvColors::textStrong))));
  row->addStretch(1);
  return new TileOption(face, {false, std::move(onTap), semantics, 44, QMargins()});
}

QStringList exportLines(int scale) {
  return {u"tileset %1 × %2 px · 5 khối × 3 mặt"_s.arg(160 * scale).arg(24 * scale),
          u"Godot TileMap · Isometric layout"_s, u"Tiled .tmj · orientation=\"isometric\""_s};
}

}  // namespace

TileIsoScreen::TileIsoScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  map_ = container.read(isoMapProvider);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  runGuarded(this, &TileIsoScreen::toast, [this] {
    build();
    sync();
  });
}

TileIsoScreen::~TileIsoScreen() = default;

void TileIsoScreen::toast(const QString& text) { showToast(this, text); }

void TileIsoScreen::go(const QString& screenId) { router_->go(Locations::of(screenId)); }

QString TileIsoScreen::subtitle() const {
  const int k = scale();
  return u"ô %1 × %2 · khối cao %3 px · bản đồ %4 × %4 · %5 khối"_s.arg(32 * k)
      .arg(16 * k)
      .arg(8 * k)
      .arg(IsoMap::kSize)
      .arg(map_->blockCount());
}

QString TileIsoScreen::info() const {
  if (hover_ < 0) return u"chạm vào mặt trên của khối"_s;
  return u"ô (%1, %2) · tầng %3 · %4"_s.arg(hover_ % IsoMap::kSize)
      .arg(hover_ / IsoMap::kSize)
      .arg(map_->height(hover_))
      .arg(label(map_->material(hover_)));
}

void TileIsoScreen::selectMaterial(IsoMaterial material) {
  material_ = material;
  sync();
}

void TileIsoScreen::selectTool(IsoTool tool) {
  tool_ = tool;
  sync();
}

void TileIsoScreen::rotate(bool clockwise) {
  map_->rotate(clockwise);
  hover_ = -1;
  sync();
}

void TileIsoScreen::setGrid(bool on) {
  grid_ = on;
  sync();
}

void TileIsoScreen::setTileSize(int size) {
  tileSize_ = size;
  sync();
}

void TileIsoScreen::down(QPointF point) {
  // A stroke keeps the tool and material it started with until the release.
  stroke_ = std::make_unique<IsoStroke>(*map_, tool_, material_);
  hover_ = map_->pick(point.x(), point.y());
  stroke_->add(hover_);
  sync();
}

void TileIsoScreen::drag(QPointF point) {
  if (!stroke_) return;
  const int cell = map_->pick(point.x(), point.y());
  const bool changed = stroke_->add(cell);
  if (changed || cell != hover_) {
    hover_ = cell;
    sync();
  }
}

void TileIsoScreen::hoverAt(std::optional<QPointF> point) {
  const int cell = point ? map_->pick(point->x(), point->y()) : -1;
  if (cell == hover_) return;
  hover_ = cell;
  sync();
}

void TileIsoScreen::exportFiles() {
  const std::shared_ptr<ExportSink> sink = container_.read(exportSinkProvider);
  auto copy = std::make_shared<const IsoMap>(*map_);
  const int k = scale();
  const auto failed = [](TileIsoScreen& screen, const QString& text) { screen.toast(kExportFailurePrefix + text); };
  futureFrom([&] {
    return exportTileMapFiles(sink, [copy, k] {
      return TileMapFiles{kImageName, Png::encode(*IsoMap::tilesetImage(k)), kMapName, copy->toTmj(k)};
    });
  }).whenDone(guarded(this, failed, [this](const Future<void>& done) {
    done.result();
    toast(u"Đã xuất "_s + kImageName + u" + "_s + kMapName);
  }));
}

void TileIsoScreen::build() {
  const auto act = [this](auto fn) { return guarded(this, &TileIsoScreen::toast, std::move(fn)); };

  std::vector<QWidget*> left;
  left.push_back(tileSection(u"Khối"_s));
  std::vector<QWidget*> materials;
  for (const auto& row : kIsoMaterials.rows()) {
    const IsoMaterial material = row.value;
    auto* icon = pixelView(IsoMap::blockIcon(material), 2);
    auto* text = optionLabel(label(material), 12);
    auto* option = new TileOption(centredColumn({icon, text}, 2), {false, act([this, material] { selectMaterial(material); }),
                                                                   u"Khối "_s + label(material), 76, QMargins()});
    option->setObjectName(u"iso-material-"_s + QString::fromUtf8(row.name));
    materialOptions_.push_back(option);
    materialLabels_.push_back(text);
    materials.push_back(option);
  }
  left.push_back(new TileGrid(materials, 2, 8));
  left.push_back(tileSection(u"Công cụ"_s));
  std::vector<QWidget*> tools;
  for (const auto& row : kIsoTools.rows()) {
    const IsoTool tool = row.value;
    auto* text = optionLabel(label(tool), 13);
    auto* option = new TileOption(centredColumn({text}, 0),
                                  {false, act([this, tool] { selectTool(tool); }), label(tool), 44, QMargins()});
    option->setObjectName(u"iso-tool-"_s + QString::fromUtf8(row.name));
    toolOptions_.push_back(option);
    toolLabels_.push_back(text);
    tools.push_back(option);
  }
  left.push_back(new TileGrid(tools, 2, 6));
  left.push_back(tileSection(u"Góc nhìn"_s));
  auto* rotations = new QWidget;
  auto* rotationRow = new QHBoxLayout(rotations);
  rotationRow->setContentsMargins(0, 0, 0, 0);
  rotationRow->setSpacing(6);
  TileOption* turnLeft = rotateButton(u"Xoay trái"_s, QvIcons::rotateLeft(), u"Xoay bản đồ sang trái 90 độ"_s,
                                      act([this] { rotate(false); }));
  TileOption* turnRight = rotateButton(u"Xoay phải"_s, QvIcons::rotateRight(), u"Xoay bản đồ sang phải 90 độ"_s,
                                       act([this] { rotate(true); }));
  turnLeft->setObjectName(u"iso-rotate-left"_s);
  turnRight->setObjectName(u"iso-rotate-right"_s);
  rotationRow->addWidget(turnLeft, 1);
  rotationRow->addWidget(turnRight, 1);
  left.push_back(rotations);
  gridSwitch_ = new SwitchRow({u"Viền lưới kim cương"_s, std::nullopt, grid_, act([this](bool on) { setGrid(on); }), {}});
  gridSwitch_->setObjectName(u"iso-grid"_s);
  left.push_back(gridSwitch_);
  left.push_back(new QvStyledText(u"Chạm vào mặt trên của khối để xếp chồng. Mỗi lần kéo, một ô chỉ tăng hoặc giảm một "
                                  u"tầng."_s,
                                  QvType::caption().withSize(12).withHeight(1.5).withColor(token(QvColors::textMuted))));

  std::vector<QWidget*> right;
  sampleTitle_ = new QvSectionLabel(QString());
  right.push_back(sampleTitle_);
  sample_ = new QvPixelImage(IsoMap::blockIcon(material_), kSampleScale);
  sample_->setCheckerboard(true, token(QvColors::popup), kSampleChecker);
  sample_->setSemanticLabel(u"Khối mẫu phóng to"_s);
  right.push_back(new TileSampleBox(sample_, std::nullopt, 0, kSampleBoxHeight));
  auto* rule = new QWidget;
  auto* ruleColumn = new QVBoxLayout(rule);
  ruleColumn->setContentsMargins(0, 0, 0, 0);
  ruleColumn->setSpacing(8);
  ruleColumn->addWidget(new QvStyledText(
      u"Quy tắc đường 2:1"_s, QvType::bodySmall().withSize(13).withWeight(600).withColor(token(QvColors::textStrong))));
  ruleColumn->addWidget(new QvStyledText(u"Cạnh kim cương đi 2 pixel ngang, 1 pixel dọc để nét không răng cưa. Mặt trái "
                                         u"tối hơn mặt phải một bậc, mặt trên sáng nhất."_s,
                                         QvType::caption().withSize(13).withColor(token(QvColors::textMuted))));
  right.push_back(new PanelCard(rule, QMargins(14, 12, 14, 12), token(QvColors::raised)));
  right.push_back(new QvStyledText(u"Kích thước ô"_s, QvType::caption().withSize(12).withColor(token(QvColors::textMuted))));
  std::vector<QvSegment> sizes;
  for (const int size : kTileSizes) sizes.push_back({size, u"%1 × %2"_s.arg(size).arg(size / 2), QString()});
  sizes_ = new QvSegmented(sizes, tileSize_, 52);
  sizes_->setObjectName(u"iso-tile-size"_s);
  sizes_->setOnChanged(act([this](const QVariant& value) { setTileSize(value.toInt()); }));
  right.push_back(sizes_);
  noteHolder_ = new QWidget;
  auto* noteColumn = new QVBoxLayout(noteHolder_);
  noteColumn->setContentsMargins(0, 0, 0, 0);
  right.push_back(noteHolder_);

  PixelMapView::State view;
  view.label = u"Bản đồ isometric %1 × %1 ô"_s.arg(IsoMap::kSize);
  view.window = QRect(kWindowX, kWindowY, kWindowWidth, kWindowHeight);
  view.maxScale = 2;
  mapView_ = new PixelMapView(view);
  mapView_->setObjectName(u"iso-map"_s);
  pill_ = new TilePill(QString());

  TileFrame::State frame;
  frame.screenId = ScreenIds::kTileIso;
  frame_ = new TileFrame({left, right, new TileWorkArea(mapView_, {pill_})}, frame);
  layout()->addWidget(frame_);
}

void TileIsoScreen::sync() {
  const auto act = [this](auto fn) { return guarded(this, &TileIsoScreen::toast, std::move(fn)); };

  TileFrame::State frame;
  frame.screenId = ScreenIds::kTileIso;
  frame.title = u"iso_village.qvl"_s;
  frame.subtitle = subtitle();
  frame.exportLabel = u"Xuất tileset"_s;
  frame.onExport = act([this] { exportFiles(); });
  frame.onGo = act([this](const QString& id) { go(id); });
  frame.shortcuts = {
      {KeyChord::plain(Qt::Key_BracketLeft), act([this] { rotate(false); })},
      {KeyChord::plain(Qt::Key_BracketRight), act([this] { rotate(true); })},
  };
  frame.leftWidth = 292;
  frame.rightWidth = 380;
  frame_->setState(std::move(frame));

  PixelMapView::State view = mapView_->state();
  view.image = map_->render(grid_, hover_);
  view.onDown = act([this](QPointF point) { down(point); });
  view.onMove = act([this](QPointF point) { drag(point); });
  view.onUp = act([this] { stroke_.reset(); });
  view.onHover = act([this](std::optional<QPointF> point) { hoverAt(point); });
  mapView_->setState(std::move(view));
  pill_->setText(info());
  pill_->updateGeometry();

  for (std::size_t i = 0; i < materialOptions_.size(); ++i) {
    const IsoMaterial material = kIsoMaterials.rows()[i].value;
    const bool selected = material == material_;
    materialOptions_[i]->setState({selected, act([this, material] { selectMaterial(material); }),
                                   u"Khối "_s + label(material), 76, QMargins()});
    materialLabels_[i]->setStyle(materialLabels_[i]->style().withColor(TileOption::optionText(selected)));
  }
  for (std::size_t i = 0; i < toolOptions_.size(); ++i) {
    const IsoTool tool = kIsoTools.rows()[i].value;
    const bool selected = tool == tool_;
    toolOptions_[i]->setState({selected, act([this, tool] { selectTool(tool); }), label(tool), 44, QMargins()});
    toolLabels_[i]->setStyle(toolLabels_[i]->style().withColor(TileOption::optionText(selected)));
  }
  gridSwitch_->setState({u"Viền lưới kim cương"_s, std::nullopt, grid_, act([this](bool on) { setGrid(on); }), {}});
  sampleTitle_->setText(u"Mẫu khối · "_s + label(material_));
  sample_->setPixels(IsoMap::blockIcon(material_));
  sizes_->setValue(tileSize_);
  if (noteScale_ != scale()) {
    // The note's lines are fixed at construction: a new tile size gets a new note.
    noteScale_ = scale();
    QLayout* column = noteHolder_->layout();
    while (QLayoutItem* item = column->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    column->addWidget(new TileExportNote(exportLines(noteScale_), act([this] { go(ScreenIds::kExport); })));
  }
}

}  // namespace quorvel
