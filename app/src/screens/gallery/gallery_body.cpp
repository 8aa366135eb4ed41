/*
 * Turns one State into the visible gallery: the subtitle is made from the full project list, the
 * grid from the projects the search keeps. Typing filters nothing here; it is reported through
 * onSearch, and the grid follows when the owner calls setState() with the new text.
 */
#include "app/src/screens/gallery/gallery_body.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/src/screens/gallery/gallery_header.h"
#include "app/src/screens/gallery/gallery_listing.h"
#include "app/src/screens/gallery/page_panes.h"
#include "app/src/screens/gallery/recent_projects.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_search_field.h"

namespace quorvel {

using namespace Qt::StringLiterals;

int galleryMargin(const QvBodyInfo& info) { return info.layout() == QvLayout::compact ? 16 : 32; }

GalleryBody::GalleryBody(QWidget* parent) : LibraryBody(parent) {
  search_ = new QvSearchField(u"Tìm dự án"_s, u"gallery-search"_s);
  search_->setOnChanged([this](const QString& text) {
    callCopy(state_.onSearch, text);
  });
  // The null view selects the header's own text subtitle, which setState() fills.
  header_ = new GalleryHeader(nullptr, search_, [this] {
    callCopy(state_.onNewCanvas);
  });
  quickStart_ = new QuickStart([this](const QuickPreset& preset) {
    callCopy(state_.onPreset, preset);
  });

  auto* top = new QWidget;
  auto* topColumn = new QVBoxLayout(top);
  topColumn->setContentsMargins(0, 0, 0, 0);
  topColumn->setSpacing(kSectionGap);
  topColumn->addWidget(header_);
  topColumn->addWidget(quickStart_);

  recent_ = new RecentProjects;
  panes_ = new PagePanes(top, recent_, kSectionGap, true, false, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panes_);
}

void GalleryBody::setState(State state) {
  state_ = std::move(state);
  // QLineEdit::setText() moves the cursor to the end, so text that already matches is left alone;
  // otherwise an edit in the middle of a word would lose its place when the state comes back.
  if (search_->editor()->text() != state_.search) search_->editor()->setText(state_.search);
  header_->setSubtitle(GalleryListing::subtitle(state_.projects));
  recent_->setProjects(GalleryListing::filter(state_.projects, state_.search), state_.now,
                       [this](const ProjectSummary& project) {
                         callCopy(state_.onOpen, project);
                       },
                       state_.search);
}

void GalleryBody::setBodyInfo(const QvBodyInfo& info) { panes_->arrange(info.hinge, galleryMargin(info)); }

}  // namespace quorvel
