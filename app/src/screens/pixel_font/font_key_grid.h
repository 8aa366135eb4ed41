#pragma once
// The keys of the pixel-font tool's left panel: a grid of pressable keys, as many to a row as 50 px each
// allow (at most a given number), equal widths, 6 px apart and wrapping. A key shows its label in bold
// monospace (accent when chosen) and, for a mark, a small caption under it.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

namespace quorvel {

class ChoiceBox;

class FontKeyGrid final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGap = 6;
  static constexpr int kKeyHeight = 44;

  struct Key {
    QString label;
    std::optional<QString> subLabel;
    QString semanticLabel;
    QString key;  // the key's objectName
    bool chosen = false;
    std::function<void()> onTap;
  };

  // The keys are made once, from the first state; later states change them in place.
  explicit FontKeyGrid(int maxColumns, QWidget* parent = nullptr);

  void setKeys(std::vector<Key> keys);
  // Columns and key width for an available width.
  static int columnsFor(int width, int maxColumns);
  static int keyWidthFor(int width, int columns);
  const std::vector<ChoiceBox*>& boxes() const { return boxes_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Face;
  void place();

  int maxColumns_;
  std::vector<ChoiceBox*> boxes_;
  std::vector<Face*> faces_;
};

}  // namespace quorvel
