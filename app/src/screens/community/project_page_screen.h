#pragma once
// The page of one community project (ScreenIds::kProjectPage, with the project's id): loads the project of the query id (the
// knight set "hiep-si" without one), plays its preview by elapsed time, and offers its actions: buy
// (to the checkout), download a free project, tip its author, open a copy in the editor, follow the
// author, copy the share link, report. A frame of its own: top bar, notice, body. Every action and
// continuation ends in the page's boundary, whose failures show as the page's notice.

#include <chrono>
#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/data/community/community_records.h"
#include "app/src/screens/community/preview_playback.h"

namespace quorvel {

class CommunityRepository;
class FrameClock;
class FrameTicker;
class ProjectPageView;
class ProviderContainer;
class Router;

class ProjectPageScreen : public QWidget {
  Q_OBJECT

 public:
  // The community web site the share links point at.
  static inline const QString kShareBase = QStringLiteral("https://cong-dong.quorvel.app");

  // The preview plays on frames (the application's frame clock when null).
  ProjectPageScreen(ProviderContainer& container, QString projectId, std::shared_ptr<FrameClock> frames = nullptr,
                    QWidget* parent = nullptr);
  ~ProjectPageScreen() override;

  // A new query id: loads that project while the shown one stays until it arrives.
  void setProjectId(const QString& projectId);

  ProjectPageView* view() const { return view_; }
  // The preview's ticker runs from the first project found until the page goes.
  bool ticking() const { return ticker_ != nullptr; }
  const std::optional<CommunityProject>& project() const { return project_; }
  const QString& tag() const { return tag_; }
  const PreviewPlayback& playback() const { return playback_; }
  const QString& licenseId() const { return licenseId_; }
  const std::optional<QString>& notice() const { return notice_; }

  void togglePlay();
  void pickTag(const QString& tag);
  void pickLicense(const QString& licenseId);
  void toggleFollow();
  void download();
  void checkout(const std::optional<QString>& license = std::nullopt);
  void openEditor();
  void shareLink();
  void report();
  // The share address of a project: the base, "/c/" and the id (nothing after "/c/" before a load).
  static QString shareAddress(const std::optional<QString>& projectId);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // atOnce: a project at hand is shown within the call, for the page being built.
  void takeProjectId(const QString& projectId, bool atOnce);
  void load(const QString& id, bool atOnce);
  void tick(std::chrono::microseconds elapsed);
  void note(const QString& text);
  void go(const QString& location);
  void sync();

  ProviderContainer& container_;
  std::shared_ptr<CommunityRepository> repository_;
  std::shared_ptr<Router> router_;
  ProjectPageView* view_ = nullptr;
  std::shared_ptr<FrameClock> frames_;
  std::unique_ptr<FrameTicker> ticker_;
  PreviewPlayback playback_;
  std::optional<CommunityProject> project_;
  bool notFound_ = false;
  QString tag_ = QStringLiteral("idle");
  QString licenseId_ = QStringLiteral("com");
  bool followsAuthor_ = false;
  std::optional<QString> notice_;
  std::optional<QString> projectId_;
};

}  // namespace quorvel
