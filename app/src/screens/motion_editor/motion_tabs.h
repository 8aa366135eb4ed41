#pragma once
// The views inside the motion editor's tools card, each fed the screen's AnimateViewState and acting
// only through its actions: the preset tab (six preset cards and the amplitude), the easing tab (the
// six easings of the active layer, apply to all, the curve), the events tab (add an event to the current
// frame, the list of every event), the data tab (the engine text and its copy), and the key bar under
// them (the active layer's key at the current frame: nudge, set or clear, keep unchanged).

#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/screens/motion_editor/animate_state.h"

class QBoxLayout;
class QPlainTextEdit;
class QVBoxLayout;
class QvButton;
class QvSegmented;
class QvStyledText;

namespace quorvel {

class MotionTap;
class PillToggle;

// The muted caption, the 13 px body text and the light emphasis the tabs share.
struct MotionText {
  static QvStyledText* hint(const QString& text);
  static QvStyledText* body(const QString& text);
};

class PresetTab final : public QWidget {
  Q_OBJECT

 public:
  explicit PresetTab(QWidget* parent = nullptr);
  void setState(const AnimateViewState& state);

  // "4 khung · nhún nhẹ, lông trễ nhịp" …
  static QString description(MotionPreset preset);
  MotionTap* card(MotionPreset preset) const;
  QvSegmented* amplitude() const { return amplitude_; }
  QString noteText() const;

 private:
  std::vector<MotionTap*> cards_;
  std::optional<MotionPreset> selected_;
  QvSegmented* amplitude_ = nullptr;
  QvStyledText* note_ = nullptr;
  AnimateActions actions_;
};

class TweenTab final : public QWidget {
  Q_OBJECT

 public:
  explicit TweenTab(QWidget* parent = nullptr);
  void setState(const AnimateViewState& state);
  PillToggle* easing(Easing easing) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Curve;

  QvStyledText* layer_ = nullptr;
  std::vector<PillToggle*> easings_;
  QBoxLayout* split_ = nullptr;
  Curve* curve_ = nullptr;
  AnimateActions actions_;
};

class EventsTab final : public QWidget {
  Q_OBJECT

 public:
  explicit EventsTab(QWidget* parent = nullptr);
  void setState(const AnimateViewState& state);
  // The rows shown, one per event, in order.
  const std::vector<QWidget*>& rows() const { return rows_; }

 private:
  QvStyledText* addCaption_ = nullptr;
  QVBoxLayout* list_ = nullptr;
  std::vector<QWidget*> rows_;
  std::vector<FrameEventRef> shown_;
  QvStyledText* count_ = nullptr;
  AnimateActions actions_;
};

class DataTab final : public QWidget {
  Q_OBJECT

 public:
  explicit DataTab(QWidget* parent = nullptr);
  void setState(const AnimateViewState& state);
  QPlainTextEdit* text() const { return text_; }

 private:
  std::vector<PillToggle*> formats_;
  QPlainTextEdit* text_ = nullptr;
  AnimateActions actions_;
};

class KeyBar final : public QWidget {
  Q_OBJECT

 public:
  explicit KeyBar(QWidget* parent = nullptr);
  void setState(const AnimateViewState& state);

  // "dịch -2, 1 · khoá": the offset and whether the frame is a key, interpolated or kept unchanged.
  static QString offsetText(MotionOffset offset, bool isKey, bool linked);
  QString shownOffset() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QvStyledText* title_ = nullptr;
  QvStyledText* offset_ = nullptr;
  std::vector<MotionTap*> nudges_;
  MotionTap* key_ = nullptr;
  PillToggle* link_ = nullptr;
  bool isKey_ = false;
  AnimateActions actions_;
};

}  // namespace quorvel
