#pragma once
// Accessibility of the design system's widgets: tap areas are buttons with their enabled,
// selected and toggled states (and hide their content when labelled); icons are images when
// labelled and hidden otherwise; any painted picture can be marked as an image.

class QWidget;

class QvAccessibility {
 public:
  QvAccessibility() = delete;
  // Installs the interface factory once; the widgets call it when they are built.
  static void ensureInstalled();
  // Announces a painted picture as an image named by its accessible name. Call it before the widget
  // is first shown: an interface already made keeps its role.
  static void markAsImage(QWidget* widget);
};
