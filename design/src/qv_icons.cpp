/*
 * Holds the drawings of the icon set on the 24-unit grid. Each accessor except phoneHeart builds
 * its icon on the first call, keeps it in a local static and afterwards returns the same shared
 * pointer; this matters because icons are compared by pointer. phoneHeart builds a new object on
 * every call. The name stored in an icon is not a unique key, since several different drawings
 * share one. all() collects everything into one list and thereby builds whatever has not been used
 * yet.
 */
#include "design/src/qv_icons.h"

namespace {

// Shared by heart and heartFilled so that both have the same outline. The literal is split in two,
// and the space at the end of the first piece is needed: without it 15.4 and 12 would run together
// as 15.412.
constexpr const char* kHeartCommunity =
    "M12 20s-7.5-4.6-9.2-9.3C1.6 7.4 3.9 4.5 7 4.5c2 0 3.6 1.1 5 3 1.4-1.9 3-3 5-3 3.1 0 5.4 2.9 4.2 6.2C19.5 15.4 "
    "12 20 12 20z";
constexpr const char* kHeartPhone = "M12 20s-7-4.4-7-10a4 4 0 0 1 7-2.6A4 4 0 0 1 19 10c0 5.6-7 10-7 10z";
// The gaps in the lines leave room for the knobs that settings and sliders add: 14..18 on the
// upper line for a circle at 16 with radius 2, and 8..12 on the lower line for one at 10.
constexpr const char* kSlidersLines = "M4 7h10M18 7h2M4 17h4M12 17h8";

// The shapes are moved into the icon, which is const from then on and can be shared freely. The
// stroke width is passed each time, so the default of QvIconData is not used here.
QvIconDataPtr make(const char* name, std::vector<QvIconShape> shapes, double strokeWidth) {
  return std::make_shared<const QvIconData>(QString::fromLatin1(name), std::move(shapes), strokeWidth);
}

}  // namespace

const QvIconDataPtr& QvIcons::arrowDown() {
  static const QvIconDataPtr icon = make("arrowDown", {qvPath("M12 5v14M6 13l6 6 6-6")}, 1.75);
  return icon;
}

// The mirror image of arrowDown about y = 12: the shaft still runs between 5 and 19, with the head
// at the other end.
const QvIconDataPtr& QvIcons::arrowUp() {
  static const QvIconDataPtr icon = make("arrowUp", {qvPath("M12 19V5M6 11l6-6 6 6")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::bookmark() {
  static const QvIconDataPtr icon = make("bookmark", {qvPath("M6 3h12v18l-6-4-6 4z")}, 1.75);
  return icon;
}

// The same path as bookmark with a fill. It is still stroked, so both states cover the same area
// and toggling does not change the size.
const QvIconDataPtr& QvIcons::bookmarkOn() {
  static const QvIconDataPtr icon = make("bookmarkOn", {qvPath("M6 3h12v18l-6-4-6 4z", qvCurrentColor)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::check() {
  static const QvIconDataPtr icon = make("check", {qvPath("M5 12l5 5 9-10")}, 1.75);
  return icon;
}

// Draws the same path as chevronDown under a different name. The two are separate objects and
// compare unequal.
const QvIconDataPtr& QvIcons::chevronDownAlt() {
  static const QvIconDataPtr icon = make("chevron-down", {qvPath("M6 9l6 6 6-6")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::chevronDown() {
  static const QvIconDataPtr icon = make("chevronDown", {qvPath("M6 9l6 6 6-6")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::chevronLeft() {
  static const QvIconDataPtr icon = make("chevronLeft", {qvPath("M15 18l-6-6 6-6")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::chevronRight() {
  static const QvIconDataPtr icon = make("chevronRight", {qvPath("M9 6l6 6-6 6")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::close() {
  static const QvIconDataPtr icon = make("close", {qvPath("M6 6l12 12M18 6L6 18")}, 1.75);
  return icon;
}

// The second person is only hinted at: an open arc from 15.5, 4.8 to 15.5, 11.2 for the head and a
// short curve for the shoulder.
const QvIconDataPtr& QvIcons::community() {
  static const QvIconDataPtr icon = make("community", {qvCircle(9, 8, 3.5), qvPath("M2.5 20c.8-3.6 3.4-5.5 6.5-5.5s5.7 1.9 6.5 5.5"), qvPath("M15.5 4.8a3.5 3.5 0 0 1 0 6.4M18 14.8c1.8.8 3 2.5 3.5 5.2")}, 1.75);
  return icon;
}

// The four device icons are one rounded rectangle each and differ in proportions: desktop 20 by
// 13, laptop 18 by 12, phone 10 by 18, tablet 16 by 18.
const QvIconDataPtr& QvIcons::deviceDesktop() {
  static const QvIconDataPtr icon = make("device-desktop", {qvRect(2, 5, 20, 13, 2)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::deviceLaptop() {
  static const QvIconDataPtr icon = make("device-laptop", {qvRect(3, 5, 18, 12, 2)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::devicePhone() {
  static const QvIconDataPtr icon = make("device-phone", {qvRect(7, 3, 10, 18, 2)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::deviceTablet() {
  static const QvIconDataPtr icon = make("device-tablet", {qvRect(4, 3, 16, 18, 2)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::duplicate() {
  // The rear sheet is an open path from 16, 8 round to 8, 16. It ends on the edges of the front
  // sheet, so no line shows through where that one lies.
  static const QvIconDataPtr icon = make("duplicate", {qvRect(8, 8, 12, 12, 2), qvPath("M16 8V6a2 2 0 0 0-2-2H6a2 2 0 0 0-2 2v8a2 2 0 0 0 2 2h2")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::eraser() {
  // The last stroke, from 10, 10 to 15, 15, begins and ends exactly on two opposite sides of the
  // body.
  static const QvIconDataPtr icon = make("eraser", {qvPath("M8 20h12"), qvPath("M5 15l9-9 5 5-7 7H8z"), qvPath("M10 10l5 5")}, 1.75);
  return icon;
}

// The method cannot be called export, which is a reserved word in C++; the icon itself carries the
// plain name.
const QvIconDataPtr& QvIcons::exportIcon() {
  static const QvIconDataPtr icon = make("export", {qvPath("M12 15V3"), qvPath("M7 8l5-5 5 5"), qvPath("M5 15v4a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2v-4")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::eye() {
  static const QvIconDataPtr icon = make("eye", {qvPath("M2 12s3.5-7 10-7 10 7 10 7-3.5 7-10 7S2 12 2 12z"), qvCircle(12, 12, 3)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::eyeOff() {
  // The lid curves are broken off on both sides of the diagonal stroke, so this is a drawing of
  // its own and not the eye with a line added.
  static const QvIconDataPtr icon = make("eyeOff", {qvPath("M3 3l18 18M10.6 5.1A10.8 10.8 0 0 1 12 5c6.5 0 10 7 10 7a17 17 0 0 1-3.2 4.2M6.6 6.6A17 17 0 0 0 2 12s3.5 7 10 7a9.7 9.7 0 0 0 5.4-1.6")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::fileError() {
  // The page outline closes with the slanted edge from 19, 8 to 14, 3, and the second path adds
  // the fold along the same two points.
  static const QvIconDataPtr icon = make("fileError", {qvPath("M14 3H6a1 1 0 0 0-1 1v16a1 1 0 0 0 1 1h12a1 1 0 0 0 1-1V8z"), qvPath("M14 3v5h5"), qvPath("M10 12l4 4M14 12l-4 4")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::flipH() {
  static const QvIconDataPtr icon = make("flipH", {qvPath("M12 3v18M8 7l-5 5 5 5V7zM16 7l5 5-5 5V7z")}, 1.75);
  return icon;
}

// The flipH drawing with x and y exchanged, so the axis lies at y = 12.
const QvIconDataPtr& QvIcons::flipV() {
  static const QvIconDataPtr icon = make("flipV", {qvPath("M3 12h18M7 8l5-5 5 5H7zM7 16l5 5 5-5H7z")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::folderPlus() {
  static const QvIconDataPtr icon = make("folderPlus", {qvPath("M3 7a2 2 0 0 1 2-2h4l2 2h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z"), qvPath("M12 10v6M9 13h6")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::gameTools() {
  // The h.01 segments are dots: a line of almost no length, drawn with the painter's round caps,
  // shows as a disc as wide as the stroke.
  static const QvIconDataPtr icon = make("gameTools", {qvRect(2, 6, 20, 12, 5), qvPath("M7 12h4M9 10v4"), qvPath("M15 11h.01M18 13h.01")}, 1.75);
  return icon;
}

// Like projects but smaller: cells of 6 units against 7, both with a gap of 4.
const QvIconDataPtr& QvIcons::grid() {
  static const QvIconDataPtr icon = make("grid", {qvRect(4, 4, 6, 6, 1), qvRect(14, 4, 6, 6, 1), qvRect(4, 14, 6, 6, 1), qvRect(14, 14, 6, 6, 1)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::heart() {
  static const QvIconDataPtr icon = make("heart", {qvPath(kHeartCommunity)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::heartFilled() {
  static const QvIconDataPtr icon = make("heartFilled", {qvPath(kHeartCommunity, qvCurrentColor)}, 1.75);
  return icon;
}

// Uses the tray and shaft of exportIcon; only the arrowhead moves, from the top end of the shaft
// to the bottom.
const QvIconDataPtr& QvIcons::importIcon() {
  static const QvIconDataPtr icon = make("import", {qvPath("M12 15V3"), qvPath("M7 10l5 5 5-5"), qvPath("M5 15v4a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2v-4")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::keyboard() {
  // The four keys are round-cap dots as in gameTools, above a space bar from 7 to 17.
  static const QvIconDataPtr icon = make("keyboard", {qvRect(2.5, 6, 19, 12, 2), qvPath("M6 10h.01M10 10h.01M14 10h.01M18 10h.01M7 14h10")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::layers() {
  // Only the lower two edges of the second sheet are drawn, 5 units below those of the first, so
  // it appears to lie underneath.
  static const QvIconDataPtr icon = make("layers", {qvPath("M12 3l9 5-9 5-9-5z"), qvPath("M3 13l9 5 9-5")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::library() {
  static const QvIconDataPtr icon = make("library", {qvRect(3, 3, 18, 18, 1), qvPath("M3 9h18M9 21V9")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::link() {
  // The third path is the second turned by half a circle about 12, 12, so a change to one half
  // needs the matching change in the other.
  static const QvIconDataPtr icon = make("link", {qvPath("M9 15l6-6"), qvPath("M11 6l1-1a4 4 0 0 1 6 6l-1 1"), qvPath("M13 18l-1 1a4 4 0 0 1-6-6l1-1")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::lock() {
  // The shackle starts and ends at y = 11, the top edge of the body. In unlock its arc stops at
  // 15.5, 5.1, leaving the right leg open.
  static const QvIconDataPtr icon = make("lock", {qvRect(5, 11, 14, 10, 2), qvPath("M8 11V7a4 4 0 0 1 8 0v4")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::mergeDown() {
  static const QvIconDataPtr icon = make("mergeDown", {qvPath("M7 4l5 5 5-5M4 14h16M4 19h16")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::more() {
  // The dots are filled and stroked, so the visible radius is 1 plus half of 1.75, that is 1.875.
  static const QvIconDataPtr icon = make("more", {qvCircle(5, 12, 1, qvCurrentColor), qvCircle(12, 12, 1, qvCurrentColor), qvCircle(19, 12, 1, qvCurrentColor)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::move() {
  static const QvIconDataPtr icon = make("move", {qvPath("M12 3v18M3 12h18M12 3l-3 3M12 3l3 3M12 21l-3-3M12 21l3-3M3 12l3-3M3 12l3 3M21 12l-3-3M21 12l-3 3")}, 1.75);
  return icon;
}

// The mirror image of prev about x = 12: the bar stands at 18 here and at 6 there.
const QvIconDataPtr& QvIcons::next() {
  static const QvIconDataPtr icon = make("next", {qvPath("M18 5v14M6 5l9 7-9 7z")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::outline() {
  static const QvIconDataPtr icon = make("outline", {qvRect(4, 4, 16, 16, 2), qvRect(8, 8, 8, 8, 1)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::owned() {
  static const QvIconDataPtr icon = make("owned", {qvPath("M12 3v12M7 10l5 5 5-5"), qvPath("M4 17v3h16v-3")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::palette() {
  static const QvIconDataPtr icon = make("palette", {qvCircle(12, 12, 9), qvCircle(8.5, 10, 1.3), qvCircle(12, 7.5, 1.3), qvCircle(15.5, 10, 1.3), qvPath("M12 21a3 3 0 0 1 0-6h1.5")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::pause() {
  static const QvIconDataPtr icon = make("pause", {qvPath("M8 5v14M16 5v14")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::pencil() {
  static const QvIconDataPtr icon = make("pencil", {qvPath("M4 20l4-1 11-11-3-3L5 16l-1 4z"), qvPath("M14 6l3 3")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::pencilArt() {
  // These fills are fixed colours, with the values of QvColors::raised and QvColors::accent
  // written out, so the icon's colour affects only the outline and a change of the tokens does not
  // reach this drawing. The tip comes second because shapes are painted in list order and it lies
  // over the body.
  static const QvIconDataPtr icon = make("pencilArt", {qvPath("M2.5 21.5l1.2-4.5L17 3.7l3.3 3.3L7 20.3z", 0xFF2C313A), qvPath("M2.5 21.5l1.2-4.5 3.3 3.3z", 0xFF61AFEF)}, 0.9);
  return icon;
}

const QvIconDataPtr& QvIcons::play() {
  static const QvIconDataPtr icon = make("play", {qvPath("M7 4l13 8-13 8z")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::plus() {
  // Drawn with a stroke of 2, a little heavier than the 1.75 of most icons here.
  static const QvIconDataPtr icon = make("plus", {qvPath("M12 5v14M5 12h14")}, 2);
  return icon;
}

const QvIconDataPtr& QvIcons::prev() {
  static const QvIconDataPtr icon = make("prev", {qvPath("M6 5v14M18 5l-9 7 9 7z")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::projects() {
  static const QvIconDataPtr icon = make("projects", {qvRect(3, 3, 7, 7, 1), qvRect(14, 3, 7, 7, 1), qvRect(3, 14, 7, 7, 1), qvRect(14, 14, 7, 7, 1)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::rectangle() {
  static const QvIconDataPtr icon = make("rectangle", {qvRect(4, 4, 16, 16, 1)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::redo() {
  // undo is the mirror image about x = 12, which also flips the sweep flag of its arc.
  static const QvIconDataPtr icon = make("redo", {qvPath("M15 14l5-5-5-5"), qvPath("M20 9H10a6 6 0 0 0 0 12h3")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::rename() {
  static const QvIconDataPtr icon = make("rename", {qvPath("M4 20h4L19 9l-4-4L4 16zM13 7l4 4")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::rotate() {
  // The large-arc flag makes the arc go the long way round, 315 degrees about 12, 12 with radius
  // 8, ending near 17.66, 6.34 by the arrowhead.
  static const QvIconDataPtr icon = make("rotate", {qvPath("M20 12a8 8 0 1 1-2.34-5.66M20 4v5h-5")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::rotateLeft() {
  static const QvIconDataPtr icon = make("rotateLeft", {qvPath("M4 12a8 8 0 1 0 2.3-5.7"), qvPath("M4 4v5h5")}, 1.75);
  return icon;
}

// Nearly the drawing of rotate, with the end point rounded to 17.7, 6.3 and the head in a path of
// its own. rotateLeft is its mirror image.
const QvIconDataPtr& QvIcons::rotateRight() {
  static const QvIconDataPtr icon = make("rotateRight", {qvPath("M20 12a8 8 0 1 1-2.3-5.7"), qvPath("M20 4v5h-5")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::scissors() {
  // The blades start at 8.1, where the diagonal leaves a handle of radius 3 around 6, since 6 + 3
  // × 0.707 is about 8.12. One blade is interrupted between 12 and 14.5, so the other seems to
  // pass over it.
  static const QvIconDataPtr icon = make("scissors", {qvCircle(6, 6, 3), qvCircle(6, 18, 3), qvPath("M20 4L8.1 15.9M14.5 14.5L20 20M8.1 8.1L12 12")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::search() {
  // The handle ends at 16, 16, just where the diagonal meets the lens: 11 + 7 × 0.707 is about
  // 15.95.
  static const QvIconDataPtr icon = make("search", {qvCircle(11, 11, 7), qvPath("M20 20l-4-4")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::select() {
  // Four rounded corners, with every side left open between 8 and 16.
  static const QvIconDataPtr icon = make("select", {qvPath("M4 8V5a1 1 0 0 1 1-1h3M16 4h3a1 1 0 0 1 1 1v3M20 16v3a1 1 0 0 1-1 1h-3M8 20H5a1 1 0 0 1-1-1v-3")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::settings() {
  static const QvIconDataPtr icon = make("settings", {qvPath(kSlidersLines), qvCircle(16, 7, 2), qvCircle(10, 17, 2)}, 1.75);
  return icon;
}

// The same drawing as settings under its own name. The shapes are written out in both, so they
// have to be changed together to stay alike.
const QvIconDataPtr& QvIcons::sliders() {
  static const QvIconDataPtr icon = make("sliders", {qvPath(kSlidersLines), qvCircle(16, 7, 2), qvCircle(10, 17, 2)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::star() {
  // Filled without an outline, so the stroke width given here has no visible effect. starPhone
  // works the same way and reports the same name, although its star is larger.
  static const QvIconDataPtr icon = make("star", {qvPath("M12 3l2.6 5.6 6 .7-4.5 4.1 1.2 6L12 16.4 6.7 19.4l1.2-6L3.4 9.3l6-.7z", qvCurrentColor, false)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::starPhone() {
  static const QvIconDataPtr icon = make("star", {qvPath("M12 2.5l2.9 6 6.6.9-4.8 4.6 1.2 6.5L12 17.4l-5.9 3.1 1.2-6.5-4.8-4.6 6.6-.9z", qvCurrentColor, false)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::studio() {
  // The bars are 6, 11 and 15 high and all end at y = 18, so a new bar needs y plus height equal
  // to 18.
  static const QvIconDataPtr icon = make("studio", {qvPath("M3 21h18"), qvRect(5, 12, 3, 6, 0.5), qvRect(10.5, 7, 3, 11, 0.5), qvRect(16, 3, 3, 15, 0.5)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::supportCompact() {
  // The half disc uses the radius of the circle, 7.5, and its sweep flag of 0 takes it down the
  // left side, so the left half is filled. The three support marks each have a stroke width of
  // their own: 2, 2.2 and 1.5.
  static const QvIconDataPtr icon = make("support-compact", {qvCircle(12, 12, 7.5), qvPath("M12 4.5a7.5 7.5 0 0 0 0 15z", qvCurrentColor)}, 2);
  return icon;
}

const QvIconDataPtr& QvIcons::supportFull() {
  static const QvIconDataPtr icon = make("support-full", {qvPath("M5 12.5l4.5 4.5L19 7.5")}, 2.2);
  return icon;
}

const QvIconDataPtr& QvIcons::supportNone() {
  static const QvIconDataPtr icon = make("support-none", {qvPath("M6 12h12")}, 1.5);
  return icon;
}

const QvIconDataPtr& QvIcons::swap() {
  // Each arrow has a single barb, on its outer side, which keeps the space between the two lines
  // free.
  static const QvIconDataPtr icon = make("swap", {qvPath("M7 7h11l-3-3M17 17H6l3 3")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::target() {
  // The ticks cross the circle: it meets the axes at 5 and 19, and they run from 2 to 6 and from
  // 18 to 22.
  static const QvIconDataPtr icon = make("target", {qvCircle(12, 12, 7), qvPath("M12 2v4M12 18v4M2 12h4M18 12h4")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::tileset() {
  // Lines at 9 and 15 divide the 18-unit frame into nine cells of 6.
  static const QvIconDataPtr icon = make("tileset", {qvRect(3, 3, 18, 18, 1), qvPath("M3 9h18M3 15h18M9 3v18M15 3v18")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::trash() {
  static const QvIconDataPtr icon = make("trash", {qvPath("M4 7h16"), qvPath("M10 11v6M14 11v6"), qvPath("M6 7l1 13h10l1-13"), qvPath("M9 7V4h6v3")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::trashLayer() {
  // The same bin as trash in one path, without the two ribs inside.
  static const QvIconDataPtr icon = make("trashLayer", {qvPath("M4 7h16M9 7V4h6v3M6 7l1 13h10l1-13")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::undo() {
  static const QvIconDataPtr icon = make("undo", {qvPath("M9 14L4 9l5-5"), qvPath("M4 9h10a6 6 0 0 1 0 12h-3")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::unlock() {
  static const QvIconDataPtr icon = make("unlock", {qvRect(5, 11, 14, 10, 2), qvPath("M8 11V7a4 4 0 0 1 7.5-1.9")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::upload() {
  static const QvIconDataPtr icon = make("upload", {qvPath("M12 16V4M7 9l5-5 5 5"), qvPath("M4 15v5h16v-5")}, 1.75);
  return icon;
}

// Draws the same three paths as exportIcon but reports the name upload, as does the icon above, so
// the name does not tell the two uploads apart.
const QvIconDataPtr& QvIcons::uploadLibrary() {
  static const QvIconDataPtr icon = make("upload", {qvPath("M12 15V3"), qvPath("M7 8l5-5 5 5"), qvPath("M5 15v4a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2v-4")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::wifiOff() {
  // The last path is a round-cap dot. The middle arc is split in two to leave space for the
  // diagonal stroke.
  static const QvIconDataPtr icon = make("wifiOff", {qvPath("M3 3l18 18"), qvPath("M8.5 16.5a5 5 0 0 1 7 0"), qvPath("M5 12.9a10 10 0 0 1 5.2-2.8M19 12.9a10 10 0 0 0-2.3-1.6"), qvPath("M12 20h.01")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::fill() {
  // Only the falling drop is filled with the icon's colour; the bucket stays an outline.
  static const QvIconDataPtr icon = make("fill", {qvPath("M4.5 11.5L11 5l7 7-6.5 6.5a1.4 1.4 0 0 1-2 0l-5-5a1.4 1.4 0 0 1 0-2z"), qvPath("M4.5 12.5h13"), qvPath("M8.5 2.5l4 4"), qvPath("M20.5 15s-1.5 2-1.5 3.2a1.5 1.5 0 0 0 3 0c0-1.2-1.5-3.2-1.5-3.2z", qvCurrentColor)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::eyedropper() {
  static const QvIconDataPtr icon = make("eyedropper", {qvPath("M13.5 6.5l4 4"), qvPath("M15.5 8.5l2.8-2.8a2 2 0 0 0-2.8-2.8l-2.8 2.8"), qvPath("M15.5 8.5L6.3 17.7 3.5 20.5M15.5 8.5l-2-2-9.2 9.2-.8 3.5 3.5-.8z")}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::line() {
  static const QvIconDataPtr icon = make("line", {qvPath("M5 19L19 5"), qvCircle(5, 19, 1.5, qvCurrentColor), qvCircle(19, 5, 1.5, qvCurrentColor)}, 1.75);
  return icon;
}

const QvIconDataPtr& QvIcons::ellipse() {
  // Two half arcs, from 3 to 21 and back, because an SVG arc whose end equals its start draws
  // nothing. QvCircle has a single radius and cannot hold the radii 9 and 6.5.
  static const QvIconDataPtr icon = make("ellipse", {qvPath("M3 12a9 6.5 0 1 0 18 0a9 6.5 0 1 0-18 0z")}, 1.75);
  return icon;
}

// The list is kept by hand, so a new accessor has to be added here as well to be included. Each
// call returns a new vector; the pointers in it are the shared ones, except the two phone hearts
// at the end, which are fresh objects every time.
std::vector<QvIconDataPtr> QvIcons::all() {
  return {
      arrowDown(),
      arrowUp(),
      bookmark(),
      bookmarkOn(),
      check(),
      chevronDownAlt(),
      chevronDown(),
      chevronLeft(),
      chevronRight(),
      close(),
      community(),
      deviceDesktop(),
      deviceLaptop(),
      devicePhone(),
      deviceTablet(),
      duplicate(),
      eraser(),
      exportIcon(),
      eye(),
      eyeOff(),
      fileError(),
      flipH(),
      flipV(),
      folderPlus(),
      gameTools(),
      grid(),
      heart(),
      heartFilled(),
      importIcon(),
      keyboard(),
      layers(),
      library(),
      link(),
      lock(),
      mergeDown(),
      more(),
      move(),
      next(),
      outline(),
      owned(),
      palette(),
      pause(),
      pencil(),
      pencilArt(),
      play(),
      plus(),
      prev(),
      projects(),
      rectangle(),
      redo(),
      rename(),
      rotate(),
      rotateLeft(),
      rotateRight(),
      scissors(),
      search(),
      select(),
      settings(),
      sliders(),
      star(),
      starPhone(),
      studio(),
      supportCompact(),
      supportFull(),
      supportNone(),
      swap(),
      target(),
      tileset(),
      trash(),
      trashLayer(),
      undo(),
      unlock(),
      upload(),
      uploadLibrary(),
      wifiOff(),
      fill(),
      eyedropper(),
      line(),
      ellipse(),
      phoneHeart(false),
      phoneHeart(true),
  };
}

// Returns by value because nothing is kept: two calls with the same argument give different
// pointers, which QvIconPainter::shouldRepaint sees as a change. A caller that wants a stable
// identity has to hold on to the result.
QvIconDataPtr QvIcons::phoneHeart(bool liked) {
  // The fill is wrapped in std::optional explicitly because a plain colour and std::nullopt have
  // no common type for the conditional. Without a like the name is "heart", the same as that of
  // heart(), though the outline differs.
  return make(liked ? "heart-on" : "heart", {qvPath(kHeartPhone, liked ? std::optional<QRgb>(qvCurrentColor) : std::nullopt)},
              1.75);
}
