#pragma once
// The controller's pending notice as a pill at the top centre of its area, 12 pixels from the top; a
// tap clears it. A notice wider than the area wraps onto more lines rather than being cut. Without a notice it shows nothing and takes no space. It follows the controller of the
// nearest editor scope.

#include <QWidget>

class QvTapArea;

namespace quorvel {

class EditorController;

class EditorNotice final : public QWidget {
  Q_OBJECT

 public:
  // Follows the nearest editor scope (followScope).
  explicit EditorNotice(QWidget* parent = nullptr);

  // The pill (null while no notice shows).
  QvTapArea* pill() const;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Face;

  void sync(EditorController& controller);
  void place();

  QvTapArea* pill_ = nullptr;
  Face* face_ = nullptr;
};

}  // namespace quorvel
