#pragma once
// The view of the sell form over the tool frame: the form in four numbered sections (project, form of
// the listing, prices or free licence, what buyers receive) in the workspace, and the preview panel
// (the listing card, the earnings per commercial sale, the sent note, the price error and the buttons)
// at the side. Fed one State; the two price fields live as long as the view, so what is typed and the
// focus survive every new state.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/src/data/community/community_records.h"

class QvTextField;
class QVBoxLayout;

namespace quorvel {

class ColumnFlow;
class ToolScaffold;

class SellView : public QWidget {
  Q_OBJECT

 public:
  struct State {
    std::vector<SellableProject> projects;
    ListingDraft draft;
    std::optional<SellableProject> selected;
    bool sent = false;
    std::optional<QString> priceError;
    std::optional<QString> notice;
    // Callbacks must not throw: the screen hands over guarded ones.
    std::function<void()> onBack;
    std::function<void()> onSaveDraft;
    std::function<void(const QString& projectId)> onPickProject;
    std::function<void(ListingMode)> onMode;
    std::function<void(FreeLicense)> onFreeLicense;
    std::function<void(const QString& text)> onPersonalText;
    std::function<void(const QString& text)> onCommercialText;
    std::function<void(ListingOption)> onToggleOption;
    std::function<void()> onSubmit;
    std::function<void()> onPreviewPage;
  };

  static constexpr double kPanelWidth = 420;

  explicit SellView(const QString& personalText, const QString& commercialText, QWidget* parent = nullptr);

  void setState(State state);

  ToolScaffold* scaffold() const { return scaffold_; }
  QvTextField* personalField() const { return personal_; }
  QvTextField* commercialField() const { return commercial_; }
  ColumnFlow* projectRow() const { return projects_; }
  ColumnFlow* modeRow() const { return modes_; }
  ColumnFlow* priceRow() const { return prices_; }
  ColumnFlow* optionGrid() const { return options_; }

 private:
  QWidget* priceCard(const QString& title, const QString& note, const QString& key, QvTextField* field);
  void syncForm();
  void syncAside();

  State state_;
  ToolScaffold* scaffold_ = nullptr;
  QvTextField* personal_ = nullptr;
  QvTextField* commercial_ = nullptr;
  ColumnFlow* projects_ = nullptr;
  ColumnFlow* modes_ = nullptr;
  ColumnFlow* prices_ = nullptr;
  ColumnFlow* options_ = nullptr;
  QWidget* paidSection_ = nullptr;
  QWidget* freeSection_ = nullptr;  // rebuilt with every state
  QVBoxLayout* freeHolder_ = nullptr;
  QVBoxLayout* aside_ = nullptr;
  QWidget* asideBody_ = nullptr;
};

}  // namespace quorvel
