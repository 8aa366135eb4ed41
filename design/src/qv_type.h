#pragma once
// The type scale: twelve named text styles derived from the two base styles. Built once on
// first use (after the fonts are registered, so a QGuiApplication must exist) and never changed.

#include "design/src/qv_text_style.h"

class QvType {
 public:
  QvType() = delete;

  static const QvTextStyle& sans();  // IBM Plex Sans (falls back to JetBrains Mono) 15/400, 1.3
  static const QvTextStyle& mono();  // JetBrains Mono 13/400, 1.32

  static const QvTextStyle& display();
  static const QvTextStyle& title();
  static const QvTextStyle& titleSmall();
  static const QvTextStyle& lead();
  static const QvTextStyle& body();
  static const QvTextStyle& bodySmall();
  static const QvTextStyle& caption();
  static const QvTextStyle& button();
  static const QvTextStyle& sectionLabel();
  static const QvTextStyle& mono12();
  static const QvTextStyle& mono13();
  static const QvTextStyle& mono15();
};
