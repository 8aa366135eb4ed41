#pragma once
// The icon set: every icon the screens draw, each one constant value shared by all its uses.
// Accessor names follow the icon names (kebab-case names in camel case; "export" and "import",
// C++ keywords, become exportIcon and importIcon). Names that carry two drawings have a second
// accessor named after the screens that use it.

#include <vector>

#include "design/src/qv_icon_data.h"

class QvIcons {
 public:
  QvIcons() = delete;

  static const QvIconDataPtr& arrowDown();
  static const QvIconDataPtr& arrowUp();
  static const QvIconDataPtr& bookmark();
  static const QvIconDataPtr& bookmarkOn();
  static const QvIconDataPtr& check();
  static const QvIconDataPtr& chevronDownAlt();  // "chevron-down", a second value of chevronDown's drawing
  static const QvIconDataPtr& chevronDown();
  static const QvIconDataPtr& chevronLeft();
  static const QvIconDataPtr& chevronRight();
  static const QvIconDataPtr& close();
  static const QvIconDataPtr& community();
  static const QvIconDataPtr& deviceDesktop();
  static const QvIconDataPtr& deviceLaptop();
  static const QvIconDataPtr& devicePhone();
  static const QvIconDataPtr& deviceTablet();
  static const QvIconDataPtr& duplicate();
  static const QvIconDataPtr& eraser();
  static const QvIconDataPtr& exportIcon();
  static const QvIconDataPtr& eye();
  static const QvIconDataPtr& eyeOff();
  static const QvIconDataPtr& fileError();
  static const QvIconDataPtr& flipH();
  static const QvIconDataPtr& flipV();
  static const QvIconDataPtr& folderPlus();
  static const QvIconDataPtr& gameTools();
  static const QvIconDataPtr& grid();
  static const QvIconDataPtr& heart();  // the like button of the community screens
  static const QvIconDataPtr& heartFilled();
  static const QvIconDataPtr& importIcon();
  static const QvIconDataPtr& keyboard();
  static const QvIconDataPtr& layers();
  static const QvIconDataPtr& library();
  static const QvIconDataPtr& link();
  static const QvIconDataPtr& lock();
  static const QvIconDataPtr& mergeDown();
  static const QvIconDataPtr& more();
  static const QvIconDataPtr& move();
  static const QvIconDataPtr& next();
  static const QvIconDataPtr& outline();
  static const QvIconDataPtr& owned();
  static const QvIconDataPtr& palette();
  static const QvIconDataPtr& pause();
  static const QvIconDataPtr& pencil();
  static const QvIconDataPtr& pencilArt();
  static const QvIconDataPtr& play();
  static const QvIconDataPtr& plus();
  static const QvIconDataPtr& prev();
  static const QvIconDataPtr& projects();
  static const QvIconDataPtr& rectangle();
  static const QvIconDataPtr& redo();
  static const QvIconDataPtr& rename();
  static const QvIconDataPtr& rotate();
  static const QvIconDataPtr& rotateLeft();
  static const QvIconDataPtr& rotateRight();
  static const QvIconDataPtr& scissors();
  static const QvIconDataPtr& search();
  static const QvIconDataPtr& select();
  static const QvIconDataPtr& settings();
  static const QvIconDataPtr& sliders();
  static const QvIconDataPtr& star();
  static const QvIconDataPtr& starPhone();  // "star" of the phone project screen; star() is the community one
  static const QvIconDataPtr& studio();
  static const QvIconDataPtr& supportCompact();
  static const QvIconDataPtr& supportFull();
  static const QvIconDataPtr& supportNone();
  static const QvIconDataPtr& swap();
  static const QvIconDataPtr& target();
  static const QvIconDataPtr& tileset();
  static const QvIconDataPtr& trash();
  static const QvIconDataPtr& trashLayer();
  static const QvIconDataPtr& undo();
  static const QvIconDataPtr& unlock();
  static const QvIconDataPtr& upload();
  static const QvIconDataPtr& uploadLibrary();  // "upload" of the library screen; upload() is the community one
  static const QvIconDataPtr& wifiOff();

  // Drawn for the editor's tools in the same style; the set above lacks them.
  static const QvIconDataPtr& fill();
  static const QvIconDataPtr& eyedropper();
  static const QvIconDataPtr& line();
  static const QvIconDataPtr& ellipse();

  // The heart of the phone project screen: "heart-on" (filled) when liked, else "heart". A new
  // value on every call, so a view given one redraws on every rebuild.
  static QvIconDataPtr phoneHeart(bool liked);

  // Every icon above, then the two phone hearts.
  static std::vector<QvIconDataPtr> all();
};
