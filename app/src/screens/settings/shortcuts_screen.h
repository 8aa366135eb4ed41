#pragma once
// The keyboard-shortcut reference (ScreenIds::kShortcuts): one floating card over a dark backdrop listing
// every group of the editor's shortcut table with its key caps, in the platform's notation (Ctrl and Alt
// for "⌘" and "⌥" off Apple systems). Columns follow the width: 4 from 1100 px (the card raised above the
// middle), 2 from 760 px, else 1 with a 12 px margin instead of 40. Escape, "Về trình vẽ" and a tap on the
// backdrop go to the main editor; taps on the card do nothing. The page holds no state of its own.

#include <QString>
#include <QWidget>

#include "app/src/platform/target_platform.h"

class QScrollArea;
class QBoxLayout;
class QGridLayout;

namespace quorvel {

class ProviderContainer;

// One key cap: at least 24 x 24, 6 px each side, the text in bold mono on the deep tone.
class KeyCapView : public QWidget {
  Q_OBJECT

 public:
  explicit KeyCapView(const QString& text, QWidget* parent = nullptr);
  const QString& text() const { return text_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

class ShortcutsScreen final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFourColumnsFrom = 1100;
  static constexpr int kTwoColumnsFrom = 760;
  static constexpr int kCardMaxWidth = 1200;
  static constexpr int kCellGap = 14;
  static constexpr int kRowHeight = 41;
  static constexpr int kHeaderGap = 22;

  explicit ShortcutsScreen(ProviderContainer& container, TargetPlatform platform = currentTargetPlatform(),
                           QWidget* parent = nullptr);

  static int columnsFor(double width);
  static int marginFor(int columns) { return columns == 1 ? 12 : 40; }
  // A key cap's text as shown on the platform.
  static QString capText(const QString& cap, TargetPlatform platform);
  static bool isApple(TargetPlatform platform) {
    return platform == TargetPlatform::macOS || platform == TargetPlatform::iOS;
  }

  int columns() const { return columns_; }
  QWidget* card() const { return card_; }
  QGridLayout* grid() const { return grid_; }

  // Goes to the main editor.
  void close();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class Card;

  void rebuildGrid(int columns);
  void placeCard();
  void showFailure(const QString& text);

  ProviderContainer& container_;
  TargetPlatform platform_;
  QWidget* card_ = nullptr;  // the floating card, which swallows taps
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QWidget* gridHost_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QBoxLayout* header_ = nullptr;
  int columns_ = 0;
};

}  // namespace quorvel
