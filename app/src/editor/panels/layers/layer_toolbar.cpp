/*
 * Lays out a row of equally wide icon buttons from a static table. Each table entry gives a button
 * its object name, icon, label and action, and the constructor turns it into a tap area with a
 * painted face inside. A tap goes through scopeAction, which supplies the editor scope, and the
 * entry's action then runs on that scope's controller. To add or change a button, edit the table;
 * its order is the order on screen.
 */
#include "app/src/editor/panels/layers/layer_toolbar.h"

#include <QHBoxLayout>
#include <QPainter>

#include <optional>

#include "app/src/commands/shortcut_table.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_prompts.h"
#include "app/src/platform/target_platform.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kBodyHeight = 36;
constexpr int kSideSpace = 2;
constexpr double kIconSize = 17;

// The icon is a function pointer, so the icon is fetched when a toolbar is built and not while
// static data is initialised. act is a plain function pointer too, so its lambdas cannot capture
// anything and must get by with their arguments.
struct ToolbarButton {
  const char* key;
  const QvIconDataPtr& (*icon)();
  const char* label;
  // Changes the icon's colour and nothing else; it adds no confirmation.
  bool danger;
  // context is the tapped area; of the actions below, just the rename prompt needs it.
  void (*act)(EditorController& controller, QWidget* context);
  std::optional<EditorCommand> command = std::nullopt;  // the one whose key the label names
};

const ToolbarButton kButtons[] = {
    {"layer-add", &QvIcons::plus, "Thêm lớp mới", false,
     [](EditorController& c, QWidget*) {
       // Cleared before the operation, so that an old note goes away while a note set by the
       // operation itself stays.
       c.clearLayerNote();
       c.addLayer();
     },
     EditorCommand::addLayer},
    {"layer-dup", &QvIcons::duplicate, "Nhân bản lớp", false,
     [](EditorController& c, QWidget*) {
       c.clearLayerNote();
       c.duplicateSelected();
     }},
    {"layer-up", &QvIcons::arrowUp, "Đưa lớp lên trên", false, [](EditorController& c, QWidget*) { c.moveActive(1); }},
    {"layer-down", &QvIcons::arrowDown, "Đưa lớp xuống dưới", false,
     [](EditorController& c, QWidget*) { c.moveActive(-1); }},
    {"layer-merge", &QvIcons::mergeDown, "Gộp xuống lớp bên dưới", false,
     [](EditorController& c, QWidget*) { c.mergeActiveDown(); }},
    {"layer-rename", &QvIcons::rename, "Đổi tên lớp", false,
     [](EditorController& c, QWidget* context) { askRenameNode(context, c, c.activeNode()); }},
    {"layer-delete", &QvIcons::trash, "Xoá lớp", true, [](EditorController& c, QWidget*) { c.removeActive(); }},
};

// A 36-pixel box, lighter under the pointer, with the icon centred.
class ButtonFace final : public QWidget {
 public:
  // Keeps a plain pointer to the area it sits in, because it reads the hover state at each paint.
  ButtonFace(QvTapArea* area, const QvIconDataPtr& icon, bool danger) : area_(area), icon_(icon), danger_(danger) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kBodyHeight);
  }
  QSize sizeHint() const override { return {32, kBodyHeight}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The layout has no spacing, so this inset makes the visible gap between buttons. The gap
    // still belongs to the tap areas, which leaves no dead strip between neighbours.
    const QRectF box = QRectF(rect()).adjusted(kSideSpace + 0.5, 0.5, -kSideSpace - 0.5, -0.5);
    const QColor fill(area_->interaction().hovered ? QvColors::border : QvColors::raised);
    QvPainting::roundedBox(painter, box, 8, fill, QColor(QvColors::border));
    // Moves the origin so that the icon, painted from (0, 0), lands in the centre: (36 - 17) / 2 =
    // 9.5 pixels down.
    painter.translate((width() - kIconSize) / 2, (height() - kIconSize) / 2);
    const QColor color(danger_ ? QvColors::errorText : QvColors::textStrong);
    QvIconPainter(icon_, color, icon_->strokeWidth()).paint(painter, {kIconSize, kIconSize});
  }

 private:
  QvTapArea* area_;
  QvIconDataPtr icon_;
  bool danger_;
};

}  // namespace

LayerToolbar::LayerToolbar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("layer-toolbar"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (const ToolbarButton& button : kButtons) {
    auto* area = new QvTapArea(this);
    area->setObjectName(QString::fromUtf8(button.key));
    const QString label = QString::fromUtf8(button.label);
    // Entries without a command keep the bare label; the platform decides how the key is written.
    const QString named =
        button.command ? labelWithKey(label, *button.command, keyNotationOf(currentTargetPlatform())) : label;
    area->setSemanticLabel(named);
    area->setTooltip(named);
    area->setBorderRadius(8);
    // Taller than the 36-pixel face, so a touch slightly above or below the box still counts.
    area->setMinSize({32, 44});
    auto* face = new ButtonFace(area, button.icon(), button.danger);
    area->setContent(face);
    // The hover state lives in the area, so the face must be told to repaint. With face as the
    // context object, the connection ends when the face is destroyed.
    connect(area, &QvTapArea::interactionChanged, face, [face] { face->update(); });
    const auto act = button.act;
    area->setOnTap(scopeAction(area, [act, area](EditorScope& scope) { act(scope.controller(), area); }));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The same stretch for each button shares the width equally.
    row->addWidget(area, 1);
  }
}

}  // namespace quorvel
