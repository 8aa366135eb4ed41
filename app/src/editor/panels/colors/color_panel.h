#pragma once
// The colour section of the main layout's side panel: the heading "Màu" with a link to the palette
// screen ("nav-Palette", named after the palette), the current colour, the switch between the three
// colour tabs the controller remembers, and the open tab's body: the palette grid, the custom colours
// and the level row; the HSV picker; or the adjust tab.
//
// The panel keeps no editing state. The HSV and adjust tabs are made when they are opened and dropped
// when another tab is, so their drafts last as long as the user stays on them.

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include "app/src/commands/color_tab.h"

class QVBoxLayout;
class QvSegmented;
class QvTapArea;

namespace quorvel {

class EditorController;
class CurrentColor;

class ColorPanel final : public QWidget {
  Q_OBJECT

 public:
  // Follows the nearest editor scope (followScope). padding surrounds the whole panel.
  explicit ColorPanel(QMargins padding, QWidget* parent = nullptr);

  QvTapArea* paletteLink() const { return link_; }
  CurrentColor* currentColor() const { return current_; }
  QvSegmented* tabSwitch() const { return tabs_; }
  // The palette tab's body (palette grid, custom colours, level row); hidden on the other tabs.
  QWidget* paletteBody() const { return paletteBody_; }
  // The open HSV or adjust tab; none on the palette tab.
  QWidget* openTab() const { return openTab_; }

 private:
  class LinkFace;

  void sync(EditorController& controller);
  void showTab(ColorTab tab);

  QvTapArea* link_ = nullptr;
  LinkFace* linkFace_ = nullptr;
  CurrentColor* current_ = nullptr;
  QvSegmented* tabs_ = nullptr;
  QVBoxLayout* body_ = nullptr;
  QWidget* paletteBody_ = nullptr;
  QPointer<QWidget> openTab_;
  ColorTab shown_ = ColorTab::palette;
};

}  // namespace quorvel
