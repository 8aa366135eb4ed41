#pragma once
// The colour block of the desktop layout's side panel: the heading "Màu" with the primary colour's hex
// code beside it, above the document's palette in rows of eight swatches ("palette-<index>").

#include <QWidget>

class QvStyledText;

namespace quorvel {

class BigPalette;
class EditorController;

class DesktopColors final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kColumns = 8;
  static constexpr double kSwatchHeight = 30;
  static constexpr double kGap = 4;

  // Follows the nearest editor scope (followScope); the palette follows it on its own.
  explicit DesktopColors(QWidget* parent = nullptr);

 private:
  void sync(EditorController& controller);

  QvStyledText* hex_ = nullptr;
  BigPalette* palette_ = nullptr;
};

}  // namespace quorvel
