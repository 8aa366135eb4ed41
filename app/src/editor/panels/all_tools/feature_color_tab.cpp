/*
 * Builds the whole tab once in the constructor and refills it in sync from the controller's state.
 * Taps go the other way: a handler calls a controller operation and leaves the widgets alone, so
 * the result shows when sync next runs. The exception is the HSV mix, which lives in mix_: the
 * sliders write it through setMix, showMix draws it at once, and addMix hands it to the
 * controller. The tab has no colours, notes or selections until sync has run, and later syncs keep
 * a half-prepared mix as long as the primary stays the same.
 */
#include "app/src/editor/panels/all_tools/feature_color_tab.h"

#include <cmath>

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/all_tools/mix_slider.h"
#include "app/src/editor/panels/all_tools/sheet_box.h"
#include "app/src/editor/panels/all_tools/sheet_grid.h"
#include "app/src/editor/panels/all_tools/sheet_link.h"
#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "app/src/editor/panels/all_tools/sheet_segs.h"
#include "app/src/editor/panels/all_tools/swatch_cell.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/color/color.h"
#include "core/src/edit/paint_options.h"
#include "core/src/model/document.h"
#include "core/src/model/lighting.h"
#include "core/src/model/palette.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_string.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// Shared by the palette grid and the grid of custom slots, so both line up in the same columns.
constexpr int kSwatchColumns = 8;
constexpr std::array<const char*, 3> kSliderLabels{"H", "S", "V"};
// Indexed by slider row, in step with kSliderLabels and mix_. Hue ends at 359 because 360 is the
// same hue as 0; hsvOf folds 360 to 0 to stay within this range.
constexpr std::array<double, 3> kSliderMaximum{359, 100, 100};

// The id is held by reference, so a row must not outlive the id it points to. The constructor uses
// up its rows in the loop right after making them.
struct LinkRow {
  const QString& screenId;
  const char* title;
  const char* subtitle;
};

// Wraps a layout in a widget that owns it. The holder has no parent yet, so the caller must add it
// to a layout. The layout may be filled before or after the call: setLayout adopts widgets already
// in it, and later ones are adopted as they are added.
QWidget* spaced(QLayout* layout) {
  auto* holder = new QWidget;
  holder->setLayout(layout);
  return holder;
}

// Cells of a list that grows and shrinks at its end, each made by make and placed in layout.
template <class Make>
void resizeCells(std::vector<SwatchCell*>& cells, std::size_t count, QLayout* layout, Make make) {
  // Shrinking takes cells from the end, so the remaining ones keep their index, name and handler:
  // going from 5 to 3 deletes cells 4 and 3. Deleting a widget also takes it out of its layout;
  // the pointer must then leave the vector before anyone reads it.
  while (cells.size() > count) {
    delete cells.back();
    cells.pop_back();
  }
  while (cells.size() < count) {
    // The size before the push is the index the new cell will have: growing from 3 to 5 calls
    // make(3), then make(4).
    SwatchCell* cell = make(static_cast<int>(cells.size()));
    layout->addWidget(cell);
    cells.push_back(cell);
  }
}

}  // namespace

// A plain rounded block of one colour with a border: the primary colour and the mix.
class FeatureColorTab::ColorBlock final : public QWidget {
 public:
  ColorBlock(int side, double radius) : radius_(radius) {
    setFixedSize(side, side);
    // The corners outside the rounded shape are not painted, so the parent has to show through
    // there.
    setAttribute(Qt::WA_TranslucentBackground);
  }
  void setColor(Color color) {
    // showMix and sync set the colour again on every pass; this skips the repaint when it has not
    // changed.
    if (color == color_) return;
    color_ = color;
    update();
  }
  Color color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel of inset puts the one-pixel border wholly inside the widget: with a side of 40
    // the path runs from 0.5 to 39.5 and the stroke covers 0 to 40. Without it the outer half
    // would be clipped.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    painter.fillPath(shape, QColor::fromRgba(color_));
    painter.setPen(QColor(QvColors::border));
    painter.drawPath(shape);
  }

 private:
  double radius_;
  Color color_ = 0;
};

std::array<double, 3> FeatureColorTab::hsvOf(Color color) {
  const Hsv hsv = Hsv::fromRgba(color);
  // Rounding can push a hue such as 359.6 up to 360, one past the slider's end; the modulo turns
  // that into 0.
  const double hue = std::fmod(std::round(hsv.h()), 360.0);
  return {hue, std::round(hsv.s() * 100), std::round(hsv.v() * 100)};
}

// Undoes the percent scale of hsvOf: a mix of 120, 50, 100 becomes hue 120, saturation 0.5, value
// 1. Because the mix holds whole steps, a colour passed through hsvOf and back can come out
// slightly different.
Color FeatureColorTab::mixColor() const { return Hsv(mix_[0], mix_[1] / 100, mix_[2] / 100, 255).toRgba(); }

// Lays the sections out from top to bottom without reading any controller state. The number of
// custom slots is fixed, so they are made here; palette and level cells vary in number, so only
// their empty holders are made and sync fills them.
FeatureColorTab::FeatureColorTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fs-color"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* current = new QHBoxLayout;
  current->setSpacing(10);
  primary_ = new ColorBlock(40, 10);
  current->addWidget(primary_);
  auto* names = new QVBoxLayout;
  names->setSpacing(0);
  name_ = new SheetText(QString(), QvType::sans().withSize(14).withWeight(600).withColor(QColor(QvColors::textStrong)));
  name_->setObjectName(QStringLiteral("fs-color-name"));
  hex_ = new SheetText(QString(), SheetStyles::mono());
  hex_->setObjectName(QStringLiteral("fs-color-hex"));
  names->addWidget(name_);
  names->addWidget(hex_);
  current->addLayout(names, 1);
  column->addLayout(current);

  column->addSpacing(14);
  // The holder is kept as a member because sync reaches the grid through its layout() when the
  // palette grows or shrinks.
  paletteHolder_ = spaced(SheetGrid::withColumns(kSwatchColumns));
  column->addWidget(paletteHolder_);

  column->addSpacing(14);
  auto* customHead = new QHBoxLayout;
  customHead->addWidget(new SheetText(QStringLiteral("Màu tự tạo"), SheetStyles::muted()), 1);
  customCount_ = new SheetText(QString(), SheetStyles::mono());
  customCount_->setObjectName(QStringLiteral("fs-custom-count"));
  customHead->addWidget(customCount_);
  column->addLayout(customHead);
  column->addSpacing(6);
  auto* customGrid = SheetGrid::withColumns(kSwatchColumns);
  column->addWidget(spaced(customGrid));
  // sync indexes custom_ by slot number without a check, so there must be a cell for every slot
  // the controller reports. The tap handlers are left to sync, since they depend on whether the
  // slot is filled.
  for (int i = 0; i < static_cast<int>(Swatches::kMaxCustom); ++i) {
    auto* slot = new SwatchCell(SwatchCell::Look(28, 7, QColor(QvColors::accent)));
    slot->setObjectName(QStringLiteral("fs-custom-") + QString::number(i));
    slot->setMinSize({32, 32});
    customGrid->addWidget(slot);
    custom_.push_back(slot);
  }
  swatchNote_ = new SheetText(QString(), SheetStyles::muted());
  swatchNote_->setWrapping(true);
  swatchNote_->setColor(QColor(QvColors::warning));
  swatchNote_->setContentsMargins(0, 6, 0, 0);
  swatchNote_->setObjectName(QStringLiteral("fs-swatch-note"));
  column->addWidget(swatchNote_);

  column->addSpacing(14);
  column->addWidget(new SheetText(QStringLiteral("Pha màu (HSV)"), SheetStyles::muted()));
  column->addSpacing(6);
  auto* mixRow = new QHBoxLayout;
  mixRow->setSpacing(10);
  mixSwatch_ = new ColorBlock(44, 10);
  mixSwatch_->setObjectName(QStringLiteral("fs-mix"));
  mixRow->addWidget(mixSwatch_, 0, Qt::AlignTop);
  auto* sliders = new QVBoxLayout;
  sliders->setSpacing(0);
  for (int row = 0; row < 3; ++row) {
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    const QString label = QString::fromLatin1(kSliderLabels[static_cast<std::size_t>(row)]);
    auto* caption = new SheetText(label, SheetStyles::label12());
    caption->setFixedWidth(18);
    line->addWidget(caption);
    // The row is captured by value because the loop variable is gone when the slider moves. It
    // selects the entry of mix_: 0 hue, 1 saturation, 2 value.
    auto* slider = new MixSlider(label, kSliderMaximum[static_cast<std::size_t>(row)],
                                 [this, row](double value) { setMix(row, value); });
    slider->setObjectName(QStringLiteral("fs-hsv-") + label);
    line->addWidget(slider, 1);
    sliders->addLayout(line);
    sliders_[static_cast<std::size_t>(row)] = slider;
  }
  mixRow->addLayout(sliders, 1);
  column->addLayout(mixRow);
  column->addSpacing(6);
  const QString addText = QStringLiteral("Thêm màu đang pha vào ô tự tạo");
  auto* addMixBox = new SheetBox(new SheetText(addText, SheetStyles::label12()), addText, SheetBox::Look::of(44, 8));
  addMixBox->setObjectName(QStringLiteral("fs-add-mix"));
  // Captures this rather than a colour, so the mix is read at the tap and not when the button is
  // built.
  addMixBox->setAction(scopeAction(addMixBox, [this](EditorScope& scope) { addMix(scope.controller()); }));
  column->addWidget(addMixBox);

  column->addSpacing(14);
  column->addWidget(new SheetText(QStringLiteral("Bậc sáng của màu đang chọn"), SheetStyles::muted()));
  column->addSpacing(6);
  auto* levels = new QHBoxLayout;
  levels->setContentsMargins(0, 0, 0, 0);
  // With no gaps the levels touch and read as one continuous ramp.
  levels->setSpacing(0);
  levelHolder_ = spaced(levels);
  levelHolder_->setObjectName(QStringLiteral("fs-levels"));
  column->addWidget(levelHolder_);

  column->addSpacing(14);
  column->addWidget(new SheetText(QStringLiteral("Ánh sáng: hướng nguồn sáng"), SheetStyles::muted()));
  column->addSpacing(6);
  auto* lights = new QvWrapLayout(6, 6);
  std::vector<SheetSegs::Option> dirs;
  // An option's position is its index in kLightDirs, which the callback uses to look the direction
  // up. sync selects by the numeric value of the enum instead, so kLightDirs must list the
  // directions in enum order starting from 0.
  for (LightDir dir : kLightDirs) {
    dirs.push_back({qvString(kLightDirTable.name(dir)), qvString(kLightDirTable.extra(dir).arrow),
                    QStringLiteral("Nguồn sáng ") + qvString(kLightDirTable.label(dir))});
  }
  lightDirs_ = new SheetSegs(dirs, SheetSegs::Look(QStringLiteral("fs-light"), 14, 32), [this](int index) {
    const LightDir dir = kLightDirs[static_cast<std::size_t>(index)];
    // The index is known only at the tap, so the action is built there and run at once by the
    // trailing call.
    scopeAction(this, [dir](EditorScope& scope) {
      LightSettings::Changes changes;
      changes.dir = dir;
      scope.controller().setLight(changes);
      // Picking a direction also switches to the light ink. sync marks a direction only while that
      // ink is active, so without this the tapped one would stay unmarked.
      scope.controller().setInk(Ink::light);
    })();
  });
  lights->addWidget(lightDirs_);
  lightHard_ = new SheetSegs(
      {{QStringLiteral("false"), QStringLiteral("Mềm"), {}}, {QStringLiteral("true"), QStringLiteral("Gắt"), {}}},
      SheetSegs::Look(QStringLiteral("fs-light-hard"), 12, 52), [this](int index) {
        // Index 0 is soft and 1 is hard, the mapping sync reverses. Unlike a direction, this
        // choice leaves the ink as it is.
        const bool hard = index == 1;
        scopeAction(this, [hard](EditorScope& scope) {
          LightSettings::Changes changes;
          changes.hard = hard;
          scope.controller().setLight(changes);
        })();
      });
  lights->addWidget(lightHard_);
  const QString reflectText = QStringLiteral("Ánh phản xạ");
  reflect_ = new SheetBox(new SheetText(reflectText, SheetStyles::label12()), reflectText,
                          SheetBox::Look::of(44, 8).padded(QMargins(12, 0, 12, 0)).idleFill(QColor(Qt::transparent)));
  reflect_->setObjectName(QStringLiteral("fs-light-reflect"));
  reflect_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  reflect_->setAction(scopeAction(reflect_, [](EditorScope& scope) {
    EditorController& controller = scope.controller();
    LightSettings::Changes changes;
    // Negates the document's value as it is at the tap, not the state the box was last drawn in.
    changes.reflect = !controller.document().light.reflect();
    controller.setLight(changes);
  }));
  lights->addWidget(reflect_);
  const QString frameText = QStringLiteral("Đổ sáng cả khung");
  auto* lightFrame = new SheetBox(new SheetText(frameText, SheetStyles::label12()), frameText,
                                  SheetBox::Look::of(44, 8).padded(QMargins(12, 0, 12, 0)));
  lightFrame->setObjectName(QStringLiteral("fs-light-frame"));
  lightFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  lightFrame->setAction(scopeAction(lightFrame, [](EditorScope& scope) { scope.controller().lightWholeFrame(); }));
  lights->addWidget(lightFrame);
  column->addWidget(spaced(lights));
  layerNote_ = new SheetText(QString(), SheetStyles::muted());
  layerNote_->setWrapping(true);
  layerNote_->setContentsMargins(0, 6, 0, 0);
  layerNote_->setObjectName(QStringLiteral("fs-color-note"));
  column->addWidget(layerNote_);

  column->addSpacing(14);
  auto* links = new SheetGrid(150);
  const std::array<LinkRow, 3> rows{{{ScreenIds::kPalette, "Quản lý bảng màu", "Nhập .hex .gpl .pal"},
                                     {ScreenIds::kIndexedColor, "Màu theo chỉ số", "Bảng thay thế, LUT"},
                                     {ScreenIds::kSwap, "Biến thể màu", "Đổi cả dải bóng"}}};
  for (const LinkRow& row : rows) {
    // The titles are UTF-8 bytes with Vietnamese letters, so they need fromUtf8; reading them as
    // Latin-1 would garble them.
    auto* link =
        SheetLink::toScreen(row.screenId, QString::fromUtf8(row.title), QString::fromUtf8(row.subtitle), false, 44);
    link->setObjectName(QStringLiteral("fs-go-") + row.screenId);
    links->addWidget(link);
  }
  column->addWidget(spaced(links));
}

// Keeps every entry of mix_ a whole number within its slider's range: for hue, 42.6 becomes 43 and
// 400 becomes 359. The controller and mixedFrom_ are not touched, so the next sync keeps the new
// mix.
void FeatureColorTab::setMix(int row, double value) {
  mix_[static_cast<std::size_t>(row)] =
      std::round(std::clamp(value, 0.0, kSliderMaximum[static_cast<std::size_t>(row)]));
  showMix();
}

void FeatureColorTab::showMix() {
  mixSwatch_->setColor(mixColor());
  // Writes all three values back, which also snaps the slider being dragged to its rounded value.
  // MixSlider::setValue must not call back for an unchanged value, or setMix and showMix would
  // call each other without end.
  for (std::size_t i = 0; i < 3; ++i) sliders_[i]->setValue(mix_[i]);
}

void FeatureColorTab::addMix(EditorController& controller) {
  const Color color = mixColor();
  // A negative result means the colour was not stored, and then the primary stays as it was. When
  // it does change, the next sync seeds the mix again from the stored colour; a black mix, for
  // example, cannot give back the hue and saturation it was made with.
  if (controller.addCustomColor(color) >= 0) controller.setPrimary(color);
}

// Copies the controller's state into the widgets and can be run any number of times. The mix is
// seeded first because showMix further down draws it.
void FeatureColorTab::sync(EditorController& controller) {
  const Color primary = controller.primary();
  // An empty mixedFrom_ differs from every colour, so the first sync always seeds the mix. After
  // that, a sync caused by something else, such as a new light direction, leaves the sliders where
  // the user put them.
  if (primary != mixedFrom_) {
    mixedFrom_ = primary;
    mix_ = hsvOf(primary);
  }
  primary_->setColor(primary);
  name_->setText(controller.colorName(primary));
  hex_->setText(QString::fromStdString(Rgba::toHex(primary)));

  const std::vector<Color>& colors = controller.document().palette->colors();
  resizeCells(palette_, colors.size(), paletteHolder_->layout(), [this](int i) {
    auto* cell = new SwatchCell(SwatchCell::Look(32, 7, QColor(QvColors::accent)));
    cell->setObjectName(QStringLiteral("fs-color-") + QString::number(i));
    cell->setMinSize({32, 32});
    // The handler carries the index and not the colour, so it stays right when the colour at that
    // place changes and is set only once, when the cell is made.
    cell->setOnTap(scopeAction(cell, [i](EditorScope& scope) { scope.controller().pickPaletteIndex(i); }));
    return cell;
  });
  for (std::size_t i = 0; i < colors.size(); ++i) {
    palette_[i]->setColor(colors[i]);
    // Compared by colour, so a palette that holds the primary twice marks both cells.
    palette_[i]->setChosen(colors[i] == primary);
    palette_[i]->setSemanticLabel(QStringLiteral("Chọn màu ") + controller.colorName(colors[i]));
  }

  const auto customSlots = controller.custom();
  int filled = 0;
  for (std::size_t i = 0; i < customSlots.size(); ++i) {
    SwatchCell* slot = custom_[i];
    slot->setColor(customSlots[i]);
    // Tests whether the slot holds a colour, not whether that colour is non-zero, so a stored
    // value of 0 still counts as filled.
    if (customSlots[i]) {
      ++filled;
      const Color color = *customSlots[i];
      slot->setChosen(color == primary);
      slot->setSemanticLabel(QStringLiteral("Chọn màu tự tạo ") + QString::fromStdString(Rgba::toHex(color)));
      // The colour is copied into the handler, so it has to be replaced on each sync or a tap
      // would pick the slot's former colour.
      slot->setOnTap(scopeAction(slot, [color](EditorScope& scope) { scope.controller().setPrimary(color); }));
    } else {
      slot->setChosen(false);
      slot->setSemanticLabel(QStringLiteral("Ô trống: thêm màu đang pha"));
      // No slot index is passed on: a tap on any empty slot does the same as the add button, and
      // the controller decides where the colour goes.
      slot->setOnTap(scopeAction(slot, [this](EditorScope& scope) { addMix(scope.controller()); }));
    }
  }
  customCount_->setText(QString::number(filled) + QStringLiteral("/") +
                        QString::number(static_cast<int>(Swatches::kMaxCustom)));
  const std::optional<QString>& swatchNote = controller.swatchNote();
  swatchNote_->setText(swatchNote.value_or(QString()));
  // A hidden widget takes no room in the column, so the sections below move up when there is no
  // note.
  swatchNote_->setVisible(swatchNote.has_value());

  showMix();

  // A missing ramp and an empty one are treated alike: both fall back to the ramp of the primary.
  // If that is empty too, all level cells are removed.
  std::vector<Color> ramp = controller.levelRamp().value_or(std::vector<Color>{});
  if (ramp.empty()) ramp = controller.rampOfPrimary();
  resizeCells(levels_, ramp.size(), levelHolder_->layout(), [](int i) {
    auto* cell = new SwatchCell(SwatchCell::Look(32, 0, QColor(QvColors::textStrong), false));
    cell->setObjectName(QStringLiteral("fs-level-") + QString::number(i));
    cell->setMinSize({24, 32});
    return cell;
  });
  for (std::size_t i = 0; i < ramp.size(); ++i) {
    const Color color = ramp[i];
    levels_[i]->setColor(color);
    levels_[i]->setChosen(color == primary);
    levels_[i]->setSemanticLabel(QStringLiteral("Bậc ") + QString::number(i + 1) + QStringLiteral(": ") +
                                 controller.colorName(color));
    // Set again on each sync because the colour at a given step changes with the ramp. It is
    // captured by value, as ramp ends with this call.
    levels_[i]->setOnTap(
        scopeAction(levels_[i], [color](EditorScope& scope) { scope.controller().setPrimary(color); }));
  }

  const LightSettings& light = controller.document().light;
  // With any other ink no direction is marked, although the document still keeps one.
  lightDirs_->setSelected(controller.ink() == Ink::light ? std::optional<int>(static_cast<int>(light.dir()))
                                                         : std::nullopt);
  lightHard_->setSelected(light.hard() ? 1 : 0);
  reflect_->setActive(light.reflect());
  reflect_->setToggled(light.reflect());
  // Holds only while the constructor gives reflect_ a SheetText as its child; another widget there
  // would make this cast undefined behaviour.
  static_cast<SheetText*>(reflect_->child())
      ->setColor(QColor(light.reflect() ? QvColors::accent : QvColors::textMuted));

  const std::optional<QString>& note = controller.layerNote();
  layerNote_->setText(note.value_or(QString()));
  // The layer note is shown whether or not it is a warning; only its colour tells the two apart.
  layerNote_->setColor(QColor(controller.layerWarn() ? QvColors::warning : QvColors::textMuted));
  layerNote_->setVisible(note.has_value());
}

}  // namespace quorvel
