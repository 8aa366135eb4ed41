/*
 * Shows one of four things in a single column: an error, a blank loading area, an empty-list text
 * or the entries under day headings. Each new state is first reduced to a list of strings; only
 * when that differs from the last one is the column torn down and refilled. Selection and tap
 * handlers are then applied to the entries whether or not they were rebuilt.
 */
#include "app/src/screens/version_history/version_list.h"

#include <QVBoxLayout>

#include "app/src/screens/version_history/history_texts.h"
#include "app/src/screens/version_history/version_entry.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kEntryGap = 6;
constexpr int kHeadingGap = 14;

}  // namespace

const QString VersionList::kEmptyText =
    QStringLiteral("Chưa có phiên bản nào. Khi bạn vẽ, Quorvel tự lưu một bản mỗi 5 phút; bấm \"Đặt mốc hiện "
                   "tại\" để giữ một bản lâu dài.");

VersionList::VersionList(QWidget* parent) : QWidget(parent) {
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
}

void VersionList::setState(State state) {
  state_ = std::move(state);
  // The texts the entries and headings are made of; the same texts keep the same widgets.
  QStringList shape;
  // An error takes precedence even when versions are present; rebuild() tests the cases in the
  // same order, and the two must stay in step. Each branch adds at least one string, so the first
  // state differs from the initially empty shape and gets built.
  if (state_.error) {
    shape << QStringLiteral("error") << *state_.error;
  } else if (!state_.versions) {
    shape << QStringLiteral("loading");
  } else if (state_.versions->empty()) {
    shape << QStringLiteral("empty");
  } else {
    for (const DocVersion& version : *state_.versions) {
      // The heading depends on now as well: past midnight "Hôm nay" becomes "Hôm qua", the shape
      // changes and the column is rebuilt.
      shape << version.id << version.label << HistoryTexts::day(version.at, state_.now);
    }
  }
  if (shape != shape_) {
    shape_ = shape;
    rebuild();
  }
  for (auto& [id, entry] : entries_) {
    // With no selection the optional equals no id, so every entry is unchosen.
    entry->setChosen(state_.selectedId == id);
    // The handler outlives this loop, so it holds its own copies of the callback and the id. It is
    // set on each state because the callback may be a new one.
    entry->setOnTap(state_.onSelect ? std::function<void()>([onSelect = state_.onSelect, id] { onSelect(id); })
                                    : std::function<void()>());
  }
}

// The pointer is good only until the next rebuild, which deletes the entries.
VersionEntry* VersionList::entry(const QString& id) const {
  const auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : found->second;
}

QStringList VersionList::headings() const { return headings_; }

void VersionList::clear() {
  // The map does not own the entries; emptying it first leaves no pointer to a widget deleted
  // below.
  entries_.clear();
  headings_.clear();
  while (QLayoutItem* item = column_->takeAt(0)) {
    // A layout item does not own its widget, so both are deleted; spacings have no widget.
    if (QWidget* widget = item->widget()) delete widget;
    delete item;
  }
}

void VersionList::rebuild() {
  clear();
  const QColor muted = QColor::fromRgba(QvColors::textMuted);
  if (state_.error) {
    auto* text = new QvStyledText(kErrorPrefix + *state_.error, QvType::bodySmall().withColor(QColor::fromRgba(QvColors::errorText)));
    text->setObjectName(QStringLiteral("history-error"));
    column_->addWidget(text);
  } else if (!state_.versions) {
    column_->addSpacing(kLoadingHeight);
  } else if (state_.versions->empty()) {
    auto* text = new QvStyledText(kEmptyText, QvType::bodySmall().withColor(muted));
    text->setObjectName(QStringLiteral("history-empty"));
    column_->addWidget(text);
  } else {
    QString previous;
    for (const DocVersion& version : *state_.versions) {
      const QString day = HistoryTexts::day(version.at, state_.now);
      // Only neighbours are compared, so the versions must arrive ordered by time, or a day would
      // get its heading twice.
      if (day != previous) {
        if (!headings_.isEmpty()) column_->addSpacing(kHeadingGap);
        auto* heading = new QvSectionLabel(day);
        heading->setObjectName(QStringLiteral("history-day"));
        column_->addWidget(heading);
        column_->addSpacing(kEntryGap);
        headings_ << day;
        previous = day;
      }
      auto* entry = new VersionEntry(version);
      entries_[version.id] = entry;
      column_->addWidget(entry);
      column_->addSpacing(kEntryGap);
    }
  }
  // Takes up the leftover height so the content stays at the top.
  column_->addStretch(1);
}

}  // namespace quorvel
