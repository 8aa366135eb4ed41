#pragma once
// The source picture drawn smoothly into a square frame (a non-square picture is stretched to it): the
// picture's reduced preview scaled with filtering, so any source size draws at once and without stair
// steps.

#include <QImage>
#include <QWidget>

namespace quorvel {

class SmoothPicture : public QWidget {
  Q_OBJECT

 public:
  explicit SmoothPicture(QWidget* parent = nullptr);

  // Repaints only for another image.
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace quorvel
