/*
 * Holds the page's choices as a value: each with-method copies the form, changes the copy and
 * returns it, leaving the original as it was. A form starts from the page's query, where unusable
 * entries fall back to defaults, and ends as a NewProjectSpec. Sizes are clamped in fromQuery,
 * withWidth, withHeight and parseSize, while withSize stores what it is given.
 */
#include "app/src/screens/new_canvas/new_canvas_form.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/src/data/projects/project_names.h"
#include "design/src/qv_string.h"

namespace quorvel {

namespace {

// The other side for a locked ratio, rounded half away from zero, then clamped.
int followingSide(double side) { return NewCanvasForm::clampSize(std::lround(side)); }

}  // namespace

NewCanvasForm NewCanvasForm::fromQuery(const QMap<QString, QString>& query) {
  NewCanvasForm form;
  if (const std::optional<int> size = parseInt(query.value(QStringLiteral("size")))) {
    // A missing entry reads as an empty text, which parseInt rejects, so the default size stays.
    form.width_ = form.height_ = clampSize(*size);
  }
  std::optional<ProjectKind> kind;
  if (const auto it = query.find(QStringLiteral("kind")); it != query.end()) {
    kind = kProjectKindTable.fromName(it->toStdString());
  }
  // validate returns an error or nothing, so the negation means the name is valid.
  if (const auto it = query.find(QStringLiteral("name")); it != query.end() && !ProjectNames::validate(*it)) {
    form.name_ = *it;
  }
  if (kind) {
    form.kind_ = *kind;
    // Runs after the name was read, so a tileset gets this name even when the query has one.
    if (*kind == ProjectKind::tileset) form.name_ = QStringLiteral("tileset_moi");
  }
  return form;
}

// Takes 64 bits so that a large value is clamped before it is narrowed to int.
int NewCanvasForm::clampSize(qint64 value) { return static_cast<int>(std::clamp<qint64>(value, kMinSize, kMaxSize)); }

std::optional<int> NewCanvasForm::parseInt(const QString& text) {
  const QString trimmed = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+')) {
    negative = trimmed[i] == u'-';
    ++i;
  }
  // Covers an empty text and a lone sign.
  if (i == trimmed.size()) return std::nullopt;
  // Accumulated in 64 bits and stopped as soon as it leaves the int range, so no run of digits overflows.
  constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
  // kLimit is one above the largest int, so that "-2147483648" passes here; the positive
  // 2147483648 is turned away by the check after the loop.
  qint64 magnitude = 0;
  for (; i < trimmed.size(); ++i) {
    const char16_t c = trimmed[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > kLimit) return std::nullopt;
  }
  const qint64 value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// Text that is no int, an overlong number included, gives the minimum size, not the maximum.
int NewCanvasForm::parseSize(const QString& text) { return clampSize(parseInt(text).value_or(kMinSize)); }

NewCanvasForm NewCanvasForm::withName(const QString& name) const {
  NewCanvasForm form = *this;
  form.name_ = name;
  return form;
}

NewCanvasForm NewCanvasForm::withKind(ProjectKind kind) const {
  NewCanvasForm form = *this;
  form.kind_ = kind;
  return form;
}

NewCanvasForm NewCanvasForm::withLockRatio(bool lockRatio) const {
  NewCanvasForm form = *this;
  form.lockRatio_ = lockRatio;
  return form;
}

NewCanvasForm NewCanvasForm::withSize(int width, int height) const {
  NewCanvasForm form = *this;
  form.width_ = width;
  form.height_ = height;
  return form;
}

// choice_ is kept, so a null palette falls back to it.
NewCanvasForm NewCanvasForm::withCustom(PalettePtr palette) const {
  NewCanvasForm form = *this;
  form.custom_ = std::move(palette);
  return form;
}

NewCanvasForm NewCanvasForm::withChoice(PaletteChoice choice) const {
  NewCanvasForm form = *this;
  form.choice_ = choice;
  // Without this the custom palette would still outrank the new choice in palette().
  form.custom_ = nullptr;
  return form;
}

NewCanvasForm NewCanvasForm::withWidth(int width) const {
  const int w = clampSize(width);
  if (!lockRatio_) return withSize(w, height_);
  // The casts avoid integer division. With 64 × 32 the ratio is 2, so a width of 100 gives a
  // height of 50. height_ must not be zero.
  const double ratio = double(width_) / double(height_);
  return withSize(w, followingSide(w / ratio));
}

NewCanvasForm NewCanvasForm::withHeight(int height) const {
  const int h = clampSize(height);
  if (!lockRatio_) return withSize(width_, h);
  const double ratio = double(width_) / double(height_);
  // With 48 × 32 and a height of 21 the width is 31.5, rounded to 32.
  return withSize(followingSide(h * ratio), h);
}

std::optional<QString> NewCanvasForm::nameError() const { return ProjectNames::validate(name_); }

QString NewCanvasForm::sizeNote() const {
  if (kind_ != ProjectKind::tileset) return QStringLiteral("Kích thước phổ biến cho nhân vật: 16–64 px.");
  // Integer division counts whole tiles only; a remainder is dropped.
  return QStringLiteral("Kích thước ô: %1 px → %2 × %3 ô.")
      .arg(kTileSize)
      .arg(width_ / kTileSize)
      .arg(height_ / kTileSize);
}

// A reference to custom_ is valid only as long as this form.
const PalettePtr& NewCanvasForm::palette() const { return custom_ ? custom_ : PaletteChoices::palette(choice_); }

QString NewCanvasForm::paletteLabel() const {
  return custom_ ? qvString(custom_->name()) : PaletteChoices::label(choice_);
}

NewProjectSpec NewCanvasForm::toSpec() const {
  NewProjectSpec spec;
  // Spaces around the name are dropped only here; the form keeps the text as typed.
  spec.name = name_.trimmed();
  spec.kind = kind_;
  spec.width = width_;
  spec.height = height_;
  spec.palette = palette();
  spec.indexed = !isFreeColour();
  return spec;
}

}  // namespace quorvel
