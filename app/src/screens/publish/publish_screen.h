#pragma once
// The publish page: shares one of the user's own palettes with the template library through the
// community back-end. It loads the user's palettes (the first names the field), keeps the form's choices
// (at most four tags, the confirmation), sends the request with its progress shown in the hint, and
// shows the sent palette's confirmation, from which "again" picks the next palette, wrapping to the
// first. A failed send, and any failure of a handler, is shown in the hint. Escape, the close button,
// "Huỷ" and "Về thư viện" go back to the library.

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/src/data/community/library_records.h"

namespace quorvel {

class CommunityRepository;
class ProviderContainer;
class PublishView;
class Router;

class PublishScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kSendFailurePrefix = QStringLiteral("Không gửi được: ");

  explicit PublishScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~PublishScreen() override;

  PublishView* view() const { return view_; }
  const QStringList& tags() const { return tags_; }
  std::optional<int> progress() const { return progress_; }
  bool canSubmit() const;
  PublishRequest request() const;

  void close();
  void pick(int index);
  void toggleTag(const QString& tag);
  void toggleOwns();
  void setLicense(PublishLicense license);
  void setVisibility(PublishVisibility visibility);
  void submit();
  void again();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void sync();
  void fail(const QString& text);
  const MyPalette* palette() const;

  std::shared_ptr<Router> router_;
  std::shared_ptr<CommunityRepository> repository_;
  PublishView* view_ = nullptr;

  std::vector<MyPalette> mine_;
  int picked_ = 0;
  QString name_;
  QStringList tags_ = {QStringLiteral("tự nhiên"), QStringLiteral("fantasy")};
  PublishLicense license_ = PublishLicense::cc0;
  PublishVisibility visibility_ = PublishVisibility::publicly;
  bool owns_ = false;
  std::optional<int> progress_;
  std::optional<PublishedPalette> published_;
  std::optional<QString> error_;
};

}  // namespace quorvel
