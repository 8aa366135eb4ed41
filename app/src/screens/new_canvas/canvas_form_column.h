#pragma once
// The controls of the new-canvas page, top to bottom: the name, the kind, the size (presets, the width
// and height fields with the ratio lock, the size note) and the palette. Stateless apart from the text
// being typed: it shows the form it is given and reports every edit through its actions.

#include <functional>
#include <vector>

#include <QWidget>

#include "app/src/screens/new_canvas/new_canvas_form.h"

class QvIconButton;
class QvStyledText;
class QvTextField;

namespace quorvel {

class CanvasOption;

class CanvasFormColumn : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPresetSizes[] = {16, 32, 48, 64, 128, 256};
  static constexpr int kMaxSizeDigits = 3;

  struct Actions {
    std::function<void(const QString&)> onName;
    std::function<void()> onSubmit;
    std::function<void(ProjectKind)> onKind;
    std::function<void(int)> onPreset;
    std::function<void(int)> onWidth;  // a parsed, clamped size
    std::function<void(int)> onHeight;
    std::function<void()> onToggleLock;
    std::function<void(PaletteChoice)> onChoice;
    std::function<void()> onCustom;
  };

  // catalogue: the catalogue palette the page offers as a fifth option, or none.
  CanvasFormColumn(const NewCanvasForm& initial, PalettePtr catalogue, Actions actions, QWidget* parent = nullptr);

  // Shows the form; the width (height) field's text is rewritten only when syncWidth (syncHeight) is on
  // and its text differs, so the field being typed in keeps its own text.
  void setForm(const NewCanvasForm& form, bool syncWidth, bool syncHeight);

  QvTextField* widthField() const { return width_; }
  QvTextField* heightField() const { return height_; }
  QvTextField* nameField() const { return name_; }

 private:
  QWidget* buildSizeField(QvTextField*& field, const QString& label, const QString& key, bool isWidth);
  void sizeEdited(QvTextField* field, const QString& text, bool isWidth);

  Actions actions_;
  PalettePtr catalogue_;
  QvTextField* name_ = nullptr;
  QvTextField* width_ = nullptr;
  QvTextField* height_ = nullptr;
  QvIconButton* lock_ = nullptr;
  QvStyledText* sizeNote_ = nullptr;
  std::vector<std::pair<ProjectKind, CanvasOption*>> kinds_;
  std::vector<std::pair<int, CanvasOption*>> presets_;
  std::vector<std::pair<PaletteChoice, CanvasOption*>> choices_;
  CanvasOption* custom_ = nullptr;
};

}  // namespace quorvel
