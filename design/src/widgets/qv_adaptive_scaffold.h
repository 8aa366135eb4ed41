#pragma once
// The page frame of the top-level pages: the navigation chosen by the window's width class (a
// bottom bar on compact windows, a plain icon rail on medium, a labelled rail on expanded, a
// sidebar with logo and section heading on large) and the body beside or above it. It keeps no
// state of its own: the caller owns the active id and reacts to onSelect. The body widget is
// kept across layout changes (so its focus and scroll survive); it reads its room and hinge from
// bodyInfo() and bodyInfoChanged().

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_icon_data.h"
#include "design/src/widgets/qv_overflow_menu.h"

class QvTapArea;

struct QvNavItem {
  QString id;           // passed to onSelect; keys "nav-" + id and "menu-" + id
  QString label;
  QvIconDataPtr icon;   // none: the "more" icon in the bar and the rails, no icon in the sidebar
};

struct QvBodyInfo {
  QvAdaptiveInfo info;
  std::optional<QRectF> hinge;  // in the body's own coordinates; none when no hinge crosses it
  QvLayout layout() const { return info.layout(); }
};

struct QvScaffoldConfig {
  std::vector<QvNavItem> items;
  std::optional<QString> sectionTitle;
  std::vector<QvNavItem> sectionItems;
  std::vector<QvNavItem> extraItems;
  std::vector<QvNavItem> bottomItems;
};

class QvAdaptiveScaffold : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBottomBarHeight = 64;
  static constexpr int kPlainRailWidth = 56;
  static constexpr int kLabelledRailWidth = 76;
  static constexpr int kSidebarWidth = 232;

  explicit QvAdaptiveScaffold(QvScaffoldConfig config, QString activeId, QWidget* parent = nullptr);
  ~QvAdaptiveScaffold() override;

  void setConfig(QvScaffoldConfig config);
  void setActiveId(const QString& activeId);
  const QString& activeId() const { return activeId_; }
  void setOnSelect(std::function<void(const QString&)> onSelect) { onSelect_ = std::move(onSelect); }
  // Takes ownership; the body fills the room beside or above the navigation.
  void setBody(QWidget* body);
  QWidget* body() const { return body_; }
  // Footers shown at the foot of the sidebar and of the rails; the scaffold takes ownership.
  void setSidebarFooter(QWidget* footer);
  void setRailFooter(QWidget* footer);

  QvBodyInfo bodyInfo() const;
  // The navigation part now shown (a bar, a rail or the sidebar).
  QWidget* navigation() const { return nav_; }
  QvLayout shownLayout() const { return shownLayout_; }
  // The overflow entries: section items, then extra items.
  std::vector<QvNavItem> menuItems() const;
  QvOverflowMenu* openMenu() const { return menu_; }

  // Navigation width and bottom bar height of a layout.
  static int navigationWidth(QvLayout layout);
  static int bottomBarHeight(QvLayout layout);

 signals:
  void bodyInfoChanged(const QvBodyInfo& info);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class QvScaffoldParts;
  void relayout();
  void rebuildNavigation(QvLayout layout);
  void select(const QString& id);
  void openOverflow(QWidget* anchor, const std::vector<QvNavItem>& entries);
  bool overflowActive() const;
  void syncSelection();

  QvScaffoldConfig config_;
  QString activeId_;
  std::function<void(const QString&)> onSelect_;
  QPointer<QWidget> body_;
  QPointer<QWidget> nav_;
  QPointer<QWidget> sidebarFooter_;
  QPointer<QWidget> railFooter_;
  QPointer<QvOverflowMenu> menu_;
  QvLayout shownLayout_ = QvLayout::compact;
  bool navBuilt_ = false;
  std::optional<QvBodyInfo> lastInfo_;
  // The shown destinations and how each decides whether it is selected.
  std::vector<std::pair<QPointer<QvTapArea>, std::function<bool()>>> navCells_;
};
