#pragma once
// The rounded search box of list screens: a 44 px pill with the search icon and a frameless
// QLineEdit; its line does not change with focus.

#include <QWidget>
#include <functional>

class QLineEdit;

class QvSearchField : public QWidget {
  Q_OBJECT

 public:
  // fieldKey becomes the objectName of the inner editor ("gallery-search", ...).
  QvSearchField(const QString& hint, const QString& fieldKey, QWidget* parent = nullptr);

  QLineEdit* editor() const { return editor_; }
  void setOnChanged(std::function<void(const QString&)> onChanged);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLineEdit* editor_;
  std::function<void(const QString&)> onChanged_;
};
