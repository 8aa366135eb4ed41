#pragma once
// A project store for the screens that create projects: records each request and its document, then
// answers "p42" (at once, or when the test finishes the held ones) or fails with the test's message.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/src/async/future.h"
#include "app/src/data/projects/project_repository.h"

namespace quorvel::test {

class RecordingProjects : public ProjectRepository {
 public:
  Future<std::vector<ProjectSummary>> list() override { return readyFuture(std::vector<ProjectSummary>{}); }
  Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) override {
    specs.push_back(spec);
    documents.push_back(document);
    if (!failure.empty()) return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error(failure)));
    ProjectSummary::Fields fields;
    fields.id = QStringLiteral("p42");
    fields.name = spec.name;
    Promise<ProjectSummary> promise;
    held_.emplace_back(promise, fields);
    if (!hold) finishHeld();
    return promise.future();
  }
  Future<OpenedProject> open(const QString&, Progress) override { return unused<OpenedProject>(); }
  Future<ProjectSummary> save(const QString&, std::shared_ptr<PixelDocument>) override { return unused<ProjectSummary>(); }

  // Settles every held creation.
  void finishHeld() {
    for (auto& [promise, fields] : held_) promise.resolve(ProjectSummary(fields));
    held_.clear();
  }
  // Creations held and not finished yet.
  int waiting() const { return int(held_.size()); }

  std::vector<NewProjectSpec> specs;
  std::vector<std::shared_ptr<PixelDocument>> documents;
  std::string failure;
  bool hold = false;

 private:
  template <class T>
  static Future<T> unused() {
    return failedFuture<T>(std::make_exception_ptr(std::logic_error("not used by the screens that create projects")));
  }
  std::vector<std::pair<Promise<ProjectSummary>, ProjectSummary::Fields>> held_;
};

}  // namespace quorvel::test
