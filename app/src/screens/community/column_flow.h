#pragma once
// Cards in equal columns, the number of columns chosen by the width: `wide` per line from wideWidth on,
// else `narrow`. Every child gets the width of its cell and its own height for it, and a line is as tall
// as its tallest child, so cards of one line stand equally high. The sell form's rows and the studio's
// figures are laid out by it.

#include <vector>

#include <QWidget>

namespace quorvel {

class ColumnFlow : public QWidget {
  Q_OBJECT

 public:
  struct Rule {
    int wideWidth = 560;
    int wide = 2;     // children per line from wideWidth on
    int narrow = 1;   // below it
    int across = 10;  // between cells
    int down = 10;    // between lines
  };

  explicit ColumnFlow(Rule rule, QWidget* parent = nullptr);

  // Replaces the children (the old ones not handed over again are retired); takes ownership.
  void setChildren(std::vector<QWidget*> children);
  const std::vector<QWidget*>& children() const { return children_; }
  // Changes the children per line from wideWidth on.
  void setWide(int wide);
  int columnsAt(int width) const { return width >= rule_.wideWidth ? rule_.wide : rule_.narrow; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int place(int width, bool apply) const;

  Rule rule_;
  std::vector<QWidget*> children_;
};

}  // namespace quorvel
