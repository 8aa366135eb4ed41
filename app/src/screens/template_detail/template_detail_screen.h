#pragma once
// The walk-cycle template page: the figure of the chosen frame on the artboard with switchable guides,
// the template's size, directions, frames and palette, a looping playback of the poses, and the
// project created from the choice ("walk_" and the size), which it then opens in the editor. The
// creation runs once however often it is asked; a failure shows a toast and frees the button. Escape
// and the back control go to the library.

#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/data/community/library_records.h"
#include "app/src/screens/template_detail/walk_guide_painter.h"

namespace quorvel {

class CommunityRepository;
class FrameClock;
class PeriodicTicks;
class ProviderContainer;
class Router;
class TemplateDetailView;

class TemplateDetailScreen : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPlayPeriodMs = 120;

  // Playback ticks on clock (the application's frame clock when null).
  explicit TemplateDetailScreen(ProviderContainer& container, std::shared_ptr<FrameClock> clock = nullptr,
                                QWidget* parent = nullptr);
  ~TemplateDetailScreen() override;

  TemplateDetailView* view() const { return view_; }
  const WalkTemplateSpec& spec() const { return spec_; }
  // The frame shown: the picked one within the chosen frame count.
  int shownFrame() const;
  bool isPlaying() const;
  bool isBusy() const { return busy_; }
  // "walk_" and the size.
  static QString projectName(const WalkTemplateSpec& spec);

  void setSize(int size);
  void setDirections(int directions);
  void setFrames(int frames);
  void setPalette(const QString& name);
  void pickFrame(int frame);
  void toggleGuide(WalkGuide guide);
  void togglePlay();
  void create();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void sync();
  void tick();
  void back();
  void toast(const QString& text);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<CommunityRepository> community_;
  std::unique_ptr<PeriodicTicks> player_;
  TemplateDetailView* view_ = nullptr;

  WalkTemplateSpec spec_;
  QString paletteName_ = QStringLiteral("Sweetie 16");
  int frame_ = 0;
  WalkGuideSet guides_ = {WalkGuide::proportions, WalkGuide::lines, WalkGuide::center, WalkGuide::pose};
  bool busy_ = false;
  std::vector<MyPalette> mine_;
};

}  // namespace quorvel
