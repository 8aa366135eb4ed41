#pragma once
// The colour block of the desktop layout's side panel: the heading "Màu" with the primary colour's hex
// code beside it, above the document's palette.

#include <QPointer>
#include <QWidget>

class QvStyledText;

namespace quorvel {

class EditorController;

class DesktopColors final : public QWidget {
  Q_OBJECT

 public:
  // The controller must outlive the block or be deleted first.
  explicit DesktopColors(EditorController& controller, QWidget* parent = nullptr);

  // Reads the primary colour again; the layout calls it on every change of the controller.
  void sync();

 private:
  QPointer<EditorController> controller_;
  QvStyledText* hex_ = nullptr;
};

}  // namespace quorvel
