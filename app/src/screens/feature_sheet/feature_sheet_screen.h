#pragma once
// The all-tools sheet as a page of its own (ScreenIds::kFeatureSheet): the sheet over the whole page, on the live
// editor's controller (or the knight demo when no editor lives). Query "tab" picks the first tab and
// "variant" the sheet's look, each by its exact name; anything else gives the draw tab and the sheet look.
// Its links replace the location without the editor's save (there is no editor screen; the controller
// keeps its own autosave); its close box returns to the editor page last shown.

#include <memory>
#include <optional>

#include <QMap>
#include <QString>
#include <QWidget>

#include "app/src/editor/layouts/editor_layout.h"
#include "app/src/editor/panels/all_tools/feature_tab.h"
#include "app/src/screens/kit_editor/editor_access.h"

namespace quorvel {

class CanvasView;
class EditorImages;
class EditorScope;
class FeatureSheet;
class ProviderContainer;

class FeatureSheetScreen final : public QWidget {
  Q_OBJECT

 public:
  // The query of the location: "tab" and "variant" are read, the rest ignored.
  FeatureSheetScreen(ProviderContainer& container, const QMap<QString, QString>& query, QWidget* parent = nullptr);
  ~FeatureSheetScreen() override;

  FeatureSheet* sheet() const { return sheet_; }
  static FeatureTab tabOf(const QMap<QString, QString>& query);
  static FeatureVariant variantOf(const QMap<QString, QString>& query);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void go(const QString& path);
  void close();
  void showNotice(const QString& text);

  ProviderContainer& container_;
  EditorAccess access_;
  std::unique_ptr<CanvasView> view_;
  std::unique_ptr<EditorImages> images_;
  EditorScope* scope_ = nullptr;
  FeatureSheet* sheet_ = nullptr;
};

}  // namespace quorvel
