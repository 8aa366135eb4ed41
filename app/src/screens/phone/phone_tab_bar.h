#pragma once
// The bottom tab bar of the phone pages: a fixed list of tabs, the current screen's without an id. A tab
// with an id carries that screen's navigation key and calls onGo with the id; the current tab has no key
// and does not react to taps.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

class QvTapArea;

namespace quorvel {

struct PhoneTab {
  QString label;
  std::optional<QString> screenId;  // none: the tab of the current screen
};

class PhoneTabBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 84;  // plus the window's bottom safe-area inset
  static constexpr int kTabWidth = 80;

  // onGo: the page's guarded goPhone; it must not throw.
  PhoneTabBar(std::vector<PhoneTab> tabs, std::function<void(const QString& screenId)> onGo, double bottomInset = 0,
              QWidget* parent = nullptr);

  const std::vector<QvTapArea*>& tabAreas() const { return areas_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QvTapArea*> areas_;
};

}  // namespace quorvel
