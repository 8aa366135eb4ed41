#pragma once
// The palette page (ScreenIds::kPalette) in the library frame: every palette of the palette library (the built-
// in ones while it loads), one of them shown for editing. Colour codes are pasted or palette files imported as
// new palettes; one colour is edited through the hex field or the sliders; a five-colour ramp around it is
// added; the palette is exported as ".hex" or the open canvas locked to it. Every outcome is a tool-screen
// toast.  Built-in palettes never change: the first stored edit of one stores a copy named after it with " (của
// bạn)" and selects that copy. Edits go to a draft first and are stored when a slider is let go or a code
// entered. One store runs at a time: a draft asked to be stored while one runs is stored once it has finished,
// under the name that one got, so the edits are kept and no second copy appears. A finished store drops the
// draft only when it is still the palette it stored; a failed one drops it too, so the header and the card
// show what the library holds. Imports are decoded and exports encoded on a worker; a failed store,
// import or export shows its failure toast, never the success toast.

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>

#include "app/src/screens/library/library_page.h"
#include "core/src/model/palette.h"

namespace quorvel {

class EditorController;
class PaletteLibrary;
class PaletteView;

class PaletteScreen : public LibraryPage {
  Q_OBJECT

 public:
  static inline const QString kPasteName = QStringLiteral("bang_mau_dan");
  static inline const QString kPasteTitle = QStringLiteral("Dán danh sách mã màu");
  static inline const QString kPasteHint = QStringLiteral("#1a1c2c #5d275d …");
  static inline const QString kPasteConfirm = QStringLiteral("Nhập");
  static inline const QString kNoCodes = QStringLiteral("Không thấy mã màu nào");
  static inline const QString kOwnCopySuffix = QStringLiteral(" (của bạn)");
  static inline const QString kStoreFailurePrefix = QStringLiteral("Không lưu được bảng màu: ");
  static inline const QString kRampPresent = QStringLiteral("Các màu của dải đã có trong bảng");
  static inline const QString kRampTooMany = QStringLiteral("Tối đa 256 màu");
  static constexpr int kMaxColors = 256;
  static constexpr int kInitialColorIndex = 9;
  static constexpr double kInitialHueShift = 12;

  explicit PaletteScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~PaletteScreen() override;

  PaletteView* view() const { return view_; }
  const QString& selectedName() const { return selectedName_; }
  const PalettePtr& draft() const { return draft_; }
  bool isStoring() const { return storing_; }
  // The palettes listed: the library's, or the built-in ones until it has loaded.
  std::vector<PalettePtr> palettes() const;
  // The shown palette: the draft when it is the selected one, else the first listed of the selected
  // name, else the first listed; null when nothing is listed.
  PalettePtr current() const;
  // The selected colour index within the shown palette.
  int shownIndex() const;

  void select(const PalettePtr& palette);
  void setColorIndex(int index);
  void setHueShift(double degrees);
  // The draft becomes the shown palette with the shown colour replaced.
  void editColor(Color color);
  // Stores the draft, if any; successToast follows once it is stored.
  void commitDraft(std::optional<QString> successToast = std::nullopt);
  void addRamp(const std::vector<Color>& ramp);
  void pasteCodes();
  void importFile();
  void exportHex();
  void lockCanvas();

  void sync();

 private:
  void say(const QString& text);
  void startStore(std::optional<QString> successToast);
  void stored(const PalettePtr& committed, const PalettePtr& result, bool wasBuiltIn, int lineage,
              const std::optional<QString>& successToast);
  void storeFailed(const PalettePtr& committed, int lineage, const QString& text);
  // Stores the draft that asked to be stored while the last store ran, if it is still there.
  void startQueuedStore();
  EditorController* liveController() const;
  PaletteLibrary& library() const;

  PaletteView* view_ = nullptr;
  QPointer<PaletteLibrary> library_;
  QString selectedName_;
  int colorIndex_ = kInitialColorIndex;
  double hueShift_ = kInitialHueShift;
  PalettePtr draft_;
  // Counts the drafts dropped by a selection: a store that finishes in another lineage leaves the
  // present selection and draft alone.
  int lineage_ = 0;
  bool storing_ = false;
  bool storeQueued_ = false;
  std::optional<QString> queuedToast_;
};

}  // namespace quorvel
