#pragma once
// The pencil settings page's view, fed the current app settings: its own frame (a 260 px sidebar of the
// settings sections from a window width of 760, the back button heading the content below that), the
// pen card of five rows, the finger gestures, the colour wheel card and the status box; the cards split
// into two columns (16 : 10) from 1100. Every control reports through the state's callbacks; the view
// keeps nothing of its own.

#include <functional>

#include <QWidget>

#include "app/src/data/settings/app_settings.h"
#include "app/src/platform/target_platform.h"

class QBoxLayout;
class QvSegmented;
class QvStyledText;
class QvTapArea;

namespace quorvel {

class PencilView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSidebarFrom = 760;
  static constexpr int kTwoColumnsFrom = 1100;
  static constexpr int kSidebarWidth = 260;

  // Callbacks must not throw: the screen hands over guarded ones.
  struct State {
    AppSettings settings;
    std::function<void(bool)> onStylusOnly;
    std::function<void(PencilDoubleTap)> onDoubleTap;
    std::function<void(PencilSqueeze)> onSqueeze;
    std::function<void(bool)> onHoverPreview;
    std::function<void(bool)> onPressureSize;
    std::function<void()> onBack;
    // A sidebar entry other than the page's own, by its label.
    std::function<void(const QString&)> onSection;
  };

  explicit PencilView(TargetPlatform platform = currentTargetPlatform(), QWidget* parent = nullptr);

  void setState(State state);

  // "Apple Pencil" on iOS, "S Pen" on Android, else "bút".
  static QString deviceWord(TargetPlatform platform);
  // "Bút & bảng vẽ" for "bút", else the device word.
  static QString penCardTitle(TargetPlatform platform);
  static QString pageTitle(TargetPlatform platform) { return penCardTitle(platform) + QStringLiteral(" & cử chỉ"); }

  QWidget* sidebar() const { return sidebar_; }
  QWidget* contentBack() const { return contentBack_; }
  QvTapArea* stylusOnlyRow() const { return switches_[0]; }
  QvTapArea* hoverPreviewRow() const { return switches_[1]; }
  QvSegmented* doubleTapChoice() const { return doubleTap_; }
  QvSegmented* squeezeChoice() const { return squeeze_; }
  QvSegmented* pressureChoice() const { return pressure_; }
  QvStyledText* statusLine() const { return statusLine_; }
  QvStyledText* statusNote() const { return statusNote_; }
  // The columns the cards stand in now: 1 or 2.
  int cardColumns() const { return columns_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Switch;
  // "Về trình vẽ" with the main editor's navigation key.
  QWidget* backButton();
  QWidget* buildSidebar();
  // A sidebar entry: the page's own (current) is marked and does nothing; any other reports its label.
  QvTapArea* sidebarEntry(const QString& text, bool current);
  QWidget* buildPenCard();
  QvTapArea* switchRow(const QString& title, const QString& subtitle, int index);
  void arrange();

  TargetPlatform platform_;
  State state_;
  QWidget* sidebar_ = nullptr;
  QWidget* divider_ = nullptr;
  QWidget* contentBack_ = nullptr;
  QBoxLayout* cards_ = nullptr;
  QWidget* penCard_ = nullptr;
  QWidget* gestureCard_ = nullptr;
  QWidget* wheelCard_ = nullptr;
  QWidget* statusBox_ = nullptr;
  QvTapArea* switches_[2] = {nullptr, nullptr};
  Switch* switchMarks_[2] = {nullptr, nullptr};
  QvSegmented* doubleTap_ = nullptr;
  QvSegmented* squeeze_ = nullptr;
  QvSegmented* pressure_ = nullptr;
  QvStyledText* statusLine_ = nullptr;
  QvStyledText* statusNote_ = nullptr;
  int columns_ = 0;
};

}  // namespace quorvel
