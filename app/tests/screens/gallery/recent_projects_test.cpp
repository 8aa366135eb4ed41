// The project grid makes its cards a batch per event-loop turn: the first batch at once, the rest on
// later turns in list order, while cards that already exist are shown at once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>

#include "app/src/screens/gallery/project_card.h"
#include "app/src/screens/gallery/recent_projects.h"
#include "app/src/screens/library/card_grid.h"
#include "app/tests/support/event_loop.h"

namespace quorvel {
namespace recent_projects_test {

using namespace Qt::StringLiterals;

const QDateTime kNow = QDateTime(QDate(2026, 5, 28), QTime(20, 30));
constexpr int kBatch = RecentProjects::kNewCardsPerTurn;

std::vector<ProjectSummary> projects(int count, int firstNumber = 0) {
  std::vector<ProjectSummary> list;
  for (int i = firstNumber; i < firstNumber + count; ++i) {
    ProjectSummary::Fields fields;
    fields.id = u"p"_s + QString::number(i, 36);
    fields.name = u"du_an_"_s + QString::number(i);
    fields.width = fields.height = 32;
    fields.createdAt = fields.updatedAt = kNow.addSecs(-60 * i);
    list.emplace_back(fields);
  }
  return list;
}

std::vector<QString> idsOf(const std::vector<ProjectSummary>& list) {
  std::vector<QString> ids;
  for (const ProjectSummary& p : list) ids.push_back(p.id());
  return ids;
}

std::vector<QString> shownIds(const RecentProjects& recent) {
  std::vector<QString> ids;
  for (const QPointer<QWidget>& card : recent.grid()->cards()) ids.push_back(qobject_cast<ProjectCard*>(card)->projectId());
  return ids;
}

void setList(RecentProjects& recent, const std::vector<ProjectSummary>& list, const QString& search = {}) {
  recent.setProjects(list, kNow, [](const ProjectSummary&) {}, search);
}

void finishTurns(const RecentProjects& recent) {
  ASSERT_TRUE(qvtest::waitUntil([&] { return recent.pendingCards() == 0; }));
  QCoreApplication::processEvents();  // a stale turn, if one were left, would run here
}

TEST(RecentProjectsBatches, ALongListShowsItsFirstBatchAtOnceAndTheRestOnLaterTurnsInOrder) {
  RecentProjects recent;
  const auto list = projects(kBatch * 2 + 12);
  setList(recent, list);
  EXPECT_EQ(recent.grid()->cards().size(), static_cast<size_t>(kBatch));
  EXPECT_EQ(recent.pendingCards(), static_cast<size_t>(kBatch + 12));

  finishTurns(recent);
  EXPECT_EQ(shownIds(recent), idsOf(list));
}

TEST(RecentProjectsBatches, ANewListShowsItsKnownCardsAtOnceAndMakesOnlyTheNewOnesInBatches) {
  RecentProjects recent;
  setList(recent, projects(kBatch * 3));
  ASSERT_TRUE(qvtest::waitUntil([&] { return recent.pendingCards() <= static_cast<size_t>(kBatch); }));

  // A search that keeps the two batches made so far, in another order, and adds half a batch never seen:
  // the known cards count against no batch, so the whole list shows at once.
  auto narrowed = projects(kBatch * 2);
  std::reverse(narrowed.begin(), narrowed.end());
  const auto unseen = projects(kBatch / 2, kBatch * 10);
  narrowed.insert(narrowed.end(), unseen.begin(), unseen.end());
  setList(recent, narrowed, u"du_an"_s);
  EXPECT_EQ(shownIds(recent), idsOf(narrowed));
  EXPECT_EQ(recent.pendingCards(), 0u);

  finishTurns(recent);
  EXPECT_EQ(shownIds(recent), idsOf(narrowed)) << "a turn of the first list changed the grid";
}

TEST(RecentProjectsBatches, AnEmptyResultWhileCardsArePendingShowsTheNoMatchTextAndStaysEmpty) {
  RecentProjects recent;
  setList(recent, projects(kBatch + 5));
  setList(recent, {}, u"rồng"_s);
  finishTurns(recent);
  EXPECT_TRUE(recent.grid()->cards().empty());
  EXPECT_FALSE(recent.noMatchText().isEmpty());
}

}  // namespace recent_projects_test
}  // namespace quorvel
