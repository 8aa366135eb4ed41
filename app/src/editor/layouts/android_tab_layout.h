#pragma once
// The Android tablet with an S Pen: large targets around the canvas. A tall top bar with the live pen
// status, a rail of four big tool buttons, a side panel with the palette, the layers and the S Pen card
// (its three switches), and a bottom bar with playback, the frame strip and the air-action hint.

#include <QString>
#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

class QvStyledText;

namespace quorvel {

struct PenSample;

class AndroidTabLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTopBarHeight = 80;
  static constexpr int kRailWidth = 88;
  static constexpr int kSidePanelWidth = 356;
  static constexpr int kBottomBarHeight = 96;
  static constexpr int kCanvasInset = 16;
  static inline const QString kAirOn = QStringLiteral("Vẩy S Pen trái / phải để đổi khung");
  static inline const QString kAirOff = QStringLiteral("Air action đang tắt");

  // Must be built under an editor scope (parent given). Takes the stack as its child. The pen status
  // follows actions.penSample, the card and the hint actions.sPen, the stylus-only switch the settings of
  // actions.providers; each is left out where the actions do not carry it.
  AndroidTabLayout(QWidget* stack, const EditorActions& actions, QWidget* parent);

  // What the pen status says of a sample: "—" with no device, "đầu tẩy", "ngón tay", "chuột"; for the
  // pen "nút bút · hút màu" while its button is held, else "đang vẽ" with pressure, else "lơ lửng".
  static QString penStatus(const PenSample& sample);

  QWidget* canvasArea() const { return canvasArea_; }
  QvStyledText* airHint() const { return airHint_; }

 private:
  QWidget* buildTopBar(const EditorActions& actions);
  QWidget* buildWorkRow(QWidget* stack, const EditorActions& actions);
  QWidget* buildBottomBar(const EditorActions& actions);

  QWidget* canvasArea_ = nullptr;
  QvStyledText* airHint_ = nullptr;
};

}  // namespace quorvel
