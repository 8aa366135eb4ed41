#pragma once
// The switcher between the five tile-map editors, in two looks: the frame's switcher (46 high, corners
// 8) and the square editors' tabs (48 high, corners 6). The current editor's entry is filled, has no key
// and ignores taps; every other entry has the key "nav-" + its id and asks onGo for its editor.

#include <functional>
#include <vector>

#include <QString>
#include <QWidget>

namespace quorvel {

class TileTapBox;

class TileKindSwitcher : public QWidget {
  Q_OBJECT

 public:
  enum class Look { switcher, tabs };

  struct State {
    QString current;  // the screen id of the editor showing it
    bool expand = false;  // the entries share the whole width
    std::function<void(const QString& screenId)> onGo;
  };

  TileKindSwitcher(Look look, State state, QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  // The entry of the editor at that position of TileEditorKinds::all().
  TileTapBox* entry(int index) const { return entries_.at(static_cast<std::size_t>(index)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  class Label;
  void sync();

  Look look_;
  State state_;
  std::vector<TileTapBox*> entries_;
  std::vector<Label*> labels_;
};

}  // namespace quorvel
