#pragma once
// A store names its files by ids ("php5fs….qvl", "v1797….json"), while the user knows a project by its
// name and a version by its label and time. A store hands its file-system failures on under the name
// the user knows, so that every text made of them (fileFailureText) names that; the path stays in
// what() for the logs.

#include <exception>
#include <utility>

#include <QString>

#include "app/src/async/future.h"

namespace quorvel {

// A FileSystemError not yet shown under a name, shown as name ("dự án “Mèo”"); any other error, one
// already named (the first name given is the one closest to the file) or a linked folder refused on
// the way (the folder is what the user must find) as it is.
std::exception_ptr showingFileAs(const std::exception_ptr& error, const QString& name);

// The future's outcome, its failure passed through showingFileAs.
template <class T>
Future<T> showingFileAs(const Future<T>& future, QString name) {
  Promise<T> named;
  future.whenDone([named, name = std::move(name)](const Future<T>& done) mutable {
    if (done.hasError()) return named.reject(showingFileAs(done.error(), name));
    named.settleFrom(done);
  });
  return named.future();
}

}  // namespace quorvel
