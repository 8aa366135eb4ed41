#pragma once
// The body of the tablet settings page for a content width w, fed the page's state: the heading, the
// tablet cards (4 a row from 900, else 2), the curve card (plot beside its controls from a card width of
// 560), the buttons and mapping cards (side by side from 600), and the test pad card (440 wide beside the
// settings from 1000, below them otherwise). setReadings carries the pointer-rate readouts alone: the four
// stats, the live point of the plot and the pad, whose grid repaints only when the tick moves on.

#include <functional>
#include <utility>
#include <vector>

#include <QWidget>

#include "app/src/data/settings/pen_settings.h"
#include "app/src/data/sync/pen_pad.h"
#include "app/src/data/sync/sync_records.h"
#include "app/src/screens/settings/pen_test_views.h"

class QBoxLayout;
class QvSegmented;
class QvSlider;
class QvTapArea;

namespace quorvel {

class CompactSelect;

class TabletSettingsView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kFourTabletsFrom = 900;
  static constexpr double kPadBesideFrom = 1000;
  static constexpr double kPadCardWidth = 440;
  static constexpr double kPadGap = 18;
  static constexpr double kCardsSideBySideFrom = 600;
  static constexpr double kCurveBesideFrom = 560;

  // The pen buttons of the buttons card, in its order.
  enum class PenButton { upper, lower, eraser };

  // Callbacks must not throw: the screen hands over guarded ones.
  struct State {
    std::vector<TabletDevice> tablets;
    PenSettings settings;
    QString driver;
    QString monitor;
    std::function<void(int index)> onTablet;
    std::function<void(double gamma)> onGamma;
    std::function<void(int percent)> onThreshold;
    std::function<void(PenMapping mapping)> onMapping;
    std::function<void(PenButton button, const QString& action)> onButton;
    std::function<void(const QString& driver)> onDriver;
    std::function<void(const QString& monitor)> onMonitor;
    std::function<void(double x, double y)> onDragCurve;
    std::function<void()> onClearPad;
    PenPadView::OnPen onPen;
    std::function<void()> onPenCancel;
  };

  struct Readings {
    double lastRaw = 0;
    double mapped = 0;
    std::pair<int, int> tilt{0, 0};
    QString pointerLabel;
    const PenPad* pad = nullptr;
    int tick = 0;
  };

  explicit TabletSettingsView(QWidget* parent = nullptr);

  void setState(State state);
  void setReadings(const Readings& readings);
  // Arranges the body for the content width w.
  void setContentWidth(double w);

  // The stat texts, as "stat-raw", "stat-mapped", "stat-tilt" and "stat-pointer" show them.
  QString statText(const QString& key) const;
  PenPadView* pad() const { return pad_; }
  PressureCurvePlot* plot() const { return plot_; }
  QvSegmented* presets() const { return presets_; }
  QvSlider* gammaSlider() const { return gamma_; }
  QvSlider* thresholdSlider() const { return threshold_; }
  QWidget* padCard() const { return padCard_; }
  QWidget* curveCard() const { return curveCard_; }
  const std::vector<QvTapArea*>& tabletCards() const { return tabletCards_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildCurveCard();
  QWidget* buildButtonsCard();
  QWidget* buildMappingCard();
  QWidget* buildPadCard();
  // Whether the rows of the buttons and mapping cards keep their sizes in cards half the column wide:
  // where they do not, the two cards stack rather than cut their labels.
  bool rowsFitHalfOf(double column) const;
  void syncTablets();
  void sizeTablets();
  void sizePad();

  State state_;
  double width_ = -1;
  QWidget* tabletsHost_ = nullptr;
  std::vector<QvTapArea*> tabletCards_;
  QBoxLayout* main_ = nullptr;
  QBoxLayout* curveSplit_ = nullptr;
  QBoxLayout* cardsRow_ = nullptr;
  QWidget* curveCard_ = nullptr;
  QWidget* padCard_ = nullptr;
  PressureCurvePlot* plot_ = nullptr;
  QvSegmented* presets_ = nullptr;
  QvSlider* gamma_ = nullptr;
  QvSlider* threshold_ = nullptr;
  CompactSelect* driver_ = nullptr;
  QvSegmented* mapping_ = nullptr;
  CompactSelect* monitor_ = nullptr;
  std::vector<CompactSelect*> buttons_;
  std::vector<QWidget*> halfCardRows_;  // the rows that must fit when the two cards share a row
  PenPadView* pad_ = nullptr;
  QWidget* padFrame_ = nullptr;
  class StatTile;
  std::vector<StatTile*> stats_;
  QWidget* statsGrid_ = nullptr;
};

}  // namespace quorvel
