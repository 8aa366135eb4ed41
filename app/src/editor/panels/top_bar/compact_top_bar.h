#pragma once
// The slim top bar of the portrait, mini and phone layouts: home, the document's name over its summary
// with the frame, undo, then (as the layout asks) pen settings and "Lớp & xem trước", the all-tools
// control and the export control. In the phone form it is taller, has no background of its own and its
// controls are icon buttons. Follows the controller in place through its own builder.

#include <functional>

#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

class QvButton;
class QvElidedLine;

namespace quorvel {

class EditorBuilder;

class CompactTopBar final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 56;
  static constexpr int kPhoneHeight = 64;

  struct Options {
    bool pencilButton = false;
    // Shows "Lớp & xem trước" (calling onLayers) and the name without its extension.
    bool layersButton = false;
    std::function<void()> onLayers;
    bool phone = false;
  };

  // Must be built under an editor scope (parent given). openAllTools opens the all-tools sheet over the
  // window of the widget it is given.
  CompactTopBar(const EditorActions& actions, Options options, std::function<void(QWidget*)> openAllTools,
                QWidget* parent);

  QvElidedLine* name() const { return name_; }
  QvElidedLine* meta() const { return meta_; }
  QvButton* layersButton() const { return layers_; }
  EditorBuilder* builder() const { return builder_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Options options_;
  QvElidedLine* name_ = nullptr;
  QvElidedLine* meta_ = nullptr;
  QvButton* layers_ = nullptr;
  EditorBuilder* builder_ = nullptr;
};

}  // namespace quorvel
