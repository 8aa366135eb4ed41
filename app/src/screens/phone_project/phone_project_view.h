#pragma once
// The view of the phone project page: the top bar (back to the community, the like pill), the body (the
// bobbing preview, title and badges, author, licences or the free licence, animation tags, files,
// reviews, facts) and the buy bar with its note. Fed one State, which it shows in place: the body's parts
// are made again only for a project of another shape (see pageShape), so a pick, a like, a follow or a
// notice keeps focus, hover and the scroll position; a clock step only moves the preview.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"

class QScrollArea;
class QVBoxLayout;
class QvButton;
class QvStyledText;
class QvTapArea;

namespace quorvel {

namespace phone {
class MonoBadge;
}
class PhonePreview;

class PhoneProjectView : public QWidget {
  Q_OBJECT

 public:
  struct State {
    std::optional<CommunityProject> project;
    bool loaded = false;
    bool following = false;
    QString licenseId;
    std::optional<QString> notice;
    bool noticeFailed = false;  // the notice tells of a failure
    bool busy = false;
    int frame = 0;
    bool playing = true;
    // Callbacks must not throw: the screen hands over guarded ones.
    std::function<void()> onBack;
    std::function<void()> onLike;
    std::function<void()> onFollow;
    std::function<void(const QString&)> onPickLicense;
    std::function<void()> onTogglePlay;
    std::function<void()> onBuy;
    std::function<void()> onDownload;
    std::function<void()> onOpenEditor;
  };

  explicit PhoneProjectView(QWidget* parent = nullptr);

  void setState(State state);
  // A step of the preview clock: only the preview changes.
  void setPreview(int frame, bool playing);
  PhonePreview* preview() const { return preview_; }

  // The buy button's text for a state with a project.
  static QString buyLabel(const State& state);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fillBody();
  void addHeading();
  void addLicences();
  void addContents();
  QWidget* author();
  QWidget* buyBar();
  void sync();
  void syncLike();

  State state_;
  bool filled_ = false;
  QvTapArea* like_ = nullptr;
  int likeWidth_ = 0;
  QVBoxLayout* column_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QVBoxLayout* body_ = nullptr;
  QWidget* bar_ = nullptr;  // the buy bar, while there is a project
  QvButton* buy_ = nullptr;
  QvStyledText* note_ = nullptr;
  QvButton* follow_ = nullptr;
  std::vector<std::pair<QvTapArea*, CommunityLicense>> licences_;
  PhonePreview* preview_ = nullptr;
};

// The 248 px preview box: the sprite at scale 12 over the checkerboard, one sprite pixel lower in the
// second half of every second, the play button and the "<tag> · n/4" badge.
class PhonePreview : public QWidget {
  Q_OBJECT

 public:
  PhonePreview(PreviewSprite sprite, QString tag, std::function<void()> onTogglePlay, QWidget* parent = nullptr);

  void setFrame(int frame, bool playing);
  int frame() const { return frame_; }
  QString badgeText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();

  QWidget* thumb_ = nullptr;
  QvButton* play_ = nullptr;
  phone::MonoBadge* badge_ = nullptr;
  QString tag_;
  int frame_ = 0;
  bool playing_ = true;
};

}  // namespace quorvel
