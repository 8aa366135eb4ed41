#pragma once
// The page frame of the settings pages (devices, tablet settings): the five sections with the way back
// to the editor, and a scrolling body the page fills for the content width it is told. The arrangement
// follows the frame's width and the window's hinge, chosen again on every resize:
// - a vertical hinge and at least 600 px: the sidebar and the body either side of the hinge, 8 px off it;
// - otherwise from 1000 px: the 220 px sidebar with a line on its right, and the body;
// - otherwise the top bar (back control and the sections as chips) over the body.
// Escape (repeats included) goes back to the editor; the frame takes the focus when it shows, so Escape
// works before anything is clicked. Every navigation ends in the frame's boundary: a failure shows as
// its notice.

#include <functional>
#include <memory>
#include <optional>

#include <QMargins>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "app/src/screens/settings/settings_sections.h"

class QScrollArea;
class QvNoticeBox;

namespace quorvel {

class Router;

class SettingsShell : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kHingeMinWidth = 600;
  static constexpr double kSidebarMinWidth = 1000;
  static constexpr int kSidebarWidth = 220;
  static constexpr double kHingeGap = 8;
  static constexpr int kNoticeMs = 2000;

  enum class Arrangement { hingeSplit, sidebar, topBar };
  // Told the content width whenever it changes (the body's width less its insets).
  using ContentWidth = std::function<void(double width)>;

  // screenId: the registry id of the page framed ("Devices" or "TabletSettings").
  SettingsShell(std::shared_ptr<Router> router, QString screenId, QWidget* parent = nullptr);
  ~SettingsShell() override;

  // Takes ownership of the page's content and keeps it told of its width.
  void setContent(QWidget* content, ContentWidth onWidth);
  QWidget* content() const { return content_; }
  double contentWidth() const { return contentWidth_; }

  static Arrangement arrangementFor(bool verticalHinge, double width);
  // The body's insets in an arrangement.
  static QMargins bodyInsets(Arrangement arrangement);
  Arrangement arrangementShown() const { return shown_; }
  // The sidebar or the top bar now shown.
  QWidget* navigation() const { return nav_; }
  QScrollArea* bodyScroll() const { return bodyScroll_; }
  std::optional<QRectF> splitHinge() const { return splitHinge_; }
  const QString& screenId() const { return screenId_; }

  // A short notice over the bottom of the frame; a newer one replaces it.
  void showNotice(const QString& text, int durationMs = kNoticeMs);
  QvNoticeBox* notice() const { return notice_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class BodyHolder;

  void relayout();
  void rebuildNavigation(Arrangement arrangement);
  void go(const SettingsSection& section);
  void back();
  void syncContentWidth();
  // A failure of a navigation or of the page's width handler, as the frame's notice.
  void failed(const QString& text);
  void placeNotice();

  std::shared_ptr<Router> router_;
  QString screenId_;
  QScrollArea* bodyScroll_ = nullptr;
  BodyHolder* holder_ = nullptr;
  QPointer<QWidget> content_;
  ContentWidth onWidth_;
  double contentWidth_ = -1;
  QPointer<QWidget> nav_;
  QPointer<QWidget> arrangement_;
  Arrangement shown_ = Arrangement::topBar;
  bool arranged_ = false;
  std::optional<QRectF> splitHinge_;
  QvNoticeBox* notice_ = nullptr;
};

}  // namespace quorvel
