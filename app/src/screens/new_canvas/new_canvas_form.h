#pragma once
// The values of the canvas the user is about to create: name, kind, size, aspect lock and starting
// palette. An immutable value: every edit returns a new form, and the receiver stays as it was.

#include <optional>

#include <QMap>
#include <QString>

#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/projects/project_kind.h"
#include "app/src/screens/new_canvas/palette_choice.h"
#include "core/src/model/palette.h"

namespace quorvel {

class NewCanvasForm {
 public:
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 512;
  // The tile side of a tileset, as the size note counts tiles.
  static constexpr int kTileSize = 16;

  // "nhan_vat_moi", animation, 32 × 32, ratio locked, Sweetie 16, no catalogue palette.
  NewCanvasForm() = default;

  // The initial form of the route's query: "size" (both sides, clamped; unparsable text keeps 32),
  // "kind" (exact value name; "tileset" also renames to "tileset_moi"), "name" (only when valid).
  // Other keys are ignored here.
  static NewCanvasForm fromQuery(const QMap<QString, QString>& query);

  // The integer clamped to 1..512.
  static int clampSize(qint64 value);
  // The trimmed decimal integer (optional sign) clamped to 1..512; text that does not parse, a run of
  // digits beyond the int range included, gives 1.
  static int parseSize(const QString& text);
  // The decimal integer the trimmed text spells (optional sign); none for anything else, also for a
  // value outside the int range. Never throws.
  static std::optional<int> parseInt(const QString& text);

  const QString& name() const { return name_; }
  ProjectKind kind() const { return kind_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool lockRatio() const { return lockRatio_; }
  PaletteChoice choice() const { return choice_; }
  // The catalogue palette attached to the form; when present it wins over the choice.
  const PalettePtr& customPalette() const { return custom_; }

  // Fields replaced as given (sizes are not clamped here); choice and catalogue palette kept.
  NewCanvasForm withName(const QString& name) const;
  NewCanvasForm withKind(ProjectKind kind) const;
  NewCanvasForm withLockRatio(bool lockRatio) const;
  NewCanvasForm withSize(int width, int height) const;
  // Attaches the catalogue palette; the choice stays what it was.
  NewCanvasForm withCustom(PalettePtr palette) const;
  // Sets the choice and detaches the catalogue palette.
  NewCanvasForm withChoice(PaletteChoice choice) const;
  // The width clamped; with the ratio locked, the height follows (rounded half away from zero, clamped).
  NewCanvasForm withWidth(int width) const;
  // The mirror of withWidth.
  NewCanvasForm withHeight(int height) const;
  // A square preset of side n, set as given.
  NewCanvasForm withPreset(int side) const { return withSize(side, side); }

  // The name's error text, or none when the name can be created.
  std::optional<QString> nameError() const;
  bool isValid() const { return !nameError().has_value(); }
  // The hint under the size fields: the usual sprite sizes, or for a tileset its count of 16-px tiles.
  QString sizeNote() const;
  // True when the created document is RGB: the free choice with no catalogue palette.
  bool isFreeColour() const { return !custom_ && !PaletteChoices::locksPalette(choice_); }
  // The palette the canvas starts with: the catalogue palette when attached, else the choice's.
  const PalettePtr& palette() const;
  // The name shown for that palette: the catalogue palette's own, else the choice's label.
  QString paletteLabel() const;
  // The request to create: the name trimmed, the palette above, indexed unless free colour, no tag.
  NewProjectSpec toSpec() const;

 private:
  QString name_ = QStringLiteral("nhan_vat_moi");
  ProjectKind kind_ = ProjectKind::animation;
  int width_ = 32;
  int height_ = 32;
  bool lockRatio_ = true;
  PaletteChoice choice_ = PaletteChoice::sweetie;
  PalettePtr custom_;
};

}  // namespace quorvel
