/*
 * Builds the desktop menu row once and afterwards refreshes only its file status text. Each menu
 * title, like the tablet chip, is a tap area wearing a custom-painted face, and dress ties the two
 * together. A tap on a title goes to openMenu, which reads the document again, turns that menu's
 * items into overlay entries and gives the overlay a callback; the picked entry comes back as an
 * id, is mapped to its action and ends in choose. The title is the shared key on this path: it
 * names the button, finds the menu data and prefixes the entry ids.
 */
#include "app/src/editor/panels/desktop/desktop_menu_row.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_dot.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kMenuPadding = 10;
constexpr int kChipHeight = 28;
constexpr double kChipRadius = 8;

QvTextStyle menuTitleStyle() { return QvType::bodySmall().withColor(QColor(QvColors::text)); }

// A menu's button face: its title, the full row height, lit while hovered or pressed.
class MenuFace final : public QWidget {
 public:
  // The face keeps a plain pointer to the area it sits in and reads its pointer state while
  // painting, so the area has to exist before its face and live as long as the face does.
  MenuFace(QvTapArea* area, QString title) : area_(area), title_(std::move(title)) {
    setAttribute(Qt::WA_TranslucentBackground);
    const double width = QvText::measure(title_, menuTitleStyle()).width();
    // The width is rounded up so that the title, drawn uncut, has room: text measuring 31.2 gives
    // 32 + 2 * 10 = 52 pixels. The height is 36 - 1 = 35, one pixel less than the row.
    setFixedSize(static_cast<int>(std::ceil(width)) + 2 * kMenuPadding, DesktopMenuRow::kHeight - 1);
  }

  // A plain QWidget without a layout reports an invalid size hint, so the fixed size is reported
  // instead.
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), qvStateColor(Qt::transparent, area_->interaction()));
    QvText::draw(painter, rect(), title_, menuTitleStyle(), QvTextOptions::oneLine(Qt::AlignCenter).uncut());
  }

 private:
  QvTapArea* area_;
  QString title_;
};

// The tablet chip's face: a rounded bordered box with a green dot, the tablet's name and the system's
// pen layer.
class TabletFace final : public QWidget {
 public:
  TabletFace(QvTapArea* area, const QString& platform) : area_(area) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(kChipHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(6);
    row->addWidget(new QvDot(QColor(QvColors::success)), 0, Qt::AlignVCenter);
    row->addWidget(new QvStyledText(DesktopMenuRow::kTabletName, QvType::caption().withColor(QColor(QvColors::textStrong))),
                   0, Qt::AlignVCenter);
    auto* word = new QvStyledText(platform, QvType::mono12().withColor(QColor(QvColors::textMuted)));
    word->setObjectName(QStringLiteral("tablet-platform"));
    row->addWidget(word, 0, Qt::AlignVCenter);
    // Mouse events over the dot and the texts pass through to what lies beneath them, so the whole
    // chip reacts as one. This has to follow the addWidget calls: they make the widgets children
    // of this face, and findChildren would find nothing before them.
    for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving the edges in by half a pixel puts the outline on pixel centres, so a line one pixel
    // wide stays sharp and inside the widget: over the chip's height of 28 it runs from 0.5 to
    // 27.5.
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kChipRadius,
                           qvStateColor(Qt::transparent, area_->interaction()), QColor(QvColors::border));
  }

 private:
  QvTapArea* area_;
};

// Keys and labels the area and shows the face in it, repainted as the pointer state changes.
void dress(QvTapArea* area, const QString& key, const QString& label, QWidget* face) {
  // For the menus this name is also how openMenu finds the button again, so both places must build
  // it the same way.
  area->setObjectName(key);
  area->setSemanticLabel(label);
  // As tall as the row allows: a widget cannot take input outside its parent.
  area->setMinSize({44, DesktopMenuRow::kHeight});
  area->setBorderRadius(0);
  area->setContent(face);
  // The faces work out their fill from the area's state at paint time and hold no copy of it, so a
  // repaint is all they need. With the face as context object, the connection ends when the face
  // is destroyed.
  QObject::connect(area, &QvTapArea::interactionChanged, face, [face] { face->update(); });
}

}  // namespace

// The actions are copied into the row, so the caller's object need not outlive this call. The
// notation is fixed here and used again each time a menu is opened.
DesktopMenuRow::DesktopMenuRow(const EditorActions& actions, TargetPlatform platform, QWidget* parent)
    : QWidget(parent), actions_(actions), notation_(keyNotationOf(platform)) {
  setObjectName(QStringLiteral("desktop-menu-row"));
  setFixedHeight(kHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 0, 14, 0);
  row->setSpacing(12);

  auto* name = new QvStyledText(QStringLiteral("Quorvel"), QvType::mono13().withWeight(700).withColor(QColor(QvColors::textStrong)));
  name->setObjectName(QStringLiteral("app-name"));
  row->addWidget(name, 0, Qt::AlignVCenter);

  auto* menus = new QWidget;
  auto* menuRow = new QHBoxLayout(menus);
  menuRow->setContentsMargins(0, 0, 0, 0);
  menuRow->setSpacing(0);
  // Only the titles are used here. The items are built again in openMenu, so a layer added or
  // renamed later still shows up in its menu.
  for (const RowMenu& menu : DesktopRowMenus::of(EditorScope::of(parent).controller().document(), notation_)) {
    auto* area = new QvTapArea;
    dress(area, QStringLiteral("menu-") + menu.title, QStringLiteral("Menu ") + menu.title, new MenuFace(area, menu.title));
    area->setOnTap([this, title = menu.title] {
      // While a menu is open its overlay takes the tap, which closes it.
      openMenu(title);
    });
    menuRow->addWidget(area);
  }
  // Takes up spare width, so the titles stay packed at the left instead of spreading out.
  menuRow->addStretch(1);
  QScrollArea* scroll = quietScroll(menus, Qt::Horizontal);
  scroll->setObjectName(QStringLiteral("desktop-menus"));
  scroll->setFixedHeight(kHeight);
  // The titles take their whole width first; the strip scrolls only in a window too narrow for them.
  row->addWidget(scroll);

  auto* chip = new QvTapArea;
  dress(chip, ScreenIds::navKey(ScreenIds::kTabletSettings), QStringLiteral("Bút và bảng vẽ: ") + kTabletName,
        new TabletFace(chip, platformWord(platform)));
  chip->setOnTap([this] {
    callCopy(actions_.go, Locations::of(ScreenIds::kTabletSettings));
  });
  row->addWidget(chip, 0, Qt::AlignVCenter);

  status_ = new QvElidedLine(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  status_->setObjectName(QStringLiteral("file-status"));
  // The file status elides in whatever room the titles and the chip leave.
  status_->setSizePolicy(QSizePolicy::Ignored, status_->sizePolicy().verticalPolicy());
  row->addWidget(status_, 1, Qt::AlignVCenter);
  // Comes last because sync writes to status_, which must exist before the first call.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

// Only the label is put in lower case; the document's name keeps its own capitals.
QString DesktopMenuRow::fileStatus(const QString& name, SaveStatus status) {
  return name + QStringLiteral(".qvl — ") + SaveStatuses::label(status).toLower();
}

QString DesktopMenuRow::platformWord(TargetPlatform platform) {
  return platform == TargetPlatform::macOS ? QStringLiteral("macOS") : QStringLiteral("Windows Ink");
}

void DesktopMenuRow::sync(EditorController& controller) {
  status_->setText(fileStatus(controller.name(), controller.saveStatus()));
}

// Does nothing and returns null when the row is under no scope, when no button carries the title,
// or when the freshly built menus lack it. These checks come before the open menu is dismissed, so
// a failed call leaves that one as it was.
QvOverflowMenu* DesktopMenuRow::openMenu(const QString& title) {
  EditorScope* scope = EditorScope::find(this);
  if (!scope) return nullptr;
  auto* button = findChild<QvTapArea*>(QStringLiteral("menu-") + title);
  if (!button) return nullptr;
  std::vector<RowMenu> menus = DesktopRowMenus::of(scope->controller().document(), notation_);
  const auto menu = std::find_if(menus.begin(), menus.end(), [&](const RowMenu& m) { return m.title == title; });
  if (menu == menus.end()) return nullptr;

  std::vector<QvMenuEntry> entries;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    // The id carries the item's position: the third item of "Sửa" becomes "Sửa-2". The callback
    // cuts off the title and the hyphen and reads 2 as the index, so the two must change together.
    entries.push_back({title + QLatin1Char('-') + QString::number(i), menu->items[i].label, menu->items[i].caption});
  }
  // The earlier panel goes first, so the row never has two of its menus up. The QPointer reads as
  // null once that panel has been deleted.
  if (menu_) menu_->dismiss();
  // The panel is hosted by the window because a child widget is clipped to its parent, and this
  // row is only 36 pixels high.
  QWidget* host = window();
  // The panel hangs from the bottom of the row, starting under the button.
  const QRect anchor(button->mapTo(host, QPoint(0, height())), button->size());
  // The overlay belongs to the window and can outlive the row, so the callback checks a guarded
  // pointer instead of using this. It also takes its own copy of the items, since the local menus
  // vector is gone once openMenu returns.
  QPointer<DesktopMenuRow> self(this);
  menu_ = QvOverflowMenu::open(host, anchor, std::nullopt, entries,
                               [self, items = menu->items, title](const QString& id) {
                                 if (!self) return;
                                 const int index = id.mid(title.size() + 1).toInt();
                                 self->choose(items[static_cast<std::size_t>(index)].action);
                               });
  return menu_;
}

// Two conditions are needed: the pointer turns null only when the panel is deleted, while a panel
// that still exists may already be hidden.
QvOverflowMenu* DesktopMenuRow::openedMenu() const { return menu_ && menu_->isVisible() ? menu_.data() : nullptr; }

// Looks the scope up afresh, because time passes between opening a menu and choosing from it.
// Without a scope no action runs, not even a route or home, which otherwise need only actions_.
void DesktopMenuRow::choose(const RowMenuAction& action) {
  EditorScope* scope = EditorScope::find(this);
  if (!scope) return;
  // Each kind reads only its own field of the action. With no default case, a compiler can warn
  // when a new kind is added but not handled here.
  switch (action.kind) {
    case RowMenuAction::Kind::command:
      scope->run(action.command);
      return;
    case RowMenuAction::Kind::route:
      callCopy(actions_.go, action.route);
      return;
    case RowMenuAction::Kind::home:
      callCopy(actions_.onHome);
      return;
    case RowMenuAction::Kind::layer:
      scope->controller().selectLayer(action.layer);
      return;
  }
}

}  // namespace quorvel
