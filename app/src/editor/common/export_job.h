#pragma once
// The one way an export runs, for the screens and for the editor's own quick saves: an optional busy
// flag, the files built on a worker from copies taken on the UI thread, saved one after another through
// the export sink, then the owner's own success step, or its notice "Xuất thất bại: …"; the busy flag is
// cleared either way. The UI thread never encodes nor writes. It lives here, below the layouts, so the
// editor's fold cover shares it with the screens.
//
//   ExportJob<> job{
//       .busy = &exportBusy_,                                 // optional, with refresh
//       .refresh = [this] { sync(); },
//       .notice = [this](const QString& text) { toast(text); },
//       .prepare = [this] {                                   // UI thread: the worker's own copies
//         auto copy = editor().document().snapshot();
//         return [copy] { return ExportBuild<>{{{u"x.png"_s, Png::encode(*copy->flatten())}}}; };
//       },
//       .done = [this](const ExportSaved<>& saved) { toast(u"Đã xuất → "_s + saved.paths.front()); },
//   };
//   runExport(this, container_, std::move(job));

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/future.h"
#include "app/src/editor/common/export_failure_text.h"
#include "core/src/io/bytes.h"

namespace quorvel {

class ExportSink;
class ProviderContainer;

// The wording of every failed export: "Xuất thất bại: " followed by the reason.
inline const QString kExportFailurePrefix = QStringLiteral("Xuất thất bại: ");

// One file of an export as the sink takes it. Made on the worker, so the engine's bytes are copied there.
struct ExportedFile {
  ExportedFile(QString fileName, QByteArray content) : name(std::move(fileName)), bytes(std::move(content)) {}
  ExportedFile(QString fileName, const Bytes& content);
  ExportedFile(QString fileName, const std::string& text);

  QString name;
  QByteArray bytes;
};

// What the worker builds: the files, saved in this order (each once the one before it is saved), and
// what else the finished export shows (entry names, a size, a count).
template <class Extra = std::monostate>
struct ExportBuild {
  std::vector<ExportedFile> files;
  Extra extra{};
};

// A finished export: the path the sink answered for each file, in order, and the build's extra.
template <class Extra = std::monostate>
struct ExportSaved {
  QStringList paths;
  Extra extra{};
};

template <class Extra = std::monostate>
struct ExportJob {
  using Work = std::function<ExportBuild<Extra>()>;

  // Optional: set while the export runs, so a start while it is set is ignored; refresh shows the flag
  // (called when it is set and after a failure cleared it; after a success done shows what it needs).
  bool* busy = nullptr;
  std::function<void()> refresh = {};
  // Where a failure shows, as failurePrefix + the reason (exportFailureText).
  std::function<void(const QString&)> notice = {};
  // Runs at once on the UI thread: takes the copies the worker needs and returns the work that builds
  // the files from them (it must own what it reads). A throw fails the export like any other failure.
  std::function<Work()> prepare = {};
  // Runs on the UI thread once every file is saved, with the busy flag already cleared.
  std::function<void(const ExportSaved<Extra>&)> done = {};
  QString failurePrefix = kExportFailurePrefix;
};

namespace detail {
std::shared_ptr<ExportSink> exportSinkOf(ProviderContainer& container);
// Saves files one after another through sink; the first failure fails the result and saves nothing after it.
Future<QStringList> saveInOrder(std::shared_ptr<ExportSink> sink, std::vector<ExportedFile> files);
}  // namespace detail

// Runs job for owner. The saves go on if owner goes away meanwhile; done, notice and refresh run only
// while it exists, each at owner's boundary (an exception from done or refresh becomes the notice too).
template <class Extra>
void runExport(QObject* owner, ProviderContainer& container, ExportJob<Extra> job) {
  if (job.busy) {
    if (*job.busy) return;
    *job.busy = true;
    if (job.refresh) job.refresh();
  }
  Future<ExportSaved<Extra>> saved = futureFrom([&] {
    std::shared_ptr<ExportSink> sink = detail::exportSinkOf(container);
    Future<ExportBuild<Extra>> built = runInBackground<ExportBuild<Extra>>(job.prepare());
    return built.then([sink](const ExportBuild<Extra>& build) {
      return detail::saveInOrder(sink, build.files).then([extra = build.extra](const QStringList& paths) {
        return ExportSaved<Extra>{paths, extra};
      });
    });
  });
  auto shared = std::make_shared<const ExportJob<Extra>>(std::move(job));
  const auto failed = [shared](QObject& widget, const QString& text) {
    if (shared->busy) *shared->busy = false;
    shared->notice(shared->failurePrefix + text);
    if (shared->refresh) {
      runGuarded(
          &widget, [shared](QObject&, const QString& again) { shared->notice(again); }, shared->refresh);
    }
  };
  // guarded runs the continuation only while owner exists.
  saved.whenDone(guarded(owner, failed, [shared, owner, failed](const Future<ExportSaved<Extra>>& finished) {
    if (finished.hasError()) return failed(*owner, exportFailureText(finished.error()));
    const ExportSaved<Extra>& result = finished.result();
    if (shared->busy) *shared->busy = false;
    shared->done(result);
  }));
}

}  // namespace quorvel
