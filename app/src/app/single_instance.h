#pragma once
// One running Quorvel per documents folder. The first launch on a folder holds a lock file beside the
// folder and listens on a local socket named after it; a later launch on the same folder hands the files
// it was given to the running one through that socket and exits, so two copies never write the same
// files. Neither the lock nor the socket depends on the environment (TMPDIR): every launch on one folder
// meets them. On Linux the socket is in the abstract namespace and takes connections of this user only.

#include <functional>
#include <memory>

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace quorvel {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role {
    primary,      // this process runs on the folder
    handedOver,   // a running copy took the files: this process exits
    unreachable,  // a running copy holds the folder but did not answer: this process exits
  };

  // How long a later launch waits for the running copy to accept and confirm the files.
  static constexpr int kHandOverWaitMs = 10'000;
  // A hand-over message larger than this is not one of ours: the connection is dropped.
  static constexpr qint64 kMaxMessageBytes = 1 << 20;

  // root: the storage root ("Quorvel" in the documents folder); it need not exist yet.
  explicit SingleInstance(QString root, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the folder, or hands paths to the copy that holds it. Blocks the calling thread while it
  // waits for the running copy (at most kHandOverWaitMs); call it before the window exists.
  Role claim(const QStringList& paths);

  // While primary: called on this thread with the paths each later launch hands over (possibly none).
  void setReceiver(std::function<void(const QStringList&)> receiver) { receiver_ = std::move(receiver); }

  // The socket's name and the lock file's path for a storage root: the same for every spelling of one
  // folder (resolved through links once it exists), different for different folders and users. The
  // name is short whatever the folder's path (a hash of it); the lock file is ".<folder name>.lock" in
  // the folder's parent, the documents folder, so that a launch that only hands over writes nothing
  // into the storage root.
  static QString serverName(const QString& root);
  static QString lockPath(const QString& root);
  // Starts connecting socket to the server of the copy running on root.
  static void connectToServer(QLocalSocket& socket, const QString& root);

 private:
  void accept();
  void readMessage(QLocalSocket* socket);
  bool handOver(const QStringList& paths);

  QString root_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
  std::function<void(const QStringList&)> receiver_;
};

// The receiver of a running Quorvel: each path becomes a file-open request, the road the operating
// system uses to hand files to a running application, and the window is brought to the front.
void openHandedOverFiles(const QStringList& paths);

}  // namespace quorvel
