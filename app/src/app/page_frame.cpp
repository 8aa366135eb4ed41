#include "app/page_frame.h"

#include <QWidget>

namespace quorvel {

QWidget* wrapInPageFrame(ProviderContainer& container, QWidget* pages) {
  (void)container;  // the shell and the bridge read their platform services from it
  return pages;
}

}  // namespace quorvel
