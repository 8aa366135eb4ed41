#pragma once
// Accessibility of the design system's widgets: tap areas are buttons with their enabled,
// selected and toggled states (and hide their content when labelled); icons are images when
// labelled and hidden otherwise.

class QvAccessibility {
 public:
  QvAccessibility() = delete;
  // Installs the interface factory once; the widgets call it when they are built.
  static void ensureInstalled();
};
