/*
 * Builds the whole type scale at once and hands out references into it. The first accessor call
 * registers the fonts, derives the named styles from two base styles and keeps the result in a
 * static; later calls just read a member of it.
 */
#include "design/src/qv_type.h"

#include "design/src/qv_colors.h"
#include "design/src/qv_fonts.h"

namespace {

// buildScale() fills the members by position. They all have the same type, so a swapped order
// would still compile and silently exchange styles.
struct Scale {
  QvTextStyle sans;
  QvTextStyle mono;
  QvTextStyle display, title, titleSmall, lead, body, bodySmall, caption, button, sectionLabel;
  QvTextStyle mono12, mono13, mono15;
};

Scale buildScale() {
  QvFonts::ensureRegistered();
  const QvTextStyle sans(QvFonts::sansKey, 15, 400, 1.3, QColor(QvColors::text));
  // The mono styles below set no height of their own, so this 1.32 carries over to them: 12 px
  // text gets a 15.84 px line.
  const QvTextStyle mono(QvFonts::monoKey, 13, 400, 1.32, QColor(QvColors::text));
  const QColor strong(QvColors::textStrong);
  const QColor text(QvColors::text);
  const QColor muted(QvColors::textMuted);
  // Heights written as fractions give whole-pixel lines: 26 px at 32/26 is 32 px, and 17 px at
  // 27/17 is 27 px.
  return Scale{
      sans,
      mono,
      sans.withSize(40).withWeight(700).withHeight(1.2).withColor(strong),
      sans.withSize(26).withWeight(700).withHeight(32.0 / 26.0).withColor(strong),
      sans.withSize(20).withWeight(700).withHeight(1.3).withColor(strong),
      sans.withSize(17).withWeight(400).withHeight(27.0 / 17.0).withColor(text),
      sans.withSize(15).withWeight(400).withHeight(1.6).withColor(text),
      sans.withSize(14).withWeight(400).withHeight(1.3).withColor(text),
      sans.withSize(13).withWeight(400).withHeight(1.3).withColor(muted),
      sans.withSize(15).withWeight(600).withHeight(1.3).withColor(text),
      sans.withSize(12).withWeight(600).withHeight(16.0 / 12.0).withLetterSpacing(0.96).withColor(muted),
      mono.withSize(12).withWeight(400).withColor(muted),
      mono.withSize(13).withWeight(400).withColor(text),
      mono.withSize(15).withWeight(700).withColor(strong),
  };
}

const Scale& scale() {
  // Initialised by the first caller; other threads that arrive meanwhile wait until it is
  // complete.
  static const Scale instance = buildScale();
  return instance;
}

}  // namespace

const QvTextStyle& QvType::sans() { return scale().sans; }
const QvTextStyle& QvType::mono() { return scale().mono; }
const QvTextStyle& QvType::display() { return scale().display; }
const QvTextStyle& QvType::title() { return scale().title; }
const QvTextStyle& QvType::titleSmall() { return scale().titleSmall; }
const QvTextStyle& QvType::lead() { return scale().lead; }
const QvTextStyle& QvType::body() { return scale().body; }
const QvTextStyle& QvType::bodySmall() { return scale().bodySmall; }
const QvTextStyle& QvType::caption() { return scale().caption; }
const QvTextStyle& QvType::button() { return scale().button; }
const QvTextStyle& QvType::sectionLabel() { return scale().sectionLabel; }
const QvTextStyle& QvType::mono12() { return scale().mono12; }
const QvTextStyle& QvType::mono13() { return scale().mono13; }
const QvTextStyle& QvType::mono15() { return scale().mono15; }
