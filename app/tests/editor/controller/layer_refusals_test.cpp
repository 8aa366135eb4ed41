// Every refusal of the layer, part, grab, indexed-colour and lighting operations: the exact text it
// shows (as the notice or as the warning layer note), nothing recorded and the answer false.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/layer_error_text.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "core/src/base/errors.h"
#include "core/src/model/selection.h"

namespace quorvel {
namespace layer_refusals_test {

constexpr Color kRed = 0xFFFF0000u;

std::vector<std::string> names(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back("L" + std::to_string(i));
  return out;
}

void selectAll(EditorController& editor) {
  editor.setTool(EditorTool::selectRect);
  ASSERT_TRUE(editor.beginStroke(0, 0));
  editor.moveStroke(7, 7);
  editor.endStroke();
}

// A chain of groups G0..G8, as deep as the engine allows (G8 holds nothing), with layer "deep" in G7.
PixelDocumentPtr deepestNesting() {
  auto doc = test::layerDocument({"A", "deep"});
  std::vector<LayerGroupPtr> chain;
  LayerGroupPtr parent = doc->root();
  for (int i = 0;; ++i) {
    try {
      parent = doc->addGroup("G" + std::to_string(i), std::nullopt, parent);
      chain.push_back(parent);
    } catch (const StateError&) {
      break;
    }
  }
  doc->moveNode(test::nodeNamed(*doc, "deep"), chain[chain.size() - 2], 0);
  return doc;
}

struct Refusal {
  std::string name;
  std::function<PixelDocumentPtr()> document;
  int layer;
  std::function<bool(EditorController&)> act;
  QString notice;     // expected notice, or empty
  QString layerNote;  // expected warning layer note, or empty
};

TEST(LayerRefusalsTest, EveryRefusalShowsItsExactTextAndRecordsNothing) {
  const auto two = [] { return test::layerDocument({"A", "B"}); };
  const auto lockedBelow = [] {
    auto doc = test::layerDocument({"A", "B"});
    doc->layers()[0]->locked = true;
    return doc;
  };
  const auto lockedActive = [] {
    auto doc = test::layerDocument({"A", "B"});
    doc->layers()[1]->locked = true;
    return doc;
  };
  const auto hiddenActive = [] {
    auto doc = test::layerDocument({"A", "B"});
    doc->layers()[1]->visible = false;
    return doc;
  };
  const auto full = [] { return test::layerDocument(names(256)); };
  const auto grouped = [] {
    auto doc = test::layerDocument({"A", "B", "C", "D"});
    test::wrap(*doc, "G", {"B", "C"});
    test::wrap(*doc, "H", {"C"});
    return doc;
  };
  const auto dotted = [] {
    auto doc = test::layerDocument({"A", "B"});
    doc->buffer(0, 1)->set(2, 2, kRed);
    doc->buffer(0, 0)->set(5, 5, kRed);
    return doc;
  };
  const auto flatColour = [] {
    auto doc = test::layerDocument({"A", "B"});
    doc->buffer(0, 1)->fill(0xFF00FF00u);
    return doc;
  };
  const QString limit = QStringLiteral("Tối đa 256 lớp");
  const QString lockedB = QStringLiteral("Lớp \"B\" đang khoá");
  const std::vector<Refusal> cases = {
      {"addLayer at 256 layers", full, 0, [](auto& e) { return e.addLayer(); }, limit, {}},
      {"duplicate past 256 layers", full, 0, [](auto& e) { return e.duplicateSelected(); }, limit, {}},
      {"extractPart at 256 layers", full, 0,
       [](auto& e) {
         selectAll(e);
         return e.extractPart();
       },
       limit, {}},
      {"remove every layer", two, 1,
       [](auto& e) {
         e.selectNode(e.document().layers()[0], true);
         return e.removeSelected();
       },
       QStringLiteral("Tài liệu phải còn ít nhất 1 lớp"), {}},
      {"remove every layer through a picked group", grouped, 0,
       [](auto& e) {
         e.selectNode(test::nodeNamed(e.document(), "G"));
         e.selectNode(test::nodeNamed(e.document(), "A"), true);
         e.selectNode(test::nodeNamed(e.document(), "D"), true);
         return e.removeSelected();
       },
       QStringLiteral("Tài liệu phải còn ít nhất 1 lớp"), {}},
      {"group nodes of different parents", grouped, 0,
       [](auto& e) {
         e.selectNode(test::nodeNamed(e.document(), "B"), true);
         return e.groupSelected();
       },
       QStringLiteral("Chỉ nhóm được các lớp cùng một nhóm cha"), {}},
      {"group the whole chain once more", deepestNesting, 1,
       [](auto& e) {
         e.selectNode(test::nodeNamed(e.document(), "G0"));
         return e.groupSelected();
       },
       QStringLiteral("Nhóm lồng tối đa 8 cấp"), {}},
      {"add a group inside the deepest group", deepestNesting, 1,
       [](auto& e) {
         e.selectNode(test::nodeNamed(e.document(), "G8"));
         return e.addGroup();
       },
       QStringLiteral("Nhóm lồng tối đa 8 cấp"), {}},
      {"ungroup a root-level layer", two, 1, [](auto& e) { return e.ungroupSelected(); },
       QStringLiteral("Lớp không nằm trong nhóm nào"), {}},
      {"merge the bottom layer down", two, 0, [](auto& e) { return e.mergeDown(); },
       QStringLiteral("Không có lớp bên dưới"), {}},
      {"merge onto a locked layer", lockedBelow, 1, [](auto& e) { return e.mergeDown(); },
       QStringLiteral("Lớp \"A\" đang khoá"), {}},
      {"move a group into itself", grouped, 0,
       [](auto& e) {
         auto g = test::groupNamed(e.document(), "G");
         return e.moveNodes({g}, g, 0);
       },
       QStringLiteral("Không thể đưa nhóm vào chính nó"), {}},
      {"move a group into its own subgroup", grouped, 0,
       [](auto& e) {
         return e.moveNodes({test::nodeNamed(e.document(), "G")}, test::groupNamed(e.document(), "H"), 0);
       },
       QStringLiteral("Không thể đưa nhóm vào chính nó"), {}},
      {"link cels of a locked layer", [] {
         auto doc = test::layerDocument({"A", "B"}, 8, 8, 2);
         doc->layers()[1]->locked = true;
         return doc;
       },
       1, [](auto& e) { return e.linkCel(1, 0, 1); }, lockedB, {}},
      {"extract without a selection", two, 1, [](auto& e) { return e.extractPart(); },
       QStringLiteral("Chọn vùng bộ phận trước (M hoặc W)"), {}},
      {"extract from a locked layer", lockedActive, 1,
       [](auto& e) {
         selectAll(e);
         return e.extractPart();
       },
       lockedB, {}},
      {"nudge a hidden part", hiddenActive, 1, [](auto& e) { return e.nudgePart(1, 0); },
       QStringLiteral("Lớp \"B\" đang ẩn — bật hiện để vẽ"), {}},
      {"nudge a locked part", lockedActive, 1, [](auto& e) { return e.nudgePart(1, 0); }, lockedB, {}},
      {"offset beyond the canvas", two, 1, [](auto& e) { return e.setPartOffset(9, 0); },
       QStringLiteral("Offset (9, 0) outside ±8x8"), {}},
      {"recolour an index to another entry's colour", two, 0,
       [](auto& e) { return e.recolorIndex(0, e.document().palette->colors()[3]); },
       QStringLiteral("Màu này đã có ở chỉ số #3 — dùng \"Gộp\""), {}},
      {"apply a palette with a repeated colour", two, 0,
       [](auto& e) {
         std::vector<Color> colors = e.document().palette->colors();
         colors[1] = colors[0];
         return e.applyPaletteByIndex(std::make_shared<const Palette>("x", colors), QStringLiteral("Bảng x"));
       },
       QStringLiteral("Bảng thay thế có 2 ô trùng màu"), {}},
      {"transform a locked layer", lockedActive, 1,
       [](auto& e) { return e.transformLayer(LayerTransform::flipHorizontal); }, {},
       QStringLiteral("Lớp đang khoá: không vẽ được.")},
      {"nudge a locked layer", lockedActive, 1, [](auto& e) { return e.nudgeLayer(1, 0); }, {},
       QStringLiteral("Lớp đang bị khoá.")},
      {"remove the only layer", [] { return test::layerDocument({"A"}); }, 0,
       [](auto& e) { return e.removeActive(); }, {}, QStringLiteral("Cần giữ ít nhất một lớp.")},
      {"merge the bottom layer from the tab", two, 0, [](auto& e) { return e.mergeActiveDown(); }, {},
       QStringLiteral("Lớp dưới cùng không có lớp nào để gộp xuống.")},
      {"move the bottom layer down", two, 0, [](auto& e) { return e.moveActive(-1); }, {},
       QStringLiteral("Lớp đã ở dưới cùng.")},
      {"move the top layer up", two, 1, [](auto& e) { return e.moveActive(1); }, {},
       QStringLiteral("Lớp đã ở trên cùng.")},
      {"part layers in a full document", full, 0, [](auto& e) { return !e.addPartLayers().empty(); }, {},
       QStringLiteral("Tối đa 256 lớp.")},
      {"grab an empty pixel", two, 1, [](auto& e) { return e.grabAt(0, 0).status == GrabStatus::moved; }, {},
       QStringLiteral("Ô này trống.")},
      {"grab off the canvas", two, 1, [](auto& e) { return e.grabAt(8, 0).status == GrabStatus::moved; }, {},
       QStringLiteral("Ô này trống.")},
      {"grab a pixel of the active layer", dotted, 1,
       [](auto& e) { return e.grabAt(2, 2).status == GrabStatus::moved; }, {},
       QStringLiteral("Pixel này đã thuộc lớp đang chọn.")},
      {"grab from a locked layer", [] {
         auto doc = test::layerDocument({"A", "B"});
         doc->buffer(0, 0)->set(5, 5, kRed);
         doc->layers()[0]->locked = true;
         return doc;
       },
       1, [](auto& e) { return e.grabAt(5, 5).status == GrabStatus::moved; }, {}, QStringLiteral("Lớp đang bị khoá.")},
      {"light a locked layer", lockedActive, 1, [](auto& e) { return e.lightWholeFrame(); }, {},
       QStringLiteral("Lớp đang khoá: không vẽ được.")},
      {"light a cel with nothing to shade", flatColour, 1, [](auto& e) { return e.lightWholeFrame(); }, {},
       QStringLiteral("Không có pixel nào đổi ở lớp \"B\": cần khối màu có dải sáng – tối.")},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    EditorController editor(c.document(), c.layer, "t");
    const std::size_t stepsBefore = editor.history().undoStack().size();
    const std::string treeBefore = test::treeText(editor.document());
    EXPECT_FALSE(c.act(editor));
    EXPECT_EQ(editor.history().undoStack().size(), stepsBefore);
    EXPECT_EQ(test::treeText(editor.document()), treeBefore);
    if (!c.notice.isEmpty()) {
      EXPECT_EQ(editor.notice().value_or(QString()), c.notice);
      EXPECT_FALSE(editor.layerNote());
    } else {
      EXPECT_FALSE(editor.notice()) << editor.notice()->toStdString();
      EXPECT_EQ(editor.layerNote().value_or(QString()), c.layerNote);
      EXPECT_TRUE(editor.layerWarn());
    }
  }
}

TEST(LayerRefusalsTest, EngineMessagesMapByTheFirstKeyTheyContain) {
  struct Case {
    std::string message;
    QString notice;
  };
  const std::vector<Case> cases = {
      {"Cannot remove the last layer", QStringLiteral("Tài liệu phải còn ít nhất 1 lớp")},
      {"Layer limit (256) reached", QStringLiteral("Tối đa 256 lớp")},
      {"RangeError (layers): Index out of range", QStringLiteral("Tối đa 256 lớp")},
      {"Group nesting limit (8) reached", QStringLiteral("Nhóm lồng tối đa 8 cấp")},
      {"too much depth", QStringLiteral("Nhóm lồng tối đa 8 cấp")},
      {"Depth exceeded", QStringLiteral("Nhóm lồng tối đa 8 cấp")},
      {"Cannot move a group into itself", QStringLiteral("Không thể đưa nhóm vào chính nó")},
      {"No layer below", QStringLiteral("Không có lớp bên dưới")},
      {"Grouped nodes must share one parent", QStringLiteral("Chỉ nhóm được các lớp cùng một nhóm cha")},
      {"no parent here", QStringLiteral("Chỉ nhóm được các lớp cùng một nhóm cha")},
      // The first rule wins: "last layer" comes before "layers".
      {"the last layers", QStringLiteral("Tài liệu phải còn ít nhất 1 lớp")},
      // Keys are case-sensitive and other messages pass unchanged.
      {"no layer below", QStringLiteral("no layer below")},
      {"Offset (9, 0) outside ±8x8", QStringLiteral("Offset (9, 0) outside ±8x8")},
  };
  for (const Case& c : cases) EXPECT_EQ(layerErrorText(c.message), c.notice) << c.message;
}

}  // namespace layer_refusals_test
}  // namespace quorvel
