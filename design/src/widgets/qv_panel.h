#pragma once
// A titled group: a section label over the full width, gap pixels, then the child, all stretched
// to the panel's width; as tall as its content.

#include <QWidget>

class QvSectionLabel;

class QvPanel : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of child. gap: 8 or 12 in use.
  QvPanel(const QString& title, QWidget* child, double gap, QWidget* parent = nullptr);

  QvSectionLabel* titleLabel() const { return title_; }

 private:
  QvSectionLabel* title_;
};
