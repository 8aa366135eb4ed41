/*
 * Builds the controls of the new-canvas page and carries edits from them to the owner's callbacks.
 * The face functions return painting lambdas that the options keep, so whatever a face needs is
 * captured by value. Control handlers only call into actions_; the selection marks change when the
 * owner answers with setForm, which compares each stored option with the form it is given. The
 * constructor creates the widgets first and ends with setForm, because setForm uses the size
 * fields, the lock and the note without null checks. Typed sizes take a detour through sizeEdited,
 * which normalises the text before reporting a number.
 */
#include "app/src/screens/new_canvas/canvas_form_column.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/src/screens/kit_choice/canvas_option.h"
#include "app/src/screens/new_canvas/option_grid.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_string.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_panel.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {

namespace {

constexpr double kPanelGap = 10;

// Draws text on one line inside area, cut with "…" when it does not fit.
void drawLine(QPainter& painter, const QRectF& area, const QString& text, const QvTextStyle& style,
              Qt::Alignment align) {
  // The font has to be on the painter before fontMetrics is asked, or the text would be cut by the
  // widths of the font used before.
  painter.setFont(style.font());
  painter.setPen(style.color());
  const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, int(area.width()));
  painter.drawText(area, int(align) | Qt::TextSingleLine, shown);
}

// Shared by the kind and palette faces, so a selected label takes the same accent in both.
QColor labelColor(bool selected) { return QColor::fromRgba(selected ? QvColors::accent : QvColors::textStrong); }

CanvasOption::Face kindFace(ProjectKind kind) {
  // Label and description are looked up once here and stored in the lambda, which runs later, at
  // each paint.
  return [label = ProjectKinds::label(kind), description = ProjectKinds::description(kind)](
             QPainter& painter, const QRectF& area, bool selected) {
    const QvTextStyle title = QvType::bodySmall().withWeight(600).withColor(labelColor(selected));
    const QvTextStyle caption = QvType::caption().withSize(12);
    // Title, a gap of 4 and caption form one block centred in the area. With line heights of 20
    // and 16 the block is 40 high, so it starts 20 above the centre.
    const double top = area.center().y() - (title.lineHeightPx() + 4 + caption.lineHeightPx()) / 2;
    drawLine(painter, QRectF(area.left(), top, area.width(), title.lineHeightPx()), label, title, Qt::AlignLeft);
    drawLine(painter, QRectF(area.left(), top + title.lineHeightPx() + 4, area.width(), caption.lineHeightPx()),
             description, caption, Qt::AlignLeft);
  };
}

CanvasOption::Face presetFace(int side) {
  // Appended, not formatted: "²" is a digit to QString::arg and would read as a placeholder.
  return [text = QString::number(side) + u'²'](QPainter& painter, const QRectF& area, bool selected) {
    const QColor color = QColor::fromRgba(selected ? QvColors::accent : QvColors::textMuted);
    drawLine(painter, area, text, QvType::mono13().withWeight(500).withColor(color), Qt::AlignCenter);
  };
}

QString countText(const PalettePtr& palette, bool unlimited) {
  // The palette is not touched when unlimited is true; otherwise it must not be null.
  return unlimited ? QStringLiteral("∞") : QStringLiteral("%1 màu").arg(palette->colors().size());
}

// The palette's label and count over a strip of its colours in equal cells.
CanvasOption::Face paletteFace(const QString& label, const QString& count, PalettePtr palette) {
  // Captures by value, since the references to label and count may be gone by the time the option
  // paints.
  return [=](QPainter& painter, const QRectF& area, bool selected) {
    const QvTextStyle title = QvType::bodySmall().withWeight(500).withColor(labelColor(selected));
    const QvTextStyle mono = QvType::mono12();
    constexpr double kStrip = 12;
    const double top = area.center().y() - (title.lineHeightPx() + 8 + kStrip) / 2;
    const QRectF line(area.left(), top, area.width(), title.lineHeightPx());
    // The count is measured in its own font before drawLine switches the painter to the title's
    // font. The extra 8 is the least gap between label and count.
    painter.setFont(mono.font());
    const double countWidth = painter.fontMetrics().horizontalAdvance(count) + 8;
    // Only the label's rectangle is shortened, so a long label is elided before it reaches the
    // count, which keeps the full line and sits at its right end.
    drawLine(painter, line.adjusted(0, 0, -countWidth, 0), label, title, Qt::AlignLeft | Qt::AlignVCenter);
    drawLine(painter, line, count, mono, Qt::AlignRight | Qt::AlignVCenter);
    const std::vector<Color>& colors = palette->colors();
    // With no colours there is no strip to draw, and the cell width below would divide by zero.
    // Label and count are already painted by now.
    if (colors.empty()) return;
    QPainterPath strip;
    strip.addRoundedRect(QRectF(area.left(), line.bottom() + 8, area.width(), kStrip), 3, 3);
    // The clip and the antialiasing are meant for the strip alone; restore takes both off the
    // painter again.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(strip);
    // Kept fractional so the cells fill the width exactly: 16 colours over 200 give 12.5 each, and
    // the fourth cell starts at 37.5.
    const double cell = area.width() / double(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
      // Each cell is half a pixel wider than its share, so no seam shows between neighbours at
      // fractional positions. The next cell paints over the excess, and the clip cuts it off after
      // the last one.
      painter.fillRect(QRectF(area.left() + i * cell, line.bottom() + 8, cell + 0.5, kStrip),
                       QColor::fromRgba(colors[i]));
    }
    painter.restore();
  };
}

}  // namespace

// The parameters actions and catalogue are moved from here, so the body must use actions_ and
// catalogue_.
CanvasFormColumn::CanvasFormColumn(const NewCanvasForm& initial, PalettePtr catalogue, Actions actions,
                                   QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), catalogue_(std::move(catalogue)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(20);

  name_ = new QvTextField(this);
  name_->setLabel(QStringLiteral("Tên dự án"));
  name_->setObjectName(QStringLiteral("nc-name"));
  name_->setFieldKey(QStringLiteral("nc-name-input"));
  name_->setMono(true);
  // Set before the change handler is installed, so the initial name is not reported as an edit.
  name_->editor()->setText(initial.name());
  name_->setOnChanged([this](const QString& text) {
    callCopy(actions_.onName, text);
  });
  name_->setOnSubmitted([this](const QString&) {
    callCopy(actions_.onSubmit);
  });
  column->addWidget(name_);

  auto* kinds = new OptionGrid(3, 1, 360);
  for (ProjectKind kind : kProjectKinds) {
    // The handler copies kind, as the loop variable is gone when the option is tapped.
    auto* option = new CanvasOption(kindFace(kind), {72, 10, false},
                                    ProjectKinds::label(kind) + QStringLiteral(", ") + ProjectKinds::description(kind),
                                    [this, kind] {
                                      callCopy(actions_.onKind, kind);
                                    });
    option->setObjectName(QStringLiteral("kind-") + ProjectKinds::name(kind));
    kinds->addOption(option);
    // The value is stored beside its option so that setForm can decide the selection by
    // comparison.
    kinds_.emplace_back(kind, option);
  }
  column->addWidget(new QvPanel(QStringLiteral("Loại canvas"), kinds, kPanelGap, this));

  auto* sizes = new QWidget;
  auto* sizeColumn = new QVBoxLayout(sizes);
  sizeColumn->setContentsMargins(0, 0, 0, 0);
  sizeColumn->setSpacing(12);
  auto* presets = new OptionGrid(6, 3, 420);
  presets->setAccessibleName(QStringLiteral("Kích thước có sẵn"));
  for (int side : kPresetSizes) {
    auto* option = new CanvasOption(presetFace(side), {44, 8, true}, QStringLiteral("%1 × %1").arg(side), [this, side] {
      callCopy(actions_.onPreset, side);
    });
    option->setObjectName(QStringLiteral("preset-%1").arg(side));
    presets->addOption(option);
    presets_.emplace_back(side, option);
  }
  sizeColumn->addWidget(presets);
  // Created without a parent; addLayout below hands it over to sizeColumn.
  auto* fields = new QHBoxLayout;
  fields->setSpacing(10);
  // buildSizeField also sets width_ through its reference parameter, so the member is filled by
  // this call. The height field below works the same way.
  fields->addWidget(buildSizeField(width_, QStringLiteral("Rộng"), QStringLiteral("nc-w"), true), 1, Qt::AlignBottom);
  lock_ = new QvIconButton(QvIcons::link(), QStringLiteral("Khoá tỉ lệ"));
  lock_->setObjectName(QStringLiteral("nc-lock"));
  lock_->setBodySize(44);
  lock_->setIconSize(18);
  lock_->setOnPressed([this] {
    callCopy(actions_.onToggleLock);
  });
  fields->addWidget(lock_, 0, Qt::AlignBottom);
  fields->addWidget(buildSizeField(height_, QStringLiteral("Cao"), QStringLiteral("nc-h"), false), 1, Qt::AlignBottom);
  sizeColumn->addLayout(fields);
  // Starts empty; the text depends on the form and is written by setForm.
  sizeNote_ = new QvStyledText(QString(), QvType::caption().withSize(12));
  sizeNote_->setObjectName(QStringLiteral("nc-size-note"));
  sizeColumn->addWidget(sizeNote_);
  column->addWidget(new QvPanel(QStringLiteral("Kích thước (px)"), sizes, kPanelGap, this));

  auto* palettes = new OptionGrid(2, 1, 360);
  // Shared by the built-in choices and the catalogue palette, so both get the same face and the
  // same spoken text of label and count. It returns the option because the caller has to remember
  // it for setForm.
  const auto addPalette = [&](const QString& key, const QString& label, const QString& count, const PalettePtr& palette,
                              std::function<void()> onTap) {
    auto* option = new CanvasOption(paletteFace(label, count, palette), {64, 10, false},
                                    label + QStringLiteral(", ") + count, std::move(onTap));
    option->setObjectName(key);
    palettes->addOption(option);
    return option;
  };
  for (PaletteChoice choice : kPaletteChoices) {
    const PalettePtr& palette = PaletteChoices::palette(choice);
    // A choice that does not lock the palette shows "∞" in place of a colour count.
    choices_.emplace_back(choice, addPalette(QStringLiteral("palette-") + PaletteChoices::name(choice),
                                             PaletteChoices::label(choice),
                                             countText(palette, !PaletteChoices::locksPalette(choice)), palette,
                                             [this, choice] {
                                               callCopy(actions_.onChoice, choice);
                                             }));
  }
  // Without a catalogue palette custom_ stays null, which setForm checks before using it.
  if (catalogue_) {
    custom_ = addPalette(QStringLiteral("palette-custom"), qvString(catalogue_->name()), countText(catalogue_, false),
                         catalogue_, [this] {
                           callCopy(actions_.onCustom);
                         });
  }
  column->addWidget(new QvPanel(QStringLiteral("Bảng màu"), palettes, kPanelGap, this));
  column->addStretch(1);

  // Both sync flags are on because the size fields are still empty. This has to stay the last
  // step, after every member that setForm uses is set.
  setForm(initial, true, true);
}

// Takes the member pointer by reference and fills it, then returns the same widget for the layout.
// isWidth decides which action the field's edits reach.
QWidget* CanvasFormColumn::buildSizeField(QvTextField*& field, const QString& label, const QString& key, bool isWidth) {
  field = new QvTextField;
  field->setLabel(label);
  field->setObjectName(key);
  field->setFieldKey(key + QStringLiteral("-input"));
  field->setMono(true);
  field->setFontWeight(500);
  field->editor()->setInputMethodHints(Qt::ImhDigitsOnly);
  field->editor()->setMaxLength(kMaxSizeDigits);
  // The pattern allows an empty text, so the field can be cleared while typing. Its limit of 3 and
  // kMaxSizeDigits bound the same text and have to change together. The field is the validator's
  // parent and deletes it.
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), field));
  // A plain pointer for the handler to copy, apart from the reference parameter.
  QvTextField* self = field;
  field->setOnChanged([this, self, isWidth](const QString& text) { sizeEdited(self, text, isWidth); });
  return field;
}

// Turns typed text into a size in range, writes the corrected text back and reports the number.
void CanvasFormColumn::sizeEdited(QvTextField* field, const QString& text, bool isWidth) {
  // An emptied field keeps the form's last size until a digit is typed.
  if (text.isEmpty()) return;
  const int size = NewCanvasForm::parseSize(text);
  const QString shown = QString::number(size);
  // Rewritten only when the number reads differently: "007" becomes "7", and a number above the
  // maximum becomes the maximum. An unchanged text is left alone, so the caret stays where it is.
  if (shown != text) field->editor()->setText(shown);  // the caret goes to its end
  const auto& action = isWidth ? actions_.onWidth : actions_.onHeight;
  // Calling an empty std::function throws, so an action that was not supplied is skipped.
  if (action) action(size);
}

void CanvasFormColumn::setForm(const NewCanvasForm& form, bool syncWidth, bool syncHeight) {
  // A valid name gives an empty text, which clears an earlier error. The name's own text is not
  // rewritten here.
  name_->setErrorText(form.nameError().value_or(QString()));
  for (const auto& [kind, option] : kinds_) option->setOptionSelected(kind == form.kind());
  for (const auto& [side, option] : presets_) {
    // Both sides have to match, so 32 × 64 selects no preset.
    option->setOptionSelected(form.width() == side && form.height() == side);
  }
  const auto sync = [](QvTextField* field, int value) {
    const QString text = QString::number(value);
    // QLineEdit::setText moves the caret to the end, so an equal text is not set again.
    if (field->editor()->text() != text) field->editor()->setText(text);
  };
  if (syncWidth) sync(width_, form.width());
  if (syncHeight) sync(height_, form.height());
  lock_->setActive(form.lockRatio());
  // A single arg fills both %1 places. The form's note is appended afterwards, so it takes no part
  // in the substitution.
  sizeNote_->setText(QStringLiteral("Tối đa %1 × %1 px. ").arg(NewCanvasForm::kMaxSize) + form.sizeNote());
  for (const auto& [choice, option] : choices_) {
    // A custom palette outranks the form's choice, which may still hold an earlier value, so no
    // built-in option is marked while one is set.
    option->setOptionSelected(!form.customPalette() && choice == form.choice());
  }
  if (custom_) custom_->setOptionSelected(form.customPalette() != nullptr);
}

}  // namespace quorvel
