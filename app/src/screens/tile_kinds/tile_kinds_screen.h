#pragma once
// The kind chooser (ScreenIds::kTileKinds), the entry to the tile-map editors: six kinds of tileset as
// cards, the chosen one described beside them with its option choice, and a button that opens its
// editor. It remembers the chosen kind ("auto" at first) and the option chosen per kind while it is
// shown; only the autotile editor takes its option along (its rule set, 16 or 47 tiles).

#include <map>
#include <memory>

#include <QString>
#include <QWidget>

namespace quorvel {

class ProviderContainer;
class Router;
class TileKindsView;

class TileKindsScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kFirstKind = QStringLiteral("auto");

  explicit TileKindsScreen(ProviderContainer& container, QWidget* parent = nullptr);

  TileKindsView* view() const { return view_; }
  const QString& selected() const { return selected_; }
  // The option chosen for the selected kind; 0 when none was chosen.
  int option() const;

  void select(const QString& id);
  void setOption(int index);
  // Goes to the chosen kind's editor; the autotile editor with "rules" 47 for option 1, else 16.
  void open();

 private:
  void sync();
  void toast(const QString& text);

  std::shared_ptr<Router> router_;
  TileKindsView* view_ = nullptr;
  QString selected_ = kFirstKind;
  std::map<QString, int> optionByKind_;
};

}  // namespace quorvel
