#pragma once
// The template library: palettes, canvas templates, brush patterns, animation templates and tilesets of
// the community back-end, searched and filtered, in a frame of its own (projects, library, palettes,
// trash; the saved count at the sidebar's foot). The parts card builds the cut-out knight and creates a
// project of it through the project store, once however often it is tapped, then opens it; a failed
// creation shows a toast. Palette loads are numbered and only the newest answer is shown.

#include <memory>
#include <optional>
#include <vector>

#include <QMap>
#include <QString>
#include <QWidget>

#include "app/src/data/community/library_records.h"
#include "app/src/screens/template_library/template_library_view.h"

class QvAdaptiveScaffold;
class QvElidedLine;

namespace quorvel {

class CommunityRepository;
class ProviderContainer;
class QvDot;
class Router;

class TemplateLibraryScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kPartsProjectName = QStringLiteral("nhan_vat_bo_phan");

  // query: the route's query; "tab" naming a tab by its exact value name opens that tab.
  TemplateLibraryScreen(ProviderContainer& container, const QMap<QString, QString>& query, QWidget* parent = nullptr);
  ~TemplateLibraryScreen() override;

  TemplateLibraryView* view() const { return view_; }
  QvAdaptiveScaffold* scaffold() const { return scaffold_; }
  QWidget* savedCard() const { return savedCard_; }
  QString savedCardText() const;
  QString railTooltip() const;
  bool isBusy() const { return busy_; }
  LibraryTab tab() const { return tab_; }
  bool showFeatured() const;

  void setQuery(const QString& text);
  void setSize(PaletteSizeFilter size);
  void setStyle(const QString& style);
  void setTab(LibraryTab tab);
  void openPalette(const QString& name);
  void toggleSaved(const QString& name);
  void toggleBrush(BrushPattern pattern);
  void createPartsTemplate();

 private:
  void loadAll();
  void loadPalettes();
  bool matches(const QString& text) const;
  void sync();
  void go(const QString& location);
  void toast(const QString& text);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<CommunityRepository> repository_;
  QvAdaptiveScaffold* scaffold_ = nullptr;
  TemplateLibraryView* view_ = nullptr;
  QWidget* savedCard_ = nullptr;
  QvElidedLine* savedCount_ = nullptr;
  QvDot* railDot_ = nullptr;

  bool busy_ = false;
  LibraryTab tab_ = LibraryTab::palettes;
  PaletteSizeFilter size_ = PaletteSizeFilter::all;
  QString style_ = TemplateLibraryView::kStyles.front();
  QString query_;
  std::optional<std::vector<LibraryPalette>> palettes_;
  std::vector<LibraryPalette> featured_;
  std::vector<CanvasTemplate> canvas_;
  std::vector<BrushPattern> brushes_;
  std::vector<AnimTemplate> anims_;
  std::vector<TilesetTemplate> tilesets_;
  LibrarySaved saved_;
  int loads_ = 0;
};

}  // namespace quorvel
