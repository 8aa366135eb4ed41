#pragma once
// The template library's page body, fed a State: the header with the search field and the publish
// button, the tab bar, the filters of the tab (size and style chips and the featured collection on the
// palette tab, a caption on the brush tab) and the grid of the tab's cards. The header and the tab bar
// are kept across states (the search field keeps its text and focus); the filters and the grid are made
// again from each state. Around a vertical hinge the filters sit in the first pane and the grid in the
// second. Holds no provider and navigates nowhere: every action is a callback of the state.

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/src/data/community/library_records.h"
#include "app/src/screens/library/library_body.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

class QVBoxLayout;
class QvSearchField;
class QvTapArea;

namespace quorvel {

class CardGrid;

enum class LibraryTab { palettes, canvas, brushes, anims, tiles };
inline constexpr EnumRow<LibraryTab> kLibraryTabRows[] = {
    {LibraryTab::palettes, "palettes", "Bảng màu"},     {LibraryTab::canvas, "canvas", "Mẫu canvas"},
    {LibraryTab::brushes, "brushes", "Cọ & hoa văn"},   {LibraryTab::anims, "anims", "Hoạt ảnh mẫu"},
    {LibraryTab::tiles, "tiles", "Bộ ô"},
};
inline constexpr EnumTable kLibraryTabTable{"LibraryTab", kLibraryTabRows};
static_assert(kLibraryTabTable.inOrder());
class LibraryTabs : public EnumVocabulary<kLibraryTabTable> {};

class TemplateLibraryView : public LibraryBody {
  Q_OBJECT

 public:
  struct State {
    LibraryTab tab = LibraryTab::palettes;
    PaletteSizeFilter size = PaletteSizeFilter::all;
    QString style;
    bool showFeatured = true;
    std::optional<std::vector<LibraryPalette>> palettes;  // none: still loading
    std::vector<LibraryPalette> featured;
    // The lists as the tab shows them, already filtered by the search text.
    std::vector<CanvasTemplate> canvas;
    bool showParts = false;
    std::vector<BrushPattern> brushes;
    std::vector<AnimTemplate> anims;
    std::vector<TilesetTemplate> tilesets;
    LibrarySaved saved;

    std::function<void(const QString&)> onQuery;
    std::function<void(LibraryTab)> onTab;
    std::function<void(PaletteSizeFilter)> onSize;
    std::function<void(const QString&)> onStyle;
    std::function<void(const QString&)> onOpenPalette;
    std::function<void(const QString&)> onToggleSaved;
    std::function<void(BrushPattern)> onToggleBrush;
    std::function<void()> onTemplateDetail;
    std::function<void()> onParts;
    std::function<void()> onTileset;
    std::function<void()> onPublish;
  };

  static inline const QStringList kStyles = {QStringLiteral("Tất cả"), QStringLiteral("Retro"),  QStringLiteral("Pastel"),
                                             QStringLiteral("Tối"),    QStringLiteral("Ấm"),     QStringLiteral("Lạnh"),
                                             QStringLiteral("Tự nhiên")};
  static inline const QString kPartsTitle = QStringLiteral("Nhân vật tách bộ phận");
  // The parts card's own template: it is not one of the back-end's canvas templates.
  static CanvasTemplate partsTemplate();
  // Columns of a grid this wide: ⌊(width + 16) / 236⌋ held within 1 … most.
  static int columnsFor(double width, int most);

  explicit TemplateLibraryView(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  void setBodyInfo(const QvBodyInfo& info) override;

  QvSearchField* searchField() const { return search_; }
  // The grid of the tab shown (null while the palette placeholders or the empty caption show).
  CardGrid* grid() const;
  QWidget* featured() const { return featured_.data(); }
  const std::vector<QvTapArea*>& tabs() const { return tabs_; }
  bool isSplit() const { return split_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* buildHeader();
  QWidget* buildTabs();
  void syncTabs();
  void rebuildFilters(bool stack);
  void rebuildContent();
  void arrange();

  State state_;
  std::optional<QvBodyInfo> info_;
  bool split_ = false;
  bool compact_ = false;
  bool arranged_ = false;
  QWidget* header_ = nullptr;
  QWidget* tabBar_ = nullptr;
  QWidget* filters_ = nullptr;
  QWidget* content_ = nullptr;
  QvSearchField* search_ = nullptr;
  std::vector<QvTapArea*> tabs_;
  QPointer<CardGrid> grid_;
  QPointer<QWidget> featured_;
  QWidget* frame_ = nullptr;  // the scroll column or the hinge split now shown
};

}  // namespace quorvel
