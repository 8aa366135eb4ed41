#pragma once
// The colour block of the desktop layout's side panel: the heading "Màu" with the primary colour's hex
// code beside it, above the document's palette in rows of eight swatches ("palette-<index>").

#include <QPointer>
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

  // The controller must outlive the block or be deleted first.
  explicit DesktopColors(EditorController& controller, QWidget* parent = nullptr);

  // Reads the primary colour again; the layout calls it on every change of the controller.
  void sync();

 private:
  QPointer<EditorController> controller_;
  QvStyledText* hex_ = nullptr;
  BigPalette* palette_ = nullptr;
};

}  // namespace quorvel
