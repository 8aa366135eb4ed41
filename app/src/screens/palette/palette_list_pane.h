#pragma once
// The list side of the palette page: the title "Bảng màu" with the import button, one card per palette
// of the library in order (the shown one selected, "Có sẵn" or "Bảng màu của bạn" under it), and at the
// foot the note on the accepted files with the button "Dán mã màu". Stateless: it shows its State and
// makes new cards only when the palettes themselves change.

#include <functional>
#include <vector>

#include <QWidget>

#include "core/src/model/palette.h"

class QVBoxLayout;
class QvButton;
class QvIconButton;

namespace quorvel {

class PaletteCard;

class PaletteListPane : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kTitle = QStringLiteral("Bảng màu");
  static inline const QString kImportTooltip = QStringLiteral("Nhập bảng màu từ tệp");
  static inline const QString kFootNote = QStringLiteral("Nhập từ tệp .hex .gpl .pal .png hoặc dán danh sách mã màu.");
  static inline const QString kPasteLabel = QStringLiteral("Dán mã màu");

  struct Item {
    PalettePtr palette;
    bool builtIn = false;
  };
  struct State {
    std::vector<Item> items;
    QString selectedName;  // the shown palette's name
    std::function<void(const PalettePtr&)> onSelect;
    std::function<void()> onImport;
    std::function<void()> onPaste;
  };

  explicit PaletteListPane(QWidget* parent = nullptr);

  void setState(State state);
  const std::vector<PaletteCard*>& cards() const { return cards_; }
  QvIconButton* importButton() const { return import_; }
  QvButton* pasteButton() const { return paste_; }

 private:
  State state_;
  QVBoxLayout* cardColumn_ = nullptr;
  std::vector<PaletteCard*> cards_;
  QvIconButton* import_ = nullptr;
  QvButton* paste_ = nullptr;
};

}  // namespace quorvel
