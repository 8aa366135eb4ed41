/*
 * Two tables drive the fixed controls: the constructor turns each action and each nudge into a box
 * whose press calls the controller. The layer list is a pool of Row widgets that sync() grows or
 * shrinks to the number of rows the controller reports, then rewrites one by one through
 * Row::display(). Rows hold no layer state beyond what display() last wrote, so sync() has to
 * follow each change of layers, selection or frame. The note below the list is refreshed in the
 * same pass.
 */
#include "app/src/editor/panels/all_tools/feature_layer_tab.h"

#include <array>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/layer_row_info.h"
#include "app/src/editor/panels/all_tools/sheet_box.h"
#include "app/src/editor/panels/all_tools/sheet_link.h"
#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// Pixels per nesting level: a node at depth 2 starts 24 px in.
constexpr int kIndent = 12;

// The id becomes the end of the box's object name, and text serves as both the visible and the
// spoken label. act is a plain function pointer, so its lambdas cannot capture anything.
struct Action {
  const char* id;
  const char* text;
  bool (*act)(EditorController&);
};
// The boxes appear in this order. Each entry adapts one controller call to the same bool
// signature; "parts" does so by reporting whether the returned collection has anything in it. Keep
// the array size in step when adding an entry.
const std::array<Action, 7> kActions{{
    {"add", "Thêm", [](EditorController& c) { return c.addLayer(); }},
    {"dup", "Nhân bản", [](EditorController& c) { return c.duplicateSelected(); }},
    {"up", "Lên", [](EditorController& c) { return c.moveActive(1); }},
    {"down", "Xuống", [](EditorController& c) { return c.moveActive(-1); }},
    {"merge", "Gộp xuống", [](EditorController& c) { return c.mergeActiveDown(); }},
    {"parts", "Lớp bộ phận", [](EditorController& c) { return !c.addPartLayers().empty(); }},
    {"del", "Xoá", [](EditorController& c) { return c.removeActive(); }},
}};

// An offset in pixels with y growing downwards, so up is dy = -1. The word goes into both the
// spoken label and the object name.
struct Nudge {
  int dx;
  int dy;
  const char* arrow;
  const char* word;
};
constexpr std::array<Nudge, 4> kNudges{
    {{-1, 0, "←", "trái"}, {0, -1, "↑", "lên"}, {0, 1, "↓", "xuống"}, {1, 0, "→", "phải"}}};

// A 44 by 44 cell of one word, for the eye and the lock of a row.
QvTapArea* wordCell(SheetText*& text) {
  auto* area = new QvTapArea;
  // Handed back through the reference, because the row needs the label later to change its text
  // and colour. It is empty until display() runs.
  text = new SheetText(QString(), SheetStyles::muted());
  text->setAlignment(Qt::AlignHCenter);
  area->setContent(text);
  area->setBorderRadius(8);
  area->setMinSize({44, 44});
  return area;
}

}  // namespace

// One row of the layer list; the tab updates it in place for whichever node sits at its position.
class FeatureLayerTab::Row final : public QWidget {
 public:
  // Builds the row without any node: texts are empty and nothing can be tapped until display() is
  // called.
  Row() {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    indent_ = new QWidget;
    // An empty spacer whose width display() sets. It pushes the eye, lock and name to the right
    // together.
    indent_->setFixedSize(0, 0);
    line->addWidget(indent_);
    eye_ = wordCell(eyeText_);
    line->addWidget(eye_, 0, Qt::AlignVCenter);
    lock_ = wordCell(lockText_);
    line->addWidget(lock_, 0, Qt::AlignVCenter);
    name_ = new QvTapArea;
    auto* face = new QWidget;
    face->setFixedHeight(44);
    // Fills the tap area: the name row is as high as the area, not as its text.
    face->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* faceLine = new QHBoxLayout(face);
    faceLine->setContentsMargins(4, 0, 12, 0);
    faceLine->setSpacing(8);
    nameText_ =
        new SheetText(QString(), QvType::sans().withSize(14).withWeight(500).withColor(QColor(QvColors::textStrong)));
    nameText_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    faceLine->addWidget(nameText_, 1, Qt::AlignVCenter);
    count_ = new SheetText(QString(), SheetStyles::mono());
    faceLine->addWidget(count_, 0, Qt::AlignVCenter);
    name_->setContent(face);
    name_->setBorderRadius(8);
    name_->setMinSize({44, 44});
    name_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->addWidget(name_, 1);
  }

  // Rewrites everything that depends on the node, including names, labels and tap actions, because
  // after a reorder or deletion the same widget may stand for another node. Anything left out here
  // would keep the previous node's value.
  void display(EditorController& controller, const LayerRowInfo& info) {
    const LayerNodePtr node = info.node;
    const PixelDocument& doc = controller.document();
    const QString name = QString::fromStdString(node->name);
    // Layers are known by their index in the document; groups have none and get -1, which is not
    // used for them below.
    const int leaf = node->isLayer() ? doc.indexOfLayer(node) : -1;
    // Ends the object names of the eye, lock and name cells. Layer 2 gives "fs-eye-2", and a group
    // called A gives "fs-eye-gA"; the "g" keeps a group named "2" apart from that layer.
    const QString id = node->isLayer() ? QString::number(leaf) : QStringLiteral("g") + name;
    // A layer is highlighted when it is the active one, a group when it is picked.
    current_ = node->isLayer() ? leaf == controller.layer() : controller.isPicked(node);
    indent_->setFixedWidth(info.depth * kIndent);

    eye_->setObjectName(QStringLiteral("fs-eye-") + id);
    eyeText_->setText(node->visible ? QStringLiteral("Hiện") : QStringLiteral("Ẩn"));
    eyeText_->setColor(QColor(node->visible ? QvColors::text : QvColors::textDisabled));
    // The visible text gives the present state, while the spoken label gives what a tap will do,
    // so the two words are swapped on purpose. The lock cell below follows the same pattern.
    eye_->setSemanticLabel((node->visible ? QStringLiteral("Ẩn") : QStringLiteral("Hiện")) + QStringLiteral(" lớp ") +
                           name);
    // Captures the node rather than its row or index, so the tap still reaches this node if its
    // position has changed.
    eye_->setOnTap(scopeAction(eye_, [node](EditorScope& scope) { scope.controller().toggleNodeVisible(node); }));

    lock_->setObjectName(QStringLiteral("fs-lock-") + id);
    lockText_->setText(node->locked ? QStringLiteral("Khoá") : QStringLiteral("Mở"));
    lockText_->setColor(QColor(node->locked ? QvColors::warning : QvColors::textDisabled));
    lock_->setSemanticLabel((node->locked ? QStringLiteral("Mở khoá") : QStringLiteral("Khoá")) +
                            QStringLiteral(" lớp ") + name);
    lock_->setOnTap(scopeAction(lock_, [node](EditorScope& scope) { scope.controller().toggleNodeLocked(node); }));

    name_->setObjectName(QStringLiteral("fs-layer-") + id);
    name_->setSemanticLabel(QStringLiteral("Lớp ") + name);
    name_->setSelected(current_);
    nameText_->setText(name);
    nameText_->setColor(QColor(node->visible ? QvColors::textStrong : QvColors::textDisabled));
    // The count is for the current frame, so it has to be refreshed when the frame changes even if
    // the layers stay the same.
    count_->setText(node->isLayer()
                        ? QString::number(controller.pixelCount(controller.frame(), leaf)) + QStringLiteral(" px")
                        : QStringLiteral("nhóm"));
    if (node->isLayer()) {
      // Selects by the index captured now, so a reorder must be followed by display() before the
      // next tap.
      name_->setOnTap(scopeAction(name_, [leaf](EditorScope& scope) { scope.controller().selectLayer(leaf); }));
    } else {
      name_->setOnTap(scopeAction(name_, [node](EditorScope& scope) { scope.controller().selectNode(node, false); }));
    }
    // The highlight is painted by the row itself from current_, and changing the child widgets
    // does not ensure that the row is repainted.
    update();
  }

  bool isCurrent() const { return current_; }
  int indent() const { return indent_->width(); }

 protected:
  // A parent widget is painted before its children, so the tint lies behind the cells and the
  // name.
  void paintEvent(QPaintEvent*) override {
    if (!current_) return;
    QPainter painter(this);
    QvPainting::roundedBox(painter, rect(), 8, QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha),
                           QvColors::withAlpha(QvColors::accent, 0x73));
  }

 private:
  QWidget* indent_;
  QvTapArea* eye_;
  SheetText* eyeText_ = nullptr;
  QvTapArea* lock_;
  SheetText* lockText_ = nullptr;
  QvTapArea* name_;
  SheetText* nameText_;
  SheetText* count_;
  bool current_ = false;
};

FeatureLayerTab::FeatureLayerTab(std::function<void(QWidget* context)> openFullPanel, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("fs-layer"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* actionsHolder = new QWidget;
  auto* actions = new QvWrapLayout(4, 4, actionsHolder);
  for (const Action& action : kActions) {
    const QString text = QString::fromUtf8(action.text);
    auto* label = new SheetText(text, SheetStyles::label12());
    // Wrapped in QLatin1String to compare the characters; comparing the char pointers would test
    // addresses.
    if (QLatin1String(action.id) == QLatin1String("del")) label->setColor(QColor(QvColors::error));
    auto* box = new SheetBox(label, text, SheetBox::Look::of(44, 8).padded(QMargins(10, 0, 10, 0)));
    box->setObjectName(QStringLiteral("fs-ly-") + QString::fromLatin1(action.id));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto act = action.act;
    // The bool result is dropped, so a refused action has no effect on the box itself.
    box->setAction(scopeAction(box, [act](EditorScope& scope) { act(scope.controller()); }));
    actions->addWidget(box);
  }
  column->addWidget(actionsHolder);

  column->addSpacing(10);
  // Starts empty; sync() appends the rows to its layout.
  list_ = new QWidget;
  list_->setObjectName(QStringLiteral("fs-layer-list"));
  list_->setAccessibleName(QStringLiteral("Lớp, trên cùng ở đầu"));
  auto* rows = new QVBoxLayout(list_);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(3);
  column->addWidget(list_);

  column->addSpacing(7);
  auto* nudges = new QHBoxLayout;
  nudges->setSpacing(4);
  auto* nudgeText = new SheetText(QStringLiteral("Dịch lớp ở khung này"), SheetStyles::muted());
  nudgeText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  nudges->addWidget(nudgeText, 1);
  for (const Nudge& nudge : kNudges) {
    const QString word = QString::fromUtf8(nudge.word);
    auto* box = new SheetBox(new SheetText(QString::fromUtf8(nudge.arrow), SheetStyles::label13()),
                             QStringLiteral("Dịch lớp sang ") + word + QStringLiteral(" 1 px"),
                             SheetBox::Look::of(44, 8).wide(44));
    box->setObjectName(QStringLiteral("fs-nudge-") + word);
    const int dx = nudge.dx;
    const int dy = nudge.dy;
    box->setAction(scopeAction(box, [dx, dy](EditorScope& scope) { scope.controller().nudgeLayer(dx, dy); }));
    nudges->addWidget(box);
  }
  column->addLayout(nudges);

  column->addSpacing(10);
  note_ = new SheetText(QString(), SheetStyles::muted());
  note_->setWrapping(true);
  note_->setObjectName(QStringLiteral("fs-layer-note"));
  column->addWidget(note_);

  // An empty function converts to false, and then neither the link nor the gap above it is added.
  if (openFullPanel) {
    column->addSpacing(10);
    auto* link =
        new SheetLink(QStringLiteral("Bảng lớp đầy đủ"),
                      QStringLiteral("Nhóm, đổi tên, hoà trộn, độ mờ, điểm khớp, liên kết cel"), false, 44, {});
    link->setObjectName(QStringLiteral("fs-layer-full"));
    // Set after construction because the action passes the link itself as the context for opening
    // the panel. The function is captured by value, since the constructor's parameter is gone by
    // the time of a tap.
    link->setOnTap(scopeAction(link, [link, openFullPanel](EditorScope&) { openFullPanel(link); }));
    column->addWidget(link);
  }
}

void FeatureLayerTab::sync(EditorController& controller) {
  const std::vector<LayerRowInfo> infos = controller.layerRows();
  // Rows are interchangeable, so just their number matters here: going from 5 nodes to 3 deletes
  // the last two widgets, whichever nodes were removed, and the loop below rewrites the other
  // three.
  while (rows_.size() > infos.size()) {
    delete rows_.back();
    rows_.pop_back();
  }
  while (rows_.size() < infos.size()) {
    auto* row = new Row;
    // The new row has no parent yet; adding it to the layout of list_ makes it a child of list_,
    // which then owns it.
    list_->layout()->addWidget(row);
    rows_.push_back(row);
  }
  // Rows follow the order of layerRows(), and both lists have the same length at this point.
  for (std::size_t i = 0; i < infos.size(); ++i) rows_[i]->display(controller, infos[i]);

  // A note from the controller takes the place of the usual line, in the warning colour. Without
  // one, the line shows the layer count against the limit, starting with "3/" for three layers.
  // Both branches set the colour, so a past warning leaves no trace.
  if (const std::optional<QString>& note = controller.layerNote()) {
    note_->setText(*note);
    note_->setColor(QColor(QvColors::warning));
  } else {
    note_->setText(QString::number(controller.document().layerCount()) + QStringLiteral("/") +
                   QString::number(PixelDocument::kMaxLayers) +
                   QStringLiteral(" lớp · mỗi lớp có pixel riêng ở từng khung"));
    note_->setColor(QColor(QvColors::textMuted));
  }
}

}  // namespace quorvel
