#pragma once
// The properties dialog of a layer or group: its colour label, its blend mode and its opacity, over the
// window of a context widget under the editor scope. Labels and blend modes apply at a tap; the opacity
// slider applies its value 250 ms after it stops moving, so a drag is one undo step per pause. Closing
// the dialog with a value still pending applies it at once, and only while the node is in the document.

#include <functional>
#include <vector>

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "core/src/model/layers.h"

class QvSlider;
class QvStyledText;
class QvTapArea;

namespace quorvel {

class EditorBuilder;
class EditorController;
class ToggleChip;

// The dialog's content; follows the editor scope around it.
class LayerPropsBody final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDebounceMs = 250;

  LayerPropsBody(LayerNodePtr node, double opacity, std::function<void()> close, QWidget* parent = nullptr);
  ~LayerPropsBody() override;

  // The opacity the slider holds, applied or not.
  double pendingOpacity() const { return opacity_; }
  bool hasPendingOpacity() const { return debounce_.isActive(); }
  // Applies a pending opacity now (and stops its timer); nothing when none is pending, the controller is
  // gone or the node has left the document.
  void flush();

 private:
  void sync(EditorController& controller);
  void slide(double percent);

  LayerNodePtr node_;
  double opacity_;
  std::function<void()> close_;
  QPointer<EditorController> controller_;
  QTimer debounce_;
  QvStyledText* title_ = nullptr;
  std::vector<QvTapArea*> labels_;
  std::vector<ToggleChip*> blends_;
  QvSlider* slider_ = nullptr;
  EditorBuilder* follower_ = nullptr;
};

// Opens the dialog for node; context must be under an editor scope. Returns the dialog's body.
LayerPropsBody* showLayerProps(QWidget* context, EditorController& controller, const LayerNodePtr& node);

}  // namespace quorvel
