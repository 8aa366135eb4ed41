#pragma once
// The layer tree of the document as an indented list: pick one node or several, reorder and regroup by
// long-press drag, and reach every layer operation through the header, the toolbar, the rows and their
// menu. It holds no document state: it follows the controller of the nearest editor scope, and a
// change of the controller repaints only the rows whose view changed.
//
// Full mode (the side panels): a header with the layer budget, the seven-button toolbar, the list, and
// the part actions with the layer note. Compact mode (popovers and sheets): a smaller header with its
// own add buttons, the part tools above the list, and a "more" button on every row.

#include <optional>

#include <QMargins>
#include <QWidget>

class QvIconButton;
class QvStyledText;
class QvTapArea;

namespace quorvel {

class EditorController;
class LayerList;
class PartActions;
class PartTools;

class LayerPanel final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFullExtent = 49;     // a 46-pixel row and a 3-pixel gap
  static constexpr int kCompactExtent = 46;
  static constexpr int kFullRows = 8;
  static constexpr int kCompactRows = 5;

  // maxRows: rows shown before the list scrolls; none for the mode's default.
  explicit LayerPanel(QMargins insets, bool compact = false, std::optional<int> maxRows = std::nullopt,
                      QWidget* parent = nullptr);

  bool compact() const { return compact_; }
  LayerList* list() const { return list_; }
  // Times the panel followed a change of the controller.
  int syncs() const { return syncs_; }

 private:
  QWidget* buildHeader();
  QWidget* buildPickBar();
  void sync(EditorController& controller);

  bool compact_;
  LayerList* list_ = nullptr;
  QvStyledText* count_ = nullptr;
  QvIconButton* add_ = nullptr;  // compact mode only
  QvIconButton* menu_ = nullptr;
  QWidget* pickBar_ = nullptr;
  QvStyledText* pickCount_ = nullptr;
  PartActions* partActions_ = nullptr;
  PartTools* partTools_ = nullptr;
  int syncs_ = 0;
};

}  // namespace quorvel
