#pragma once
// The motion editor's tools card: the tab chooser (pill toggles when compact, a segmented control
// otherwise), the current tab, the motion note under every tab but the preset one (which shows it
// itself), and the key bar. Fed by AnimateViewState.

#include <vector>

#include <QWidget>

#include "app/src/screens/motion_editor/animate_state.h"

class QScrollArea;
class QvSegmented;
class QvStyledText;

namespace quorvel {

class DataTab;
class EventsTab;
class KeyBar;
class PillToggle;
class PresetTab;
class TweenTab;

class MotionToolsCard final : public QWidget {
  Q_OBJECT

 public:
  explicit MotionToolsCard(QWidget* parent = nullptr);

  // compact: pills for the tabs and the card hugs its content; otherwise a segmented chooser and the
  // tab fills the card's height, scrolling.
  void setCompact(bool compact);
  bool isCompact() const { return compact_; }
  void setState(const AnimateViewState& state);

  PresetTab* presetTab() const { return preset_; }
  TweenTab* tweenTab() const { return tween_; }
  EventsTab* eventsTab() const { return events_; }
  DataTab* dataTab() const { return data_; }
  KeyBar* keyBar() const { return keyBar_; }
  QWidget* shownTab() const;
  QString noteText() const;
  bool noteShown() const;
  // In the scrolling form, the card's height that shows the preset tab whole in the tab's scroll area at
  // the card's present width; 0 in the compact form, which hugs its content.
  int wholePresetHeight() const;

 signals:
  // The scroll area around the tab changed size, or what it holds changed its size.
  void tabRoomChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* pills_ = nullptr;
  std::vector<PillToggle*> tabPills_;
  QvSegmented* segments_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* tabs_ = nullptr;
  PresetTab* preset_ = nullptr;
  TweenTab* tween_ = nullptr;
  EventsTab* events_ = nullptr;
  DataTab* data_ = nullptr;
  QvStyledText* note_ = nullptr;
  KeyBar* keyBar_ = nullptr;
  AnimateTab tab_ = AnimateTab::preset;
  bool compact_ = true;
  AnimateActions actions_;
};

}  // namespace quorvel
