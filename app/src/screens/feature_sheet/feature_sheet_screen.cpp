/*
 * Shows the tool sheet as a page of its own: the query picks tab and variant, the constructor
 * stacks a notice line over the sheet, and an EditorScope wraps that page and covers the whole
 * widget. The scope is given plain pointers to the controller, the canvas view and the image cache
 * held here, so it has to be gone before they are. Links come back through go() to the router and
 * the close box through close() to the editor access, both guarded with showNotice() as the
 * handler for a failure's text.
 */
#include "app/src/screens/feature_sheet/feature_sheet_screen.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/common/editor_notice.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/panels/all_tools/feature_sheet.h"
#include "app/src/routing/router.h"
#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

// Keeps a missing key apart from a key with an empty value: only the first gives nullopt.
std::optional<QString> queryValue(const QMap<QString, QString>& query, const QString& name) {
  const auto found = query.constFind(name);
  if (found == query.constEnd()) return std::nullopt;
  return *found;
}

}  // namespace

FeatureTab FeatureSheetScreen::tabOf(const QMap<QString, QString>& query) {
  return FeatureTabs::byName(queryValue(query, QStringLiteral("tab"))).value_or(FeatureTab::draw);
}

FeatureVariant FeatureSheetScreen::variantOf(const QMap<QString, QString>& query) {
  return FeatureTabs::variantByName(queryValue(query, QStringLiteral("variant"))).value_or(FeatureVariant::sheet);
}

FeatureSheetScreen::FeatureSheetScreen(ProviderContainer& container, const QMap<QString, QString>& query,
                                       QWidget* parent)
    : QWidget(parent),
      container_(container),
      access_(container, DemoDoc::knight),
      view_(std::make_unique<CanvasView>()) {
  setObjectName(QStringLiteral("feature-sheet-screen"));
  access_.offerUndo(*this);
  EditorController& controller = access_.editor();
  images_ = std::make_unique<EditorImages>(std::make_shared<ControllerImageSource>(controller));

  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new EditorNotice);
  FeatureSheet::Options options;
  options.initial = tabOf(query);
  options.variant = variantOf(query);
  options.close = guarded(this, &FeatureSheetScreen::showNotice, [this] { close(); });
  sheet_ = new FeatureSheet(std::move(options));
  column->addWidget(sheet_, 1);
  // The page has no editor screen: commands go nowhere, and links replace the location directly.
  scope_ = new EditorScope({&controller, view_.get(), images_.get(), ScopeAction<EditorCommand>(),
                            ScopeAction<const QString&>(this, &FeatureSheetScreen::go)},
                           page, this);
  // No layout manages the scope, so it gets its first size here and later ones in resizeEvent().
  scope_->setGeometry(rect());
}

// Child widgets would otherwise be deleted only in the QWidget base destructor, after the members,
// leaving the scope with pointers to a view and a cache already destroyed.
FeatureSheetScreen::~FeatureSheetScreen() {
  // The scope and the panels under it name the view and the image cache: they go first.
  delete scope_;
  // The cache reads through the controller, so it goes while access_ still lives; view_ and then
  // access_ follow by reverse order of declaration.
  images_.reset();
}

void FeatureSheetScreen::go(const QString& path) {
  runGuarded(this, &FeatureSheetScreen::showNotice, [&] { container_.read(routerProvider)->go(path); });
}

void FeatureSheetScreen::close() { access_.backToEditor(); }

// Text that arrives before the constructor has set scope_ is dropped.
void FeatureSheetScreen::showNotice(const QString& text) {
  if (scope_) scope_->controller().showNotice(text);
}

void FeatureSheetScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (scope_) scope_->setGeometry(rect());
}

void FeatureSheetScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::background));
}

}  // namespace quorvel
