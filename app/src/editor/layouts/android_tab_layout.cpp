/*
 * Builds the tablet editor as three stacked bands: a top bar, a work row around the canvas and a
 * bottom bar. The widgets are made and wired once in the constructor; after that, signals change
 * what they show. The pen samples drive the status pill, the pen options drive two switches and
 * the air hint, and the stored settings drive the third switch. A tap on a switch writes to its
 * option or setting, and the switch is redrawn when that source announces a change.
 */
#include "app/src/editor/layouts/android_tab_layout.h"

#include <cmath>
#include <functional>
#include <limits>

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/editor/canvas/pen_sample.h"
#include "app/src/editor/canvas/s_pen_options.h"
#include "app/src/editor/common/big_button.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/pill_button.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/compact_parts.h"
#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/layouts/fold_parts.h"
#include "app/src/editor/panels/colors/big_palette.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/tools/history_button.h"
#include "app/src/editor/panels/tools/rail_tool.h"
#include "app/src/editor/panels/top_bar/document_meta.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_switch_mark.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

// The live pen status: a green dot and "S Pen · " with the status, on a fully rounded pill 32 high.
class PenStatusPill final : public QWidget {
 public:
  static constexpr int kHeight = 32;

  explicit PenStatusPill(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("spen-status"));
    setAccessibleName(text_);
  }

  // An unchanged text returns early, so repeated pen events cost no layout pass or repaint. A new
  // text needs updateGeometry as well as update, because the size hint depends on its width.
  void setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    setAccessibleName(text_);
    updateGeometry();
    update();
  }
  const QString& text() const { return text_; }

  QSize sizeHint() const override {
    const double width = QvText::measure(text_, style(), std::numeric_limits<double>::infinity(), QvTextOptions::oneLine()).width();
    // Adds the left padding, the dot, the gap, the text and the right padding: a text 70.2 wide
    // gives 114.2, rounded up to 115 so that the text still fits.
    return {static_cast<int>(std::ceil(14 + 8 + 8 + width + 14)), kHeight};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres a one-pixel outline on whole pixels instead of blurring it over
    // two. Half the height as the radius rounds the ends fully.
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0,
                           QColor(QvColors::raised), QColor(QvColors::border));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QvColors::success));
    painter.drawEllipse(QRectF(14, (height() - 8) / 2.0, 8, 8));
    // The text starts after padding, dot and gap (14 + 8 + 8 = 30), and 44 is that plus the right
    // padding of 14. The extra 0.5 gives a text that just fits some slack.
    QvText::draw(painter, QRectF(30, 0, width() - 44 + 0.5, height()), text_, style(), QColor(QvColors::textStrong),
                 QvTextOptions::oneLine());
  }

 private:
  static QvTextStyle style() { return QvType::caption().withSize(13); }

  QString text_ = QStringLiteral("S Pen · —");
};

}  // namespace

// One switch of the S Pen card: the title over its subtitle, the switch at the right, a line below unless
// it is the card's last row. The whole row is one tap area that reports the opposite of its value; the
// row shows a new value only when its owner gives it.
class SPenSwitch final : public QvTapArea {
 public:
  SPenSwitch(const QString& key, const QString& title, const QString& subtitle, bool last,
             std::function<void(bool)> onChanged, QWidget* parent)
      : QvTapArea(parent), last_(last) {
    setObjectName(key);
    setMinSize({44, 44});
    setSemanticLabel(title);
    auto* body = new Body(this);
    auto* row = new QHBoxLayout(body);
    // The extra pixel below makes room for the line that Body paints, so the line does not cut
    // into the padding of 10.
    row->setContentsMargins(0, 10, 0, last ? 10 : 11);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new QvStyledText(title, QvType::bodySmall().withColor(QColor(QvColors::textStrong)), body));
    texts->addWidget(new QvStyledText(subtitle, QvType::caption(), body));
    row->addLayout(texts, 1);
    mark_ = new QvSwitchMark(false, body);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    setContent(body);
    setToggled(false);
    setOnTap([this, onChanged = std::move(onChanged)] {
      if (onChanged) onChanged(!mark_->isOn());
    });
  }

  // The mark and the tap area's toggled state must change together: the tap handler reads the mark
  // to work out the opposite value.
  void setValue(bool on) {
    mark_->setOn(on);
    setToggled(on);
  }
  bool value() const { return mark_->isOn(); }

 private:
  // Paints the line under the row's content. It reads last_ through the outer row, which sets that
  // field before it creates the body.
  class Body final : public QWidget {
   public:
    explicit Body(SPenSwitch* row) : QWidget(row), row_(row) {}

   protected:
    void paintEvent(QPaintEvent*) override {
      if (row_->last_) return;
      QPainter painter(this);
      painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(QvColors::divider));
    }

   private:
    SPenSwitch* row_;
  };

  bool last_;
  QvSwitchMark* mark_ = nullptr;
};

// The S Pen card: its heading and three switches. The pen-button and air-action switches show the
// editor's S Pen options; "Chỉ vẽ bằng S Pen" the stored setting (off while the settings load).
class SPenCard final : public QWidget {
 public:
  SPenCard(SPenOptions* options, ProviderContainer* providers, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("spen-card"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 4);
    column->setSpacing(0);
    auto* heading = new QvStyledText(QStringLiteral("S Pen"), QvType::bodySmall().withWeight(600).withColor(QColor(QvColors::textStrong)), this);
    heading->setHeading(true);
    column->addWidget(heading);
    column->addSpacing(10);
    column->addWidget(new QvDivider(Qt::Horizontal, this));
    // The callbacks below share this guarded pointer. It turns null when the options object is
    // destroyed, and a tap then changes nothing.
    QPointer<SPenOptions> sPen(options);
    button_ = new SPenSwitch(QStringLiteral("spen-button"), QStringLiteral("Giữ nút bút để hút màu"),
                             QStringLiteral("thả ra là quay lại bút chì"), false, [sPen](bool on) {
                               if (sPen) sPen->setPenButtonPicks(on);
                             }, this);
    air_ = new SPenSwitch(QStringLiteral("spen-air"), QStringLiteral("Air action"), QStringLiteral("vẩy trái / phải đổi khung"),
                          false, [sPen](bool on) {
                            if (sPen) sPen->setAirAction(on);
                          }, this);
    only_ = new SPenSwitch(QStringLiteral("spen-only"), QStringLiteral("Chỉ vẽ bằng S Pen"),
                           QStringLiteral("ngón tay để cuộn và zoom"), true,
                           [this, providers](bool on) { setStylusOnly(providers, on); }, this);
    column->addWidget(button_);
    column->addWidget(air_);
    column->addWidget(only_);
    if (options) connect(options, &SPenOptions::changed, this, [this, sPen] { syncOptions(sPen); });
    // Runs even with null options, so the two switches still get their fallback values.
    syncOptions(sPen);
    if (providers) {
      SettingsNotifier& settings = providers->read(settingsProvider);
      // The handler keeps a plain reference to the notifier. That holds because the notifier
      // itself sends the signal, and the card as context ends the connection when the card goes.
      connect(&settings, &NotifierBase::changed, this, [this, &settings] { syncStylus(settings); });
      syncStylus(settings);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, QColor(QvColors::raised),
                           QColor(QvColors::border));
  }

 private:
  // Missing or destroyed options show both switches as on, which agrees with the air hint in the
  // bottom bar.
  void syncOptions(const QPointer<SPenOptions>& options) {
    button_->setValue(options ? options->penButtonPicks() : true);
    air_->setValue(options ? options->airAction() : true);
  }
  // As every settings control: a failed save shows the stored value again and says so in the notice.
  void setStylusOnly(ProviderContainer* providers, bool on) {
    // Without providers there is nowhere to store the choice, so a tap leaves the switch as it is.
    if (!providers) return;
    EditorScope* scope = EditorScope::find(this);
    EditorController* controller = scope ? &scope->controller() : nullptr;
    providers->read(settingsProvider)
        .applyChange({.stylusOnly = on})
        .whenDone(guarded(controller, &EditorController::showNotice, [controller](const Future<void>& done) {
          if (done.hasError()) controller->showNotice(SettingsNotifier::saveFailureText(done.error()));
        }));
  }
  void syncStylus(SettingsNotifier& settings) {
    const auto& stored = settings.state().value();
    // With no loaded value, a default-constructed AppSettings answers, so the fallback follows the
    // app's own default and not a second constant kept here.
    only_->setValue(stored ? stored->stylusOnly() : AppSettings().stylusOnly());
  }

  SPenSwitch* button_ = nullptr;
  SPenSwitch* air_ = nullptr;
  SPenSwitch* only_ = nullptr;
};

QString AndroidTabLayout::penStatus(const PenSample& sample) {
  switch (sample.device) {
    case PenDevice::none: return QStringLiteral("—");
    case PenDevice::eraser: return QStringLiteral("đầu tẩy");
    case PenDevice::touch: return QStringLiteral("ngón tay");
    case PenDevice::mouse: return QStringLiteral("chuột");
    case PenDevice::pen:
      // The button is tested before the pressure: a pen pressing at 0.4 with its button held reads
      // as picking, not as drawing.
      if (sample.barrel) return QStringLiteral("nút bút · hút màu");
      return sample.pressure > 0 ? QStringLiteral("đang vẽ") : QStringLiteral("lơ lửng");
  }
  // Every case above returns, so this is reached only by a device value that none of them names.
  return QStringLiteral("—");
}

AndroidTabLayout::AndroidTabLayout(QWidget* stack, const EditorActions& actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("layout-androidTab"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildTopBar(actions));
  // The stretch of 1 hands this row all the height the two fixed bars leave: a layout 800 high
  // gives it 800 - 80 - 96 = 624.
  column->addWidget(buildWorkRow(stack, actions), 1);
  column->addWidget(buildBottomBar(actions));
}

QWidget* AndroidTabLayout::buildTopBar(const EditorActions& actions) {
  auto* bar = new EdgeSurface(QvColors::surface, Qt::BottomEdge, 1, this);
  bar->setObjectName(QStringLiteral("tab-top-bar"));
  bar->setFixedHeight(kTopBarHeight);
  auto* row = new QHBoxLayout(bar);
  // The bottom margin of 1 matches the edge width given to the surface and keeps the content off
  // that edge. The rail, the side panel and the bottom bar reserve a pixel on their own edge in
  // the same way.
  row->setContentsMargins(16, 0, 16, 1);
  row->setSpacing(0);
  addHomeAndTitle(row, actions, 10, fileNameStyle(), bar);
  row->addSpacing(12);

  auto* pen = new PenStatusPill(bar);
  row->addWidget(pen, 0, Qt::AlignVCenter);
  // Only this text follows the pen: a pen event rebuilds nothing else.
  if (PenSampleNotifier* samples = actions.penSample) {
    QPointer<PenSampleNotifier> source(samples);
    const auto show = [pen, source] {
      if (source) pen->setText(QStringLiteral("S Pen · ") + penStatus(source->value()));
    };
    // The pill is the connection's context, so the connection ends with it and the raw pointer
    // inside show is not used afterwards.
    connect(samples, &PenSampleNotifier::changed, pen, show);
    show();
  }
  row->addSpacing(8);
  row->addWidget(new HistoryButton(false, QSizeF(44, 44), false, bar));
  row->addSpacing(8);
  auto* allTools = new PillButton(QStringLiteral("Tất cả công cụ"), {}, bar);
  allTools->setObjectName(QStringLiteral("all-tools"));
  QPointer<QWidget> self(this);
  // The opener is built once, with the feature sheet of this layout. A tap hands it the layout
  // widget, but only while the guard says that widget still exists.
  allTools->setOnTap([open = allToolsOpener(actions, EditorLayouts::featureSheet(EditorLayout::androidTab)), self] {
    if (self) open(self);
  });
  row->addWidget(allTools);
  row->addSpacing(8);
  auto* exportButton = new QvButton(QStringLiteral("Xuất"), QvButtonVariant::primary, QvButtonSize::large, bar);
  exportButton->setObjectName(ScreenIds::navKey(ScreenIds::kExport));
  exportButton->setFixedHeight(48);
  // Copies the function out of actions, since the button outlives this call and the reference
  // might not. With an empty function a press does nothing.
  exportButton->setOnPressed([go = actions.go] {
    if (go) go(Locations::of(ScreenIds::kExport));
  });
  row->addWidget(exportButton, 0, Qt::AlignVCenter);
  return bar;
}

QWidget* AndroidTabLayout::buildWorkRow(QWidget* stack, const EditorActions& actions) {
  auto* work = new QWidget(this);
  auto* row = new QHBoxLayout(work);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  auto* rail = new EdgeSurface(QvColors::surface, Qt::RightEdge, 1, work);
  rail->setObjectName(QStringLiteral("tab-rail"));
  rail->setFixedWidth(kRailWidth);
  auto* tools = new QVBoxLayout(rail);
  tools->setContentsMargins(0, 8, 1, 8);
  tools->setSpacing(0);
  for (EditorTool tool : kCompactTools) tools->addWidget(new RailTool(tool, QSizeF(88, 64), true, rail));
  tools->addStretch(1);
  row->addWidget(rail);

  auto* inset = new QWidget(work);
  auto* insetLayout = new QVBoxLayout(inset);
  insetLayout->setContentsMargins(kCanvasInset, kCanvasInset, kCanvasInset, kCanvasInset);
  canvasArea_ = compactCanvasArea(stack, inset);
  insetLayout->addWidget(canvasArea_);
  // The canvas side takes the width left by the two fixed columns: in a row 1280 wide that is 1280
  // - 88 - 356 = 836, and the inset of 16 on both sides leaves 804 for the canvas area.
  row->addWidget(inset, 1);

  auto* side = new EdgeSurface(QvColors::surface, Qt::LeftEdge, 1, work);
  side->setObjectName(QStringLiteral("tab-side-panel"));
  side->setFixedWidth(kSidePanelWidth);
  auto* content = new QWidget(side);
  auto* blocks = new QVBoxLayout(content);
  blocks->setContentsMargins(20, 18, 20, 20);
  blocks->setSpacing(20);
  blocks->addWidget(new BigPalette(4, 44, 8, content));
  blocks->addWidget(new LayerPanel(QMargins(0, 0, 0, 0), false, std::nullopt, content));
  // Both pointers may be null here; the card checks each before it connects to it.
  blocks->addWidget(new SPenCard(actions.sPen, actions.providers, content));
  // Takes up the spare height, so the blocks stay together at the top when the panel is taller
  // than they are.
  blocks->addStretch(1);
  auto* frame = new QVBoxLayout(side);
  frame->setContentsMargins(1, 0, 0, 0);
  // Only the content scrolls. The surface with its edge line stays outside the scroll area, so the
  // line keeps its place.
  frame->addWidget(quietScroll(content, Qt::Vertical));
  row->addWidget(side);
  return work;
}

QWidget* AndroidTabLayout::buildBottomBar(const EditorActions& actions) {
  auto* bar = new EdgeSurface(QvColors::surface, Qt::TopEdge, 1, this);
  bar->setObjectName(QStringLiteral("tab-bottom-bar"));
  bar->setFixedHeight(kBottomBarHeight);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(16, 1, 20, 0);
  row->setSpacing(16);
  auto* play = new BigButton(QStringLiteral("Phát"), {}, false, false, 56, bar);
  play->setObjectName(QStringLiteral("tab-play"));
  play->setFixedWidth(66);
  play->setOnTap(scopeAction(play, [](EditorScope& scope) { scope.controller().togglePlay(); }));
  // The label comes from the controller's playing state and not from the tap, so playback started
  // or stopped elsewhere can change it too.
  followScope(play, [play](EditorController& controller) {
    play->setLabel(controller.isPlaying() ? QStringLiteral("Dừng") : QStringLiteral("Phát"));
  });
  row->addWidget(play, 0, Qt::AlignVCenter);
  row->addWidget(new FrameStrip(QSize(72, 72), false, false, bar), 0, Qt::AlignVCenter);
  row->addStretch(1);
  // Starts with the text for an enabled air action, which stays if the actions carry no pen
  // options.
  airHint_ = new QvStyledText(kAirOn, QvType::caption(), bar);
  airHint_->setObjectName(QStringLiteral("tab-air-hint"));
  airHint_->setMaxLines(1);
  row->addWidget(airHint_, 0, Qt::AlignVCenter);
  if (SPenOptions* options = actions.sPen) {
    QPointer<SPenOptions> source(options);
    // A destroyed options object counts as on, the same fallback as in the card.
    const auto show = [this, source] { airHint_->setText(!source || source->airAction() ? kAirOn : kAirOff); };
    // The label is the context, so the connection ends when the label that show writes to is
    // destroyed.
    connect(options, &SPenOptions::changed, airHint_, show);
    show();
  }
  return bar;
}

}  // namespace quorvel
