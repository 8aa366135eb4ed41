#pragma once
// The walk-cycle template page's view, fed a State: the tool top bar back to the library, the preview
// (heading, the artboard with its guides, the guide toggles, the pose label with the play button and one
// button per frame) and the options (size, directions, frames, palette, the summary box and the create
// button). Split at a vertical hinge, side by side from 1100 px, stacked otherwise. The preview is built
// again when its width class or the frame count changes; every other state updates it in place.

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include "app/src/data/community/library_records.h"
#include "app/src/screens/template_detail/walk_guide_painter.h"

class QvButton;
class QvElidedLine;
class QvSegmented;
class QvTapArea;
class QVBoxLayout;

namespace quorvel {

class CompactSelect;
class ToolTopBar;
class WalkArtboard;

class TemplateDetailView : public QWidget {
  Q_OBJECT

 public:
  enum class Arrangement { hinge, wide, column };

  struct State {
    WalkTemplateSpec spec;
    QString paletteName;
    int frame = 0;  // the frame shown, already within the chosen frame count
    WalkGuideSet guides;
    bool playing = false;
    bool busy = false;
    // Callbacks must not throw: the page hands over guarded ones.
    std::function<void()> onBack;
    std::function<void(int)> onSize;
    std::function<void(int)> onDirections;
    std::function<void(int)> onFrames;
    std::function<void(const QString&)> onPalette;
    std::function<void(int)> onPickFrame;
    std::function<void(WalkGuide)> onToggleGuide;
    std::function<void()> onTogglePlay;
    std::function<void()> onCreate;
  };

  // The palette menu's fixed entries.
  static const QStringList& paletteChoices();
  // "tag sẵn: " and the first three direction tags joined by " · ", with "…" when there are four or more.
  static QString tagLine(int directions);
  // "Tư thế từng khung · nhìn ngang" for one direction, "… · hướng xuống" otherwise.
  static QString poseLabel(int directions);
  // The artboard's side for a preview this wide: 448 from 678 px, else the width within 160 … 448.
  static int artboardSide(double previewWidth);
  static constexpr int kWidePreview = 678;
  static constexpr int kWideBody = 1100;

  explicit TemplateDetailView(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  Arrangement arrangement() const { return arrangement_; }
  int previewWidth() const { return previewWidth_; }
  WalkArtboard* artboard() const;
  QWidget* guidePanel() const { return guidePanel_.data(); }
  QStringList summaryLines() const;
  QString poseLabelText() const;
  QString createLabel() const;
  QvButton* playButton() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Arrangement arrangementFor(int& previewWidth, std::optional<QRectF>& hinge) const;
  void rebuild();
  void sync();
  QWidget* preview(int width);
  QWidget* options(bool wide);

  State state_;
  bool built_ = false;
  Arrangement arrangement_ = Arrangement::column;
  int previewWidth_ = 0;
  int builtFrames_ = 0;
  ToolTopBar* bar_ = nullptr;
  QVBoxLayout* layout_ = nullptr;
  QWidget* body_ = nullptr;

  QPointer<WalkArtboard> artboard_;
  QPointer<QWidget> guidePanel_;
  std::vector<QPointer<QvTapArea>> guideToggles_;
  QPointer<QvElidedLine> poseLabel_;
  QPointer<QvButton> play_;
  std::vector<QPointer<QvTapArea>> frameButtons_;
  QPointer<QvSegmented> size_;
  QPointer<QvSegmented> directions_;
  QPointer<QvSegmented> frames_;
  QPointer<CompactSelect> palette_;
  std::vector<QPointer<QvElidedLine>> summary_;
  QPointer<QvTapArea> create_;
};

// The artboard: a bordered square with a checker of one square per template pixel and the guides over it.
class WalkArtboard : public QWidget {
  Q_OBJECT

 public:
  explicit WalkArtboard(QWidget* parent = nullptr);
  void setPicture(int side, int pixels, const WalkPose& pose, const WalkGuideSet& guides);
  int side() const { return side_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int side_ = 160;
  int pixels_ = 32;
  WalkPose pose_ = WalkPose::at(0, 1);
  WalkGuideSet guides_;
};

}  // namespace quorvel
