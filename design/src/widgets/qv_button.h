#pragma once
// The text button in three looks and three sizes. It is a tap area whose body is painted from
// the current interaction; no action disables it.

#include <QString>
#include <functional>

#include "design/src/qv_icon_data.h"
#include "design/src/widgets/qv_tap_area.h"

enum class QvButtonVariant { primary, secondary, ghost };
enum class QvButtonSize { small, regular, large };

// "QvButtonVariant.primary", "QvButtonSize.small" ...
QString qvButtonVariantName(QvButtonVariant variant);
QString qvButtonSizeName(QvButtonSize size);

// Body metrics of a size, in logical pixels.
struct QvButtonMetrics {
  int height;
  int horizontalPadding;  // each side
  int radius;
  int fontSize;
  static QvButtonMetrics of(QvButtonSize size);
};

class QvButton : public QvTapArea {
  Q_OBJECT

 public:
  QvButton(const QString& label, QvButtonVariant variant, QvButtonSize size, QWidget* parent = nullptr);

  void setLabel(const QString& label);
  const QString& label() const { return label_; }
  void setOnPressed(std::function<void()> onPressed);
  void setVariant(QvButtonVariant variant);
  QvButtonVariant variant() const { return variant_; }
  void setButtonSize(QvButtonSize size);
  QvButtonSize buttonSize() const { return size_; }
  void setIcon(QvIconDataPtr icon);  // shown before the label at 18 px; none for no icon
  // The content row takes the whole width (content centred in it) instead of hugging it.
  void setExpand(bool expand);
  // Accessibility label; the label when empty.
  void setButtonSemanticLabel(const QString& label);

  // The body's fill, text colour, border and text weight for the current state.
  struct Look {
    QColor fill;
    QColor foreground;
    std::optional<QColor> border;
    int weight;
  };
  Look look() const;

 private:
  class Body;
  void refresh();

  QString label_;
  QString semanticOverride_;
  QvButtonVariant variant_;
  QvButtonSize size_;
  QvIconDataPtr icon_;
  bool expand_ = false;
  Body* body_ = nullptr;
};
