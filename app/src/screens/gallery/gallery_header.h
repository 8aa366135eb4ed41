#pragma once
// The gallery's title block ("Dự án" over a subtitle text or a placeholder view), its search control and
// the "Tạo canvas" button: in one row from 760 px of width (search 280 wide), else title and button in a
// row with the search across the full width under them. The loading view gives placeholders for the
// subtitle and the search.

#include <functional>

#include <QWidget>

class QGridLayout;
class QvButton;
class QvStyledText;

namespace quorvel {

class GalleryHeader : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kOneRowWidth = 760;
  static constexpr int kSearchWidth = 280;

  // subtitleView: null for a text subtitle (setSubtitle); search: the search control. Takes ownership.
  GalleryHeader(QWidget* subtitleView, QWidget* search, std::function<void()> onNewCanvas, QWidget* parent = nullptr);

  void setSubtitle(const QString& text);
  QString subtitle() const;
  QvButton* newCanvasButton() const { return newCanvas_; }
  bool isOneRow() const { return oneRow_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange(bool oneRow);

  QGridLayout* grid_ = nullptr;
  QWidget* titleBlock_ = nullptr;
  QvStyledText* subtitleText_ = nullptr;
  QWidget* search_ = nullptr;
  QvButton* newCanvas_ = nullptr;
  bool oneRow_ = false;
  bool arranged_ = false;
};

}  // namespace quorvel
