#pragma once
// The box of the new-canvas page: the title bar with its close button, the scrolling middle (the form
// column beside the preview from 840 wide on, above it below that) and the footer with the storage
// location or the last failure, "Huỷ" and "Tạo canvas". Across a vertical hinge it is the whole page
// instead: the form on one side, the preview over the footer on the other.

#include <functional>
#include <optional>

#include <QRectF>
#include <QWidget>

#include "app/src/screens/new_canvas/canvas_form_column.h"

class QBoxLayout;
class QvButton;
class QvHingeSplit;
class QvScrollArea;
class QvStyledText;

namespace quorvel {

class CanvasPreview;

class NewCanvasDialog : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSideBySideWidth = 840;
  static constexpr int kPreviewWidth = 300;

  struct Footer {
    QString location;             // where the project is stored
    std::optional<QString> error;  // shown instead of the location
    bool canCreate = false;
  };

  NewCanvasDialog(const NewCanvasForm& initial, PalettePtr catalogue, CanvasFormColumn::Actions actions,
                  std::function<void()> onClose, std::function<void()> onCreate, bool compact,
                  QWidget* parent = nullptr);

  void setForm(const NewCanvasForm& form, bool syncWidth, bool syncHeight);
  void setFooter(const Footer& footer);
  // Compact windows get the full width without corners, border or shadow, and narrower sides.
  void setCompact(bool compact);
  // A vertical hinge in the dialog's coordinates splits it; none gives the box back.
  void setHinge(std::optional<QRectF> hinge);
  QvHingeSplit* hingeSplit() const { return split_; }

  CanvasFormColumn* formColumn() const { return column_; }
  CanvasPreview* preview() const { return preview_; }
  QvButton* createButton() const { return create_; }
  QvStyledText* footerText() const { return footerText_; }
  bool previewBeside() const { return beside_; }
  // The height the dialog asks for at a width, title and footer included.
  int naturalHeight(int width) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrangeMiddle(int width);
  void leaveHinge();

  bool compact_ = false;
  bool beside_ = false;
  bool arranged_ = false;
  QWidget* title_ = nullptr;
  QWidget* footer_ = nullptr;
  QWidget* boxBody_ = nullptr;  // the scrolling middle over the footer, while there is no hinge
  QvHingeSplit* split_ = nullptr;
  QvScrollArea* scroll_ = nullptr;
  QWidget* middle_ = nullptr;
  QBoxLayout* middleLayout_ = nullptr;
  CanvasFormColumn* column_ = nullptr;
  CanvasPreview* preview_ = nullptr;
  QvStyledText* footerText_ = nullptr;
  QvButton* create_ = nullptr;
  std::function<void()> onCreate_;
  bool canCreate_ = false;
};

}  // namespace quorvel
