/*
 * Shows the boxes of the current frame and the controls that act on them. The constructor builds
 * the fixed parts once; setState then carries each new state into them and replaces the box rows
 * only when their contents changed. Presses do not alter the panel itself: they call the actions
 * held by the state, and the display follows with the next setState. The read-only getters look at
 * the live widgets, so they report what the panel holds at that moment.
 */
#include "app/src/screens/hitbox_editor/hitbox_panel.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/hitbox_editor/hitbox_rules.h"
#include "app/src/screens/kit_panel/mono_note.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kSquare = 10;
// The order of the switches from top to bottom. Position i here is also position i in switches_,
// so both must keep the same length and order.
constexpr std::array<HitboxTool, 4> kMarks{HitboxTool::hurt, HitboxTool::hit, HitboxTool::pivot, HitboxTool::anchor};

QString switchTitle(HitboxTool tool) {
  switch (tool) {
    case HitboxTool::hurt: return QStringLiteral("Hiện nhận đòn");
    case HitboxTool::hit: return QStringLiteral("Hiện gây đòn");
    case HitboxTool::pivot: return QStringLiteral("Hiện gốc toạ độ");
    default: return QStringLiteral("Hiện điểm gắn");
  }
}

// Reads the flag that belongs to one kind of mark; the cases must pair up with those of
// switchTitle, or a switch would show another kind's state.
bool shown(const HitboxState& state, HitboxTool tool) {
  switch (tool) {
    case HitboxTool::hurt: return state.showHurt;
    case HitboxTool::hit: return state.showHit;
    case HitboxTool::pivot: return state.showPivot;
    default: return state.showAnchors;
  }
}

// The kind's colour as a small square.
class KindSquare final : public QWidget {
 public:
  explicit KindSquare(QColor colour) : colour_(colour) { setFixedSize(kSquare, kSquare); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()), 2, colour_);
  }

 private:
  QColor colour_;
};

// One box: its colour, "<kind label> <n>", "x,y · w×h" and the delete button.
class BoxRow final : public QWidget {
 public:
  // The index counts from 0 and the name from 1, so index 0 reads as number 1. The same name goes
  // into the label, the delete button's text and the summary.
  explicit BoxRow(const HitboxBoxRow& row) {
    const QString name = HitboxTools::boxLabel(row.kind) + QLatin1Char(' ') + QString::number(row.index + 1);
    setObjectName(QStringLiteral("hitbox-row"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addWidget(new KindSquare(HitboxTools::boxColour(row.kind)));
    auto* label = new QvElidedLine(name, QvType::bodySmall());
    line->addWidget(label, 1);
    text_ = HitboxRules::boxText(row.box);
    const QvTextStyle style = QvType::mono12().withColor(QColor(QvColors::textMuted));
    auto* box = new QvElidedLine(text_, style);
    // A one-line text asks for no width of its own: the box keeps room for all of it.
    box->setMinimumWidth(static_cast<int>(std::ceil(QvText::measure(text_, style).width())));
    line->addWidget(box);
    remove_ = new QvIconButton(QvIcons::close(), QStringLiteral("Xoá ") + name);
    remove_->setObjectName(QStringLiteral("hitbox-remove"));
    remove_->setBodySize(32);
    remove_->setIconSize(16);
    line->addWidget(remove_);
    summary_ = name + QStringLiteral(" · ") + text_;
  }

  QvIconButton* remove() const { return remove_; }
  const QString& summary() const { return summary_; }

 private:
  QString text_;
  QString summary_;
  QvIconButton* remove_ = nullptr;
};

}  // namespace

// Builds everything except the box rows, whose number depends on the state. The switches start as
// on and without a callback until setState supplies one.
HitboxPanel::HitboxPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("hitbox-panel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  heading_ = new QvSectionLabel(QString());
  heading_->setObjectName(QStringLiteral("hitbox-heading"));
  column->addWidget(heading_);
  // The rows have a container of their own, so the list can be emptied without touching the rest
  // of the column and hidden as a whole when there are no boxes.
  rows_ = new QWidget;
  rowsLayout_ = new QVBoxLayout(rows_);
  rowsLayout_->setContentsMargins(0, 0, 0, 0);
  rowsLayout_->setSpacing(6);
  column->addWidget(rows_);
  empty_ = new QvStyledText(kEmpty, QvType::bodySmall().withColor(QColor(QvColors::textMuted)));
  empty_->setObjectName(QStringLiteral("hitbox-empty"));
  column->addWidget(empty_);

  for (std::size_t i = 0; i < kMarks.size(); ++i) {
    SwitchRow::State row;
    row.title = switchTitle(kMarks[i]);
    row.value = true;
    row.dot = HitboxTools::colour(kMarks[i]);
    switches_[i] = new SwitchRow(row);
    column->addWidget(switches_[i]);
  }

  column->addWidget(new QvSectionLabel(QStringLiteral("JSON khung hiện tại")));
  json_ = new QLabel;
  json_->setObjectName(QStringLiteral("hitbox-json"));
  // Plain text keeps the label from guessing the format and reading the JSON as rich text.
  json_->setTextFormat(Qt::PlainText);
  json_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  json_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  json_->setFont(QvType::mono12().font());
  QPalette palette = json_->palette();
  palette.setColor(QPalette::WindowText, QColor(QvColors::success));
  json_->setPalette(palette);
  json_->setMinimumHeight(kJsonMinHeight);
  json_->setContentsMargins(12, 10, 12, 10);
  column->addWidget(new PanelCard(json_, QMargins(0, 0, 0, 0), QColor(QvColors::inset)));
  column->addWidget(new MonoNote({kNote}));
  // The stretch takes the spare height, keeping the parts together at the top.
  column->addStretch(1);
}

// Brings every part in line with the state and may be called repeatedly. The heading counts
// positions from 1 and adds both kinds of box: position 0 in a strip of 4, with 2 hurt boxes and 1
// hit box, reads "Khung 1/4 · 3 hộp".
void HitboxPanel::setState(const HitboxState& state) {
  heading_->setText(QStringLiteral("Khung ") + QString::number(state.stripPosition + 1) + QLatin1Char('/') +
                    QString::number(state.strip.size()) + QStringLiteral(" · ") +
                    QString::number(state.marks.boxes.hurt.size() + state.marks.boxes.hit.size()) +
                    QStringLiteral(" hộp"));

  // Equal rows keep their widgets, so an update that concerns something else does not destroy the
  // delete buttons. The flag lets the first call through whatever the rows are.
  if (!rowsBuilt_ || state.rows != shownRows_) {
    rowsBuilt_ = true;
    shownRows_ = state.rows;
    // takeAt hands over the layout item, and deleting that item does not delete its widget, so
    // both are deleted here.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    for (const HitboxBoxRow& row : state.rows) rowsLayout_->addWidget(new BoxRow(row));
  }
  // The callbacks are set on every call, also for rows that were kept, because the actions may
  // differ from those of the state before.
  const std::vector<QvIconButton*> buttons = removeButtons();
  for (std::size_t i = 0; i < buttons.size() && i < state.rows.size(); ++i) {
    const auto remove = heldAction(state.actions.removeBox);
    // The row is copied into the callback, which runs after this call has returned and must not
    // refer to the passed state. Without an action the button gets an empty callback.
    const HitboxBoxRow row = state.rows[i];
    buttons[i]->setOnPressed(remove ? std::function<void()>([remove, row] { remove(row.kind, row.index); })
                                    : std::function<void()>());
  }
  rows_->setVisible(!state.rows.empty());
  empty_->setVisible(state.rows.empty());

  for (std::size_t i = 0; i < kMarks.size(); ++i) {
    const HitboxTool tool = kMarks[i];
    // Starts from the switch's present state, so its title and dot carry over and only value and
    // callback change.
    SwitchRow::State row = switches_[i]->state();
    row.value = shown(state, tool);
    const auto toggle = heldAction(state.actions.toggleVisible);
    // The switch's new value is ignored: the action is told only which kind to toggle, and the
    // value shown comes from the state.
    row.onChanged = toggle ? std::function<void(bool)>([toggle, tool](bool) { toggle(tool); }) : std::function<void(bool)>();
    switches_[i]->setState(std::move(row));
  }
  // Text that is already shown is left alone, so a selection the user made in it survives the
  // update.
  if (json_->text() != state.json) json_->setText(state.json);
}

QString HitboxPanel::heading() const { return heading_->text(); }

// Walks the layout rather than a separate list, so the buttons follow the rows through each
// rebuild. setState relies on button i belonging to row i.
std::vector<QvIconButton*> HitboxPanel::removeButtons() const {
  std::vector<QvIconButton*> buttons;
  for (int i = 0; i < rowsLayout_->count(); ++i) {
    if (auto* row = dynamic_cast<BoxRow*>(rowsLayout_->itemAt(i)->widget())) buttons.push_back(row->remove());
  }
  return buttons;
}

QStringList HitboxPanel::rowTexts() const {
  QStringList texts;
  for (int i = 0; i < rowsLayout_->count(); ++i) {
    if (auto* row = dynamic_cast<BoxRow*>(rowsLayout_->itemAt(i)->widget())) texts << row->summary();
  }
  return texts;
}

// Asks for the hint's own hidden flag, since isVisible would also be false while a parent is not
// shown.
bool HitboxPanel::emptyHintShown() const { return !empty_->isHidden(); }

// Gives null for a tool without a switch, such as erase; callers must check.
SwitchRow* HitboxPanel::visibilitySwitch(HitboxTool tool) const {
  for (std::size_t i = 0; i < kMarks.size(); ++i) {
    if (kMarks[i] == tool) return switches_[i];
  }
  return nullptr;
}

}  // namespace quorvel
