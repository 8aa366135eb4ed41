#pragma once
// The syncing card a library page shows at the foot of the sidebar instead of the local-status note: a
// blue dot and the state's name, a bar at done ÷ total, and "done / total tệp · size".

#include <QString>
#include <QWidget>

class QvProgressBar;

namespace quorvel {

class SyncCard : public QWidget {
  Q_OBJECT

 public:
  struct Content {
    QString label;  // the sync state's name: the title and the bar's spoken label
    int done = 0;   // files synced so far
    int total = 0;  // files to sync
    QString size;   // amount of data, shown unchanged
  };

  explicit SyncCard(Content content, QWidget* parent = nullptr);

  const Content& content() const { return content_; }
  // done ÷ total; 0 when there is nothing to sync.
  double fraction() const;
  // "5 / 12 tệp · 1.8 MB".
  QString countText() const;
  QvProgressBar* bar() const { return bar_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Content content_;
  QvProgressBar* bar_ = nullptr;
};

}  // namespace quorvel
