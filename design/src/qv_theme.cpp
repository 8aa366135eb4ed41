/*
 * Turns the design's colours and text styles into one value holding the dark theme, and installs
 * that value on the application. Building comes first: the two style sheets are formatted from the
 * filled theme and stored in it. Installing then sets the palette and fonts and adds an event
 * filter, which hands menus and scroll bars their sheets as they are polished.
 */
#include "design/src/qv_theme.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QScrollBar>
#include <QToolTip>

#include "design/src/qv_colors.h"
#include "design/src/qv_fonts.h"
#include "design/src/qv_type.h"

namespace {

// Gives the #RRGGBB form. Alpha is lost here, so a translucent fill has to be written as rgba() in
// the sheet.
QString css(QRgb color) { return QColor(color).name(QColor::HexRgb).toUpper(); }

QPalette darkPalette() {
  QPalette palette;
  const auto set = [&palette](QPalette::ColorRole role, QColor color) { palette.setColor(role, color); };
  set(QPalette::Window, QColor(QvColors::surface));
  set(QPalette::WindowText, QColor(QvColors::text));
  set(QPalette::Base, QColor(QvColors::inset));
  set(QPalette::AlternateBase, QColor(QvColors::raised));
  set(QPalette::Text, QColor(QvColors::textStrong));
  set(QPalette::PlaceholderText, QColor(QvColors::textMuted));
  set(QPalette::Button, QColor(QvColors::raised));
  set(QPalette::ButtonText, QColor(QvColors::text));
  set(QPalette::BrightText, QColor(QvColors::white));
  set(QPalette::ToolTipBase, QColor(QvColors::raised));
  set(QPalette::ToolTipText, QColor(QvColors::textStrong));
  set(QPalette::Highlight, QvColors::withAlpha(QvColors::accent, QvColors::accentSelectionAlpha));
  set(QPalette::HighlightedText, QColor(QvColors::textStrong));
  set(QPalette::Link, QColor(QvColors::accent));
  set(QPalette::LinkVisited, QColor(QvColors::secondary));
  set(QPalette::Light, QColor(QvColors::border));
  set(QPalette::Midlight, QColor(QvColors::border));
  set(QPalette::Mid, QColor(QvColors::divider));
  set(QPalette::Dark, QColor(QvColors::inset));
  set(QPalette::Shadow, QColor(QvColors::background));
  // Must follow the calls above: setColor() without a group writes the role for every group, so a
  // disabled colour set earlier would be overwritten.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(QvColors::textDisabled));
  }
  return palette;
}

QString styleSheetFor(const QvThemeData& theme) {
  const QvTextStyle& item = theme.menuItem;
  // Each arg() call fills the lowest-numbered markers still left, so the chain has to follow the
  // order %1 to %9; a call with two strings fills two markers. The radius is a double, but 10.0
  // prints as 10.
  return QStringLiteral(
             "QMenu { background-color: %1; border: 1px solid %2; border-radius: %3px; padding: 4px 0px;"
             " color: %4; font-family: \"%5\"; font-size: %6px; }"
             " QMenu::item { background-color: transparent; padding: 6px 16px; }"
             " QMenu::item:selected { background-color: rgba(255, 255, 255, %7); }"
             " QMenu::item:disabled { color: %8; }"
             " QMenu::separator { height: 1px; background-color: %9; margin: 4px 0px; }")
      .arg(theme.menu.fill.name().toUpper(), theme.menu.border.name().toUpper())
      .arg(theme.menu.radius)
      .arg(item.color().name().toUpper(), QvFonts::sansKey)
      .arg(item.size())
      .arg(QvColors::hoverOverlayAlpha)
      .arg(css(QvColors::textDisabled), css(QvColors::divider));
}

// The thin scroll bar of the dark design: a rounded handle in the border colour on no track, lighter
// under the pointer and while dragged, and no arrow buttons.
QString scrollBarStyleSheetFor(const QvScrollBarStyle& bar) {
  // The inset counts on both sides: a 10 px bar with an inset of 2 leaves a 6 px handle, and the
  // radius of 3 makes its ends fully round.
  const int handle = bar.thickness - 2 * bar.handleInset;
  // One arg() call replaces every occurrence of its marker, so %1 and %5 serve both orientations
  // with a single value.
  return QStringLiteral(
             "QScrollBar { background-color: transparent; border: none; margin: 0px; }"
             " QScrollBar:vertical { width: %1px; } QScrollBar:horizontal { height: %1px; }"
             " QScrollBar::handle { background-color: %2; border-radius: %3px; margin: %4px; }"
             " QScrollBar::handle:vertical { min-height: %5px; } QScrollBar::handle:horizontal { min-width: %5px; }"
             " QScrollBar::handle:hover { background-color: %6; }"
             " QScrollBar::handle:pressed { background-color: %7; }"
             " QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none;"
             " background: none; }"
             " QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
      .arg(bar.thickness)
      .arg(bar.handle.name().toUpper())
      .arg(handle / 2)
      .arg(bar.handleInset)
      .arg(bar.minimumHandleLength)
      .arg(bar.handleHover.name().toUpper(), bar.handlePressed.name().toUpper());
}

// Gives every popup menu and every scroll bar its style sheet as it is polished: Qt draws both itself.
class ThemeStyler : public QObject {
 public:
  // applyTo() looks up an installed styler by this object name, so the constructor has to set it.
  static constexpr const char* kName = "quorvel-theme-styler";
  ThemeStyler(QString menuStyleSheet, QString scrollBarStyleSheet, QObject* parent)
      : QObject(parent), menu_(std::move(menuStyleSheet)), scrollBar_(std::move(scrollBarStyleSheet)) {
    setObjectName(QLatin1String(kName));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish) {
      // A widget that already has the sheet is left alone, as setting it again would make Qt
      // restyle it for nothing. A different sheet set earlier is replaced.
      if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->styleSheet() != menu_) {
        menu->setStyleSheet(menu_);
      } else if (auto* bar = qobject_cast<QScrollBar*>(watched); bar && bar->styleSheet() != scrollBar_) {
        bar->setStyleSheet(scrollBar_);
      }
    }
    // The event is never consumed, so the widget still receives it and does its own polishing.
    return false;
  }

 private:
  QString menu_;
  QString scrollBar_;
};

}  // namespace

QvThemeData QvTheme::dark() {
  const QColor strong(QvColors::textStrong);
  // The values are matched to the members by position, so this list must keep the order of
  // QvThemeData; a member added there needs its value at the same place here.
  QvThemeData theme{
      darkPalette(),
      QvType::body(),
      QStringList{QvFonts::sansKey, QvFonts::monoKey},
      QColor(QvColors::surface),
      QColor(QvColors::divider),
      QColor(QvColors::accent),
      QvColors::withAlpha(QvColors::accent, QvColors::accentSelectionAlpha),
      QvSurfaceShape{QColor(QvColors::raised), 12.0, QColor(QvColors::border)},
      QvSurfaceShape{QColor(QvColors::popup), 10.0, QColor(QvColors::border)},
      QvType::bodySmall().withColor(strong),
      QvNoticeStyle{true, QColor(QvColors::raised), QvType::bodySmall().withColor(strong)},
      QvTypeRoles{QvType::display(), QvType::title(), QvType::titleSmall(), QvType::lead(), QvType::body(),
                  QvType::caption(), QvType::button(), QvType::sectionLabel()},
      QvScrollBarStyle{10, 2, 32, QColor(QvColors::border), QColor(QvColors::textDisabled),
                       QColor(QvColors::textMuted)},
      QString(),
      QString(),
  };
  // Both sheets read other members of the theme, so they can be built only once menu, menuItem and
  // scrollBar hold their values.
  theme.menuStyleSheet = styleSheetFor(theme);
  theme.scrollBarStyleSheet = scrollBarStyleSheetFor(theme.scrollBar);
  return theme;
}

void QvThemeData::applyTo(QApplication& app) const {
  // Size, weight and spacing come from the body style, while its single family gives way to the
  // whole list, so that characters missing from the first family can come from the next.
  QFont font = defaultText.font();
  font.setFamilies(fontFamilies);
  app.setPalette(palette);
  app.setFont(font);
  // Tooltips have a palette and font of their own, set apart from the application's.
  QToolTip::setPalette(palette);
  QToolTip::setFont(menuItem.font());
  // Applying the theme again replaces the styler instead of adding a second one.
  delete app.findChild<QObject*>(QLatin1String(ThemeStyler::kName), Qt::FindDirectChildrenOnly);
  // The application owns the styler as its parent. Qt drops a deleted object from the filter list
  // itself, so the delete above needs no removeEventFilter().
  app.installEventFilter(new ThemeStyler(menuStyleSheet, scrollBarStyleSheet, &app));
}
