#pragma once
// Stands in for a screen that has no page of its own: shows a ScreenSpec's title, description, group and
// design size, with buttons to the screens it leads to, so the application stays navigable.

#include <QWidget>

#include "app/src/routing/screen_spec.h"

class QvButton;
class QScrollArea;
class QVBoxLayout;
class QvStyledText;

namespace quorvel {

class ProviderContainer;

class PlaceholderScreen : public QWidget {
  Q_OBJECT

 public:
  PlaceholderScreen(ProviderContainer& container, ScreenSpec spec, QWidget* parent = nullptr);
  ~PlaceholderScreen() override;

  const ScreenSpec& spec() const { return spec_; }
  // The line in the top bar: the screen entry's id and ".html".
  QString idLine() const;
  // Texts of the body column, top to bottom (the pill, title, description when there is one, design
  // line, section label and unknown-links line when shown); buttons are found by their keys.
  QStringList bodyTexts() const;
  // The margin around the body: 20 in a compact window, 40 otherwise.
  int bodyMargin() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* buildTopBar();
  QWidget* buildBody();
  void go(const QString& path);

  ProviderContainer& container_;
  ScreenSpec spec_;
  QScrollArea* scroll_ = nullptr;
  QVBoxLayout* bodyFrame_ = nullptr;
  QStringList bodyTexts_;
};

}  // namespace quorvel
