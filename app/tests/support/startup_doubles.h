#pragma once
// Doubles for the start-up screens: a router that records where screens go, and stores whose loads the
// test holds back, fails or lets through.

#include <QStringList>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/src/async/future.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/settings/settings_repository.h"
#include "app/src/routing/router.h"

namespace quorvel::test {

class RecordingRouter : public Router {
 public:
  void go(const QString& location) override {
    gone << location;
    Router::go(location);
  }
  QStringList gone;
};

// Lists no projects. Each list call fails with the next queued message, if any; while held, calls wait
// for release.
class ScriptedProjects : public ProjectRepository {
 public:
  Future<std::vector<ProjectSummary>> list() override {
    ++listCalls;
    if (!failures.empty()) {
      const std::string message = failures.front();
      failures.pop_front();
      return failedFuture<std::vector<ProjectSummary>>(std::make_exception_ptr(std::runtime_error(message)));
    }
    if (hold) {
      waiting.emplace_back();
      return waiting.back().future();
    }
    return readyFuture(std::vector<ProjectSummary>{});
  }
  void release() {
    hold = false;
    for (auto& promise : waiting) promise.resolve(std::vector<ProjectSummary>{});
    waiting.clear();
  }

  Future<ProjectSummary> create(const NewProjectSpec&, std::shared_ptr<PixelDocument>) override { return unused<ProjectSummary>(); }
  Future<OpenedProject> open(const QString&, Progress) override { return unused<OpenedProject>(); }
  Future<ProjectSummary> save(const QString&, std::shared_ptr<PixelDocument>) override { return unused<ProjectSummary>(); }

  std::deque<std::string> failures;
  bool hold = false;
  int listCalls = 0;

 private:
  template <class T>
  static Future<T> unused() {
    return failedFuture<T>(std::make_exception_ptr(std::logic_error("not used by the start-up screens")));
  }
  std::vector<Promise<std::vector<ProjectSummary>>> waiting;
};

// Loads the given settings, at once or when released; saves are recorded, or fail when told to.
class ScriptedSettings : public SettingsRepository {
 public:
  Future<AppSettings> load() override {
    ++loads;
    if (!hold) return readyFuture(stored);
    waiting.emplace_back();
    return waiting.back().future();
  }
  Future<void> save(AppSettings settings) override {
    if (failSaves) return failedFuture<void>(std::make_exception_ptr(std::runtime_error("disk full")));
    stored = settings;
    ++saves;
    return readyFuture();
  }
  void release() {
    hold = false;
    for (auto& promise : waiting) promise.resolve(stored);
    waiting.clear();
  }

  AppSettings stored;
  bool hold = false;
  bool failSaves = false;
  int loads = 0;
  int saves = 0;

 private:
  std::vector<Promise<AppSettings>> waiting;
};

}  // namespace quorvel::test
