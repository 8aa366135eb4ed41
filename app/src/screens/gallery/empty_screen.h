#pragma once
// "/empty": the gallery's empty view in the library frame, whatever the project list holds.

#include "app/src/screens/library/library_page.h"

namespace quorvel {

class EmptyBody;
class KnightSample;

class EmptyScreen : public LibraryPage {
  Q_OBJECT

 public:
  explicit EmptyScreen(ProviderContainer& container, QWidget* parent = nullptr);

  EmptyBody* body() const { return body_; }

 private:
  void sync();

  EmptyBody* body_ = nullptr;
  KnightSample* knight_ = nullptr;
};

}  // namespace quorvel
