#pragma once
// The colour panel's current-colour row: a 48-pixel swatch of the primary colour beside its name, its
// hex text ("current-hex") and how many palette colours the picture uses ("current-used").

#include <QWidget>

class QvStyledText;

namespace quorvel {

class ColorBox;
class EditorController;

class CurrentColor final : public QWidget {
  Q_OBJECT

 public:
  // Follows the nearest editor scope (followScope).
  explicit CurrentColor(QWidget* parent = nullptr);

  ColorBox* swatch() const { return swatch_; }
  QvStyledText* name() const { return name_; }
  QvStyledText* hex() const { return hex_; }
  QvStyledText* used() const { return used_; }

 private:
  void sync(EditorController& controller);

  ColorBox* swatch_ = nullptr;
  QvStyledText* name_ = nullptr;
  QvStyledText* hex_ = nullptr;
  QvStyledText* used_ = nullptr;
};

}  // namespace quorvel
