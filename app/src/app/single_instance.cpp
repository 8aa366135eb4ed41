#include "app/src/app/single_instance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <exception>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

namespace quorvel {

namespace {

// The folder as one spelling: its canonical path once it (or its parent, the documents folder) exists.
QString canonicalRoot(const QString& root) {
  const QFileInfo info(root);
  if (info.exists()) return info.canonicalFilePath();
  const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
  return parent.isEmpty() ? info.absoluteFilePath() : parent + QLatin1Char('/') + info.fileName();
}

QString nameFor(const QString& root) {
  const QByteArray hash = QCryptographicHash::hash(canonicalRoot(root).toUtf8(), QCryptographicHash::Sha256);
  return QStringLiteral("quorvel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(24)));
}

constexpr char kAccepted = 'A';

// The socket lives in the abstract namespace where there is one (Linux): it belongs to no folder, so
// every launch meets it whatever its TMPDIR. Elsewhere a name without a folder lands in the temporary
// folder, as before.
#ifdef Q_OS_LINUX
constexpr bool kAbstractSocket = true;
#else
constexpr bool kAbstractSocket = false;
#endif

// An abstract socket has no file permissions: a connection from another user is dropped unheard.
bool fromThisUser(const QLocalSocket& socket) {
  if (!kAbstractSocket) return true;
#ifdef SO_PEERCRED
  struct ucred peer {};
  socklen_t size = sizeof peer;
  if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return peer.uid == ::getuid();
#else
  return false;
#endif
}

}  // namespace

SingleInstance::SingleInstance(QString root, QObject* parent) : QObject(parent), root_(std::move(root)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& root) { return nameFor(root); }

QString SingleInstance::lockPath(const QString& root) {
  const QFileInfo folder(canonicalRoot(root));
  return folder.absolutePath() + QStringLiteral("/.") + folder.fileName() + QStringLiteral(".lock");
}

void SingleInstance::connectToServer(QLocalSocket& socket, const QString& root) {
  if (kAbstractSocket) socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(serverName(root));
}

SingleInstance::Role SingleInstance::claim(const QStringList& paths) {
  // The lock sits beside the folder, in the documents folder, which may not exist yet on a new account.
  QDir().mkpath(QFileInfo(lockPath(root_)).absolutePath());
  lock_ = std::make_unique<QLockFile>(lockPath(root_));
  // A lock is never stale by age: a copy may run for weeks. One left by a process that died is taken over.
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError) {
    return handOver(paths) ? Role::handedOver : Role::unreachable;
  }
  // Primary (or without a usable documents folder, where no other copy can be told apart: run anyway).
  const QString name = serverName(root_);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(kAbstractSocket ? QLocalServer::AbstractNamespaceOption : QLocalServer::UserAccessOption);
  // The lock is held, so a socket left at the name belongs to a copy that died.
  QLocalServer::removeServer(name);
  if (!server_->listen(name)) {
    qWarning("Quorvel could not listen for later launches: %s", qPrintable(server_->errorString()));
  }
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
  return Role::primary;
}

bool SingleInstance::handOver(const QStringList& paths) {
  // One line of compact JSON: a list of the paths, their newlines escaped.
  const QByteArray message = QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact) + '\n';
  const QDeadlineTimer deadline(kHandOverWaitMs);
  // The running copy may be between taking the lock and listening: try again until the deadline.
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    connectToServer(socket, root_);
    if (!socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
      QThread::msleep(50);
      continue;
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())))) continue;
    if (!socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) continue;
    return socket.read(1) == QByteArray(1, kAccepted);
  }
  return false;
}

void SingleInstance::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    if (!fromThisUser(*socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
    // Bytes that arrived before the connection above raise no signal of their own.
    readMessage(socket);
  }
}

void SingleInstance::readMessage(QLocalSocket* socket) {
  if (!socket->canReadLine()) {
    if (socket->bytesAvailable() > kMaxMessageBytes) socket->abort();
    return;  // the rest of the message has not arrived yet
  }
  const QJsonDocument message = QJsonDocument::fromJson(socket->readLine(kMaxMessageBytes));
  socket->disconnect(this);
  socket->write(QByteArray(1, kAccepted));
  socket->flush();
  socket->disconnectFromServer();
  QStringList paths;
  for (const QJsonValue& path : message.array()) {
    if (path.isString()) paths << path.toString();
  }
  try {
    if (receiver_) receiver_(paths);
  } catch (const std::exception& error) {
    qWarning("Quorvel could not open the files handed over: %s", error.what());
  } catch (...) {
    qWarning("Quorvel could not open the files handed over");
  }
}

void openHandedOverFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    if (!path.isEmpty()) QCoreApplication::postEvent(qApp, new QFileOpenEvent(path));
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    window->raise();
    window->activateWindow();
  }
}

}  // namespace quorvel
