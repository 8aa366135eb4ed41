#pragma once
// The view of a community project's page: the top bar, the notice, and the body (the playing preview,
// the animation tags and files, the reviews, the aside with the author, the licences and the actions),
// laid out by the width: split at a vertical hinge, a row from 1100 px, else one scrolling column.
// Fed one State, which it shows in place: the parts are made again only for another arrangement or a
// project of another shape (see pageShape; a paid project's purchase, made on the checkout page, counts
// too), so a pick, a follow, a download or a notice keeps focus, hover and the scroll position; a frame
// step only updates the preview.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"

class QvButton;
class QvPixelImage;
class QvTapArea;
class QVBoxLayout;

namespace quorvel {

class NoticeBanner;
class ProjectPreview;
class RadioCard;

class ProjectPageView : public QWidget {
  Q_OBJECT

 public:
  struct State {
    std::optional<CommunityProject> project;
    bool notFound = false;
    QString tag = QStringLiteral("idle");
    int frame = 0;
    bool playing = true;
    QString licenseId = QStringLiteral("com");
    bool followsAuthor = false;
    std::optional<QString> notice;
    // Callbacks must not throw: the screen hands over guarded ones.
    std::function<void()> onBack;
    std::function<void()> onShare;
    std::function<void()> onReport;
    std::function<void()> onTogglePlay;
    std::function<void()> onFollow;
    std::function<void()> onDownload;
    std::function<void()> onOpenEditor;
    std::function<void(const QString&)> onPickTag;
    std::function<void(const QString&)> onPickLicense;
    std::function<void(const std::optional<QString>& license)> onCheckout;
  };

  enum class Arrangement { column, wide, hinge };
  static constexpr int kWideWidth = 1100;

  explicit ProjectPageView(QWidget* parent = nullptr);

  void setState(State state);
  // The frame step: only the preview changes.
  void setPreview(int frame, bool playing);

  ProjectPreview* preview() const { return preview_; }
  Arrangement arrangement() const { return arrangement_; }
  // The price on the buy button: the licence's, or the project's own when it lists no such licence.
  static Vnd buyPrice(const CommunityProject& project, const QString& licenseId);

 protected:
  // The page's own background: the page tone of the community pages.
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  void sync();
  Arrangement arrangementFor() const;
  QWidget* topBar();
  QWidget* contents();
  QWidget* reviews();
  QWidget* aside(bool bounded);
  QWidget* authorCard();
  void purchaseBlock(QVBoxLayout* column);

  State state_;
  QVBoxLayout* layout_ = nullptr;
  NoticeBanner* notice_ = nullptr;
  QWidget* bar_ = nullptr;
  QWidget* body_ = nullptr;
  ProjectPreview* preview_ = nullptr;
  // The controls that show the state in place; those the project's shape leaves out stay null.
  std::vector<std::pair<QvTapArea*, CommunityAnimTag>> tagRows_;
  QvButton* follow_ = nullptr;
  std::vector<std::pair<RadioCard*, CommunityLicense>> licenceCards_;
  QvButton* buy_ = nullptr;       // the checkout button of a paid project
  QvButton* download_ = nullptr;  // the download of a free project
  Arrangement arrangement_ = Arrangement::column;
  bool compact_ = false;
  bool built_ = false;
};

// The preview box: a checkerboard with the frame centred, the play button at the bottom left and the
// tag chip ("idle · 1/4") at the bottom right. Square: as high as it is wide.
class ProjectPreview : public QWidget {
  Q_OBJECT

 public:
  ProjectPreview(std::function<void()> onTogglePlay, QWidget* parent = nullptr);

  // Shows frame index (mod the count) of the sprite's tag.
  void showFrame(PreviewSprite sprite, const QString& tag, int frame, bool playing);
  const QString& chip() const { return chip_; }
  QvPixelImage* image() const { return image_; }
  QvButton* playButton() const { return play_; }
  // The pixel size for an available width: floor(width × 0.76 / 16) within 2 … 40.
  static int pixelSizeFor(int width);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }
  QSize sizeHint() const override { return {422, 422}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();

  QvPixelImage* image_ = nullptr;
  QvButton* play_ = nullptr;
  QString chip_;
};

}  // namespace quorvel
