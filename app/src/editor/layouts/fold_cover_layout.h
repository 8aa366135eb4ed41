#pragma once
// The small outer screen of a closed folding phone: for glancing and quick actions, with no canvas. A
// large live preview of the current frame with its frame dots, play and stop, a one-tap GIF save, the
// layer sheet, the picture's main colours to draw with, and a card that unfolds to the fold layout with
// the same document.

#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/src/editor/common/editor_actions.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class BigButton;
class EditorClock;
class EditorController;
class EditorTimer;
class PreviewSquare;
class ProviderContainer;
class SwatchTile;

class FoldCoverLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBadgeMs = 2400;
  static constexpr int kMaxColors = 6;

  // Must be built under an editor scope (parent given). The canvas stack is not shown here. clock times
  // the "Đã lưu GIF" badge (the application's timers when none is given).
  FoldCoverLayout(const EditorActions& actions, QWidget* parent, std::shared_ptr<EditorClock> clock = nullptr);
  ~FoldCoverLayout() override;

  // The colours of the colour row: the primary first, then the frame's most used colours without it, at
  // most six in all.
  static std::vector<Color> coverColors(Color primary, const std::vector<Color>& frameColors);
  // "Giữ nguyên khung 2, màu #aabbcc và công cụ".
  static QString keepText(int frame, Color primary);

  // Saves the document as a GIF into the exports: encoded on a worker from a copy taken now, then
  // written by the export sink. Ignored while an earlier save runs. A success shows "Đã lưu GIF" for
  // 2400 ms from the latest save; every failure becomes the notice "Xuất thất bại: …".
  void saveGif();
  bool gifSaved() const { return gifSaved_; }
  bool gifBusy() const { return gifBusy_; }

  PreviewSquare* preview() const;
  BigButton* gifButton() const { return gif_; }
  const std::vector<SwatchTile*>& swatches() const { return swatches_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Column;

  QWidget* buildColumn(const EditorActions& actions);
  void sync(EditorController& controller);
  void syncColors(EditorController& controller);
  void syncGifButton();
  void showGifSaved();

  ProviderContainer* providers_;
  std::shared_ptr<EditorClock> clock_;
  std::unique_ptr<EditorTimer> badgeTimer_;
  QPointer<EditorController> controller_;
  bool gifSaved_ = false;
  bool gifBusy_ = false;

  Column* column_ = nullptr;
  QWidget* dots_ = nullptr;
  BigButton* play_ = nullptr;
  BigButton* gif_ = nullptr;
  BigButton* layers_ = nullptr;
  QWidget* colorRow_ = nullptr;
  std::vector<SwatchTile*> swatches_;
  std::vector<Color> shownColors_;
  QWidget* notice_ = nullptr;
};

}  // namespace quorvel
