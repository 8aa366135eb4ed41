/*
 * Builds the controls for the export choices and keeps them in step with a State handed in from
 * outside. The constructor creates the widgets once, before any choices are known; setState then
 * writes values, visibility and handlers into them. A tap does not alter the column's own state:
 * its handler goes through change, which edits a copy of the choices and passes it to onChanged,
 * and the controls move when the owner answers with a new setState. The helpers at the top supply
 * labels, object names and the painted faces.
 */
#include "app/src/screens/export/export_options.h"

#include <array>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/export/export_formats.h"
#include "app/src/screens/kit_choice/canvas_option.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "core/src/model/rgba.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kFormatRowHeight = 52;
constexpr int kPillHeight = 44;
constexpr std::array<int, 5> kScales{1, 2, 4, 8, 16};
// The order must match the values of EngineMeta: pills are created in this order, while metaPill
// and metaKey index by the enum value. A new engine needs an entry here, a label in metaLabel and
// a key in metaKey at the same position.
constexpr std::array<EngineMeta, 4> kMetas{EngineMeta::none, EngineMeta::unity, EngineMeta::godot, EngineMeta::phaser};

QString metaLabel(EngineMeta meta) {
  switch (meta) {
    case EngineMeta::none:
      return QStringLiteral("Không");
    case EngineMeta::unity:
      return QStringLiteral("Unity");
    case EngineMeta::godot:
      return QStringLiteral("Godot");
    case EngineMeta::phaser:
      return QStringLiteral("Phaser");
  }
  // Reached only for a value outside the enumerators, which gives a null string.
  return {};
}

QString metaKey(EngineMeta meta) {
  static const std::array<QString, 4> keys{QStringLiteral("meta-none"), QStringLiteral("meta-unity"),
                                           QStringLiteral("meta-godot"), QStringLiteral("meta-phaser")};
  return keys[static_cast<std::size_t>(meta)];
}

QString formatKey(ExportFormat format) {
  // Indexed by the enum value without a bounds check, so the keys must stand in the order of
  // ExportFormat, one for each format.
  static const std::array<QString, 4> keys{QStringLiteral("format-sheet"), QStringLiteral("format-gif"),
                                           QStringLiteral("format-frames"), QStringLiteral("format-parts")};
  return keys[static_cast<std::size_t>(format)];
}

// A round radio mark, the label, and the produced file types in monospace at the right.
CanvasOption::Face formatFace(const ExportFormatRow& row) {
  // The face owns copies of both texts, so painting does not depend on the row it was made from.
  return [label = QString::fromUtf8(row.label), types = QString::fromUtf8(row.fileTypes)](
             QPainter& painter, const QRectF& area, bool selected) {
    constexpr double kMark = 16;
    const QColor accent = QColor::fromRgba(QvColors::accent);
    const QRectF mark(area.left(), area.center().y() - kMark / 2, kMark, kMark);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(selected ? accent : QColor::fromRgba(QvColors::textMuted), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The 1.5 px pen is centred on the outline, so an inset of half its width, 0.75, keeps the
    // ring inside the 16 px square.
    painter.drawEllipse(mark.adjusted(0.75, 0.75, -0.75, -0.75));
    if (selected) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(accent);
      // An inset of 4 on each side leaves a dot 8 px across in the middle of the ring.
      painter.drawEllipse(mark.adjusted(4, 4, -4, -4));
    }
    painter.restore();
    const QvTextStyle mono = QvType::mono12();
    const double typesWidth = QvText::measure(types, mono).width() + 2;
    // The label gets what remains after the mark, a gap of 12, the file types and a gap of 8. With
    // an area 300 wide and typesWidth 62, it starts at 28 from the left and is 300 - 16 - 12 - 62
    // - 8 = 202 wide, so it ends at 230 and the types start at 238.
    const QRectF text(mark.right() + 12, area.top(), area.width() - kMark - 12 - typesWidth - 8, area.height());
    QvText::draw(painter, text, label,
                 QvType::bodySmall().withWeight(500).withColor(
                     QColor::fromRgba(selected ? QvColors::textStrong : QvColors::text)),
                 QvTextOptions::oneLine(Qt::AlignLeft));
    QvText::draw(painter, QRectF(area.right() - typesWidth, area.top(), typesWidth, area.height()), types, mono,
                 QvTextOptions::oneLine(Qt::AlignRight).uncut());
  };
}

// A pill's label: accent while selected, dimmed while the metadata does not apply.
CanvasOption::Face pillFace(QString label, const bool* enabled) {
  // The flag is held by pointer and read at each paint, so one face serves both conditions. The
  // bool must outlive the face, and changing it needs a repaint of the pill.
  return [label = std::move(label), enabled](QPainter& painter, const QRectF& area, bool selected) {
    // Disabled is tested first, so it wins over selected.
    const QRgb color = !*enabled ? QvColors::textDisabled : selected ? QvColors::accent : QvColors::text;
    QvText::draw(painter, area, label, QvType::bodySmall().withWeight(500).withColor(QColor::fromRgba(color)),
                 QvTextOptions::oneLine(Qt::AlignCenter).uncut());
  };
}

QvSegmented* segmented(std::vector<QvSegment> segments, double height, bool mono, const QString& key,
                       QWidget* parent) {
  // The control starts with an invalid QVariant as its value; the real one arrives with the first
  // setState.
  auto* control = new QvSegmented(std::move(segments), QVariant(), height, parent);
  control->setMono(mono);
  control->setObjectName(key);
  return control;
}

QVBoxLayout* section(const QString& title, QWidget* control) {
  // The layout and its label have no parent yet. They get one when the caller's layout ends up in
  // the column, which is installed on the widget.
  auto* box = new QVBoxLayout;
  box->setSpacing(8);
  box->addWidget(new QvSectionLabel(title));
  box->addWidget(control);
  return box;
}

}  // namespace

ExportOptionsColumn::ExportOptionsColumn(int frames, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(18);

  auto* formats = new QVBoxLayout;
  formats->setSpacing(8);
  formats->addWidget(new QvSectionLabel(QStringLiteral("Định dạng"), this));
  for (const ExportFormatRow& row : ExportFormats::rows()) {
    auto* option = new CanvasOption(formatFace(row), {kFormatRowHeight, 10, false}, QString::fromUtf8(row.label),
                                    [this, id = row.id] { change([id](ExportChoices& c) { c.format = id; }); }, this);
    option->setObjectName(formatKey(row.id));
    // formatRow finds a row by its enum value in this vector, so ExportFormats::rows() must list
    // the formats in the order of ExportFormat.
    formats_.push_back(option);
    formats->addWidget(option);
  }
  column->addLayout(formats);

  partsBox_ = new QWidget(this);
  auto* parts = new QVBoxLayout(partsBox_);
  parts->setContentsMargins(0, 0, 0, 0);
  parts->setSpacing(8);
  scope_ = segmented({{QVariant::fromValue(int(PartsScope::layers)), ExportFormats::scopeLabel(PartsScope::layers), {}},
                      {QVariant::fromValue(int(PartsScope::groups)), ExportFormats::scopeLabel(PartsScope::groups), {}}},
                     44, false, QStringLiteral("parts-scope"), partsBox_);
  // The inner lambda may capture v by reference because change runs it before returning. This
  // handler and the scale's are set once here, as setState does not make them depend on the
  // format; those of layout and padding are set there.
  scope_->setOnChanged([this](const QVariant& v) { change([&](ExportChoices& c) { c.scope = PartsScope(v.toInt()); }); });
  partsSummary_ = new QvStyledText(QString(), QvType::caption(), partsBox_);
  partsSummary_->setObjectName(QStringLiteral("parts-summary"));
  parts->addWidget(scope_);
  parts->addWidget(partsSummary_);
  column->addWidget(partsBox_);

  std::vector<QvSegment> scales;
  for (int s : kScales) scales.push_back({s, QStringLiteral("×") + QString::number(s), {}});
  scale_ = segmented(std::move(scales), 52, true, QStringLiteral("export-scale"), this);
  scale_->setOnChanged([this](const QVariant& v) { change([&](ExportChoices& c) { c.scale = v.toInt(); }); });
  column->addLayout(section(QStringLiteral("Tỉ lệ phóng"), scale_));

  auto* sheetRow = new QHBoxLayout;
  sheetRow->setSpacing(12);
  layout_ = segmented({{int(SheetLayout::row), QStringLiteral("Hàng ngang"), {}},
                       {int(SheetLayout::grid), ExportChoices::gridLabel(frames), {}},
                       {int(SheetLayout::column), QStringLiteral("Cột dọc"), {}}},
                      52, false, QStringLiteral("export-layout"), this);
  padding_ = segmented({{0, QStringLiteral("0"), {}}, {1, QStringLiteral("1"), {}}, {2, QStringLiteral("2"), {}}}, 52,
                       true, QStringLiteral("export-padding"), this);
  // The stretches share the width 3 to 2: in a row 512 wide, the gap of 12 leaves 500, about 300
  // for the layout and 200 for the padding, as far as the minimum sizes allow.
  sheetRow->addLayout(section(QStringLiteral("Bố cục"), layout_), 3);
  sheetRow->addLayout(section(QStringLiteral("Đệm"), padding_), 2);
  column->addLayout(sheetRow);

  auto* pills = new QHBoxLayout;
  pills->setSpacing(8);
  for (EngineMeta meta : kMetas) {
    // The pill has no tap handler yet; setState gives it one when the format uses metadata.
    auto* pill = new CanvasOption(pillFace(metaLabel(meta), &pillsEnabled_), {kPillHeight, 22, false},
                                  QStringLiteral("Metadata ") + metaLabel(meta), {}, this);
    pill->setObjectName(metaKey(meta));
    pills_.push_back(pill);
    pills->addWidget(pill);
  }
  auto* metaBox = new QVBoxLayout;
  metaBox->setSpacing(8);
  metaBox->addWidget(new QvSectionLabel(QStringLiteral("Metadata cho engine"), this));
  metaBox->addLayout(pills);
  column->addLayout(metaBox);

  transparent_ = new SwitchRow({QStringLiteral("Nền trong suốt"),
                                QStringLiteral("Tắt để xuất nền màu ") + QString::fromStdString(Rgba::toHex(kExportBackground)),
                                true, nullptr, std::nullopt},
                               this);
  transparent_->setObjectName(QStringLiteral("export-transparent"));
  column->addWidget(transparent_);
  column->addStretch();
}

// Works on a copy and leaves state_ as it is, so a change the owner does not accept is not
// recorded here. The owner may call setState from inside onChanged, which replaces state_ and the
// stored callback during the call; next is a local and is not touched by that.
void ExportOptionsColumn::change(const std::function<void(ExportChoices&)>& apply) {
  ExportChoices next = state_.choices;
  apply(next);
  callCopy(state_.onChanged, next);
}

void ExportOptionsColumn::setState(State state) {
  // Stored first, since everything below reads from state_, and so do the handlers when they fire
  // later.
  state_ = std::move(state);
  const ExportChoices& c = state_.choices;
  for (const ExportFormatRow& row : ExportFormats::rows()) formatRow(row.id)->setOptionSelected(c.format == row.id);

  // The hidden box takes no room in the column. Its scope and summary are still written below, so
  // they are right as soon as the box appears.
  partsBox_->setVisible(c.format == ExportFormat::parts);
  scope_->setValue(int(c.scope));
  partsSummary_->setText(QString::number(state_.partsCount) +
                         QStringLiteral(" bộ phận · PNG từng bộ phận + .parts.json (pivot, offset từng khung)"));

  scale_->setValue(c.scale);
  layout_->setValue(int(c.layout));
  padding_->setValue(c.padding);
  // The value is set above in either case; only the handler depends on the format. Without one, a
  // pick cannot report a layout the format does not use, and the earlier choice is still there
  // when the user returns to a format that does.
  layout_->setOnChanged(c.usesLayout() ? std::function<void(const QVariant&)>([this](const QVariant& v) {
    change([&](ExportChoices& next) { next.layout = SheetLayout(v.toInt()); });
  })
                                       : nullptr);
  padding_->setOnChanged(c.usesPadding() ? std::function<void(const QVariant&)>([this](const QVariant& v) {
    change([&](ExportChoices& next) { next.padding = v.toInt(); });
  })
                                         : nullptr);

  // Must be set before the pills are repainted, because their faces read it through the pointer
  // they were given.
  pillsEnabled_ = c.usesMeta();
  for (EngineMeta meta : kMetas) {
    CanvasOption* pill = metaPill(meta);
    // With metadata not in use no pill is marked, though c.meta keeps its value and is marked
    // again once it applies.
    pill->setOptionSelected(pillsEnabled_ && c.meta == meta);
    pill->setOnTap(pillsEnabled_ ? std::function<void()>([this, meta] { change([meta](ExportChoices& next) { next.meta = meta; }); })
                                 : nullptr);
    // An unselected pill stays unselected when pillsEnabled_ flips, yet its colour changes, so the
    // repaint is asked for explicitly, on the content widget too where there is one.
    pill->update();
    if (pill->content()) pill->content()->update();
  }

  // The whole row state is passed again, texts included, so a change of wording has to be made
  // both here and in the constructor.
  transparent_->setState({QStringLiteral("Nền trong suốt"),
                          QStringLiteral("Tắt để xuất nền màu ") + QString::fromStdString(Rgba::toHex(kExportBackground)),
                          c.transparent,
                          [this](bool on) { change([on](ExportChoices& next) { next.transparent = on; }); }, std::nullopt});
}

}  // namespace quorvel
