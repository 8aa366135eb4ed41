#pragma once
// The application theme of the dark design, for Qt's own parts: palette, default font, menus,
// scroll bars, tooltips and text selection, plus the shapes and text roles that our own controls read.

#include <QColor>
#include <QPalette>
#include <QString>

#include "design/src/qv_text_style.h"

class QApplication;

// Fill, corner radius and 1 px inner border line of a rounded surface.
struct QvSurfaceShape {
  QColor fill;
  double radius;
  QColor border;
};

// The transient notice at the bottom of a page: floating (inset from the page edges, not
// spanning the full width) with its fill and text.
struct QvNoticeStyle {
  bool floating;
  QColor fill;
  QvTextStyle text;
};

// The scroll bars of every scrolling view: a thin bar with a rounded handle inset in it, no arrow buttons.
struct QvScrollBarStyle {
  int thickness;            // width of a vertical bar, height of a horizontal one
  int handleInset;          // space between the handle and the bar's edges
  int minimumHandleLength;
  QColor handle;
  QColor handleHover;
  QColor handlePressed;
};

// Text roles of standard components, each one of the QvType styles.
struct QvTypeRoles {
  QvTextStyle displaySmall, headlineSmall, titleLarge, bodyLarge, bodyMedium, bodySmall, labelLarge, labelSmall;
};

struct QvThemeData {
  QPalette palette;
  QvTextStyle defaultText;     // body text of every page; its font is the application font
  QStringList fontFamilies;    // the default family key, then its fallbacks
  QColor canvas;               // page background
  QColor divider;
  QColor cursor;               // text cursor
  QColor selection;            // selected text highlight
  QvSurfaceShape card;
  QvSurfaceShape menu;
  QvTextStyle menuItem;
  QvNoticeStyle notice;
  QvTypeRoles typeRoles;
  QvScrollBarStyle scrollBar;
  QString menuStyleSheet;      // popup menus, which Qt draws itself
  QString scrollBarStyleSheet; // scroll bars, which Qt draws itself

  // Installs the palette and the default font on the application, and styles every popup menu and
  // every scroll bar when it is polished. Only these get a style sheet: an application-wide one
  // would stop palettes from passing from parent to child widgets.
  void applyTo(QApplication& app) const;
};

class QvTheme {
 public:
  QvTheme() = delete;
  // Builds the dark theme; the application object calls it once when it builds the window.
  static QvThemeData dark();
};
