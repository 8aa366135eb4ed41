#pragma once
// A labelled one-line text field: an optional caption, the 44 px painted box around a frameless
// QLineEdit, and an optional error text below. The box's line is `error` with an error text, else
// `accent` while the editor has focus, else `border`; focus adds a 3 px `accent` glow.
// The inner QLineEdit is the editing state (text and selection); callers reach it by editor().

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QValidator;

class QvTextField : public QWidget {
  Q_OBJECT

 public:
  explicit QvTextField(QWidget* parent = nullptr);

  QLineEdit* editor() const { return editor_; }
  QWidget* box() const;

  void setLabel(const QString& label);      // empty: no caption
  void setHint(const QString& hint);
  void setErrorText(const QString& error);  // empty: no error state
  const QString& errorText() const { return errorText_; }
  void setMono(bool mono);
  void setFontWeight(int weight);  // of the entered text; 400 by default
  void setFieldKey(const QString& key);  // objectName of the inner editor
  void setValidator(const QValidator* validator);  // filters every edit
  void setOnChanged(std::function<void(const QString&)> onChanged);
  void setOnSubmitted(std::function<void(const QString&)> onSubmitted);
  // Style of the caption; caption at weight 500 by default.
  void setLabelStyleSize(int pixelSize);

  bool isFocused() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Box;
  class Caption;
  void applyStyle();
  void syncLayout();

  Box* box_ = nullptr;
  QLineEdit* editor_ = nullptr;
  Caption* label_ = nullptr;
  Caption* error_ = nullptr;
  QWidget* labelGap_ = nullptr;
  QWidget* errorGap_ = nullptr;
  QString errorText_;
  bool mono_ = false;
  int weight_ = 400;
  std::optional<int> labelSize_;
  std::function<void(const QString&)> onChanged_;
  std::function<void(const QString&)> onSubmitted_;
};
