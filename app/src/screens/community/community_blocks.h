#pragma once
// Boxes the community project page and the checkout share: a rounded, bordered panel around a column,
// and the notice banner under a page's top bar. Each paints what it is given and holds nothing else.

#include <functional>
#include <optional>
#include <utility>

#include <QColor>
#include <QString>
#include <QWidget>

#include "app/src/data/community/community_records.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_retire.h"

class QScrollArea;
class QVBoxLayout;
class QvStyledText;

namespace quorvel {

// A column inside a rounded box of the fill with a one-pixel border (none when the border is
// transparent).
class RoundedPanel : public QWidget {
  Q_OBJECT

 public:
  RoundedPanel(QColor fill, QColor border, double radius, int inset, QWidget* parent = nullptr);

  QVBoxLayout* column() const { return column_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor border_;
  double radius_;
  QVBoxLayout* column_ = nullptr;
};

// The page's one notice, under its top bar: each new text replaces the last.
class NoticeBanner : public QWidget {
  Q_OBJECT

 public:
  explicit NoticeBanner(const QString& key, QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QvStyledText* text_ = nullptr;
};

// A transparent vertical scroll area around the content, resized to its width, never scrolling sideways.
QScrollArea* scrollingColumn(QWidget* content);

// A button keyed for tests and navigation, running onPressed (none: disabled), full width when asked.
QvButton* keyedButton(const QString& label, QvButtonVariant variant, QvButtonSize size, const QString& key,
                      std::function<void()> onPressed, bool expand = false);

// A project as far as it decides which parts its page has: all but the like and the ownership, which the
// project pages show in place. Two projects of one shape need no new parts.
std::optional<CommunityProject> pageShape(const std::optional<CommunityProject>& project);

// A callback that calls whatever f holds when it runs, with the given arguments (nothing when empty). f
// is a callback of a view's state, which every new state replaces: a control made once keeps calling the
// state's callback of the moment, through a copy (callCopy).
template <class F, class... A>
std::function<void()> currentCallback(const F& f, A... args) {
  return [&f, args...] { callCopy(f, args...); };
}

// A callback that calls the state's callback f, which may be empty, with the given arguments.
template <class F, class... A>
std::function<void()> callbackOf(const F& f, A... args) {
  return [f, args...] {
    if (f) f(args...);
  };
}

}  // namespace quorvel
