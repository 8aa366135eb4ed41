// The holder of the shown editor: notifies on every change, lets go of an editor that goes away.
#include <gtest/gtest.h>

#include "app/src/async/provider_container.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/tests/support/fake_menu_editor.h"

namespace quorvel {
namespace menu_editor_holder_test {

using test::FakeMenuEditor;

TEST(MenuEditorHolderTest, HoldsOneEditorAndNotifiesOnlyOnChange) {
  MenuEditorHolder holder;
  int changes = 0;
  QObject::connect(&holder, &MenuEditorHolder::changed, [&changes] { ++changes; });
  FakeMenuEditor first, second;
  EXPECT_FALSE(holder.hasEditor());

  holder.set(&first);
  holder.set(&first);
  EXPECT_EQ(holder.editor(), &first);
  EXPECT_EQ(changes, 1);

  holder.release(&second);  // not the one held
  EXPECT_EQ(holder.editor(), &first);
  EXPECT_EQ(changes, 1);

  holder.set(&second);
  holder.release(&second);
  EXPECT_FALSE(holder.hasEditor());
  EXPECT_EQ(changes, 3);
}

TEST(MenuEditorHolderTest, AnEditorThatIsDestroyedIsLetGo) {
  MenuEditorHolder holder;
  auto editor = std::make_unique<FakeMenuEditor>();
  holder.set(editor.get());
  int changes = 0;
  const auto watch = QObject::connect(&holder, &MenuEditorHolder::changed, [&] {
    ++changes;
    EXPECT_EQ(holder.editor(), nullptr);
  });
  editor.reset();
  EXPECT_FALSE(holder.hasEditor());
  EXPECT_EQ(changes, 1);
  QObject::disconnect(watch);

  // A previous editor's death does not clear a later one.
  auto gone = std::make_unique<FakeMenuEditor>();
  FakeMenuEditor kept;
  holder.set(gone.get());
  holder.set(&kept);
  gone.reset();
  EXPECT_EQ(holder.editor(), &kept);
}

TEST(MenuEditorHolderTest, OneHolderPerContainer) {
  ProviderContainer container;
  const auto& a = container.read(menuEditorProvider);
  const auto& b = container.read(menuEditorProvider);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  ProviderContainer other;
  EXPECT_NE(other.read(menuEditorProvider), a);
}

}  // namespace menu_editor_holder_test
}  // namespace quorvel
