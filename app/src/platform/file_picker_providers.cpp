#include "app/src/platform/file_picker_providers.h"

#include "app/src/platform/file_dialogs.h"

namespace quorvel {

const Provider<FilePicker> filePickerProvider("filePickerProvider", [](Ref&) -> FilePicker {
  return [](PickKind kind) { return FileDialogs::openFile(PickKinds::group(kind)); };
});

const Provider<QvlOpener> qvlOpenerProvider("qvlOpenerProvider", [](Ref&) -> QvlOpener {
  return [] { return FileDialogs::openFile(projectFileGroup()); };
});

const Provider<SaveLocator> saveLocatorProvider("saveLocatorProvider", [](Ref&) -> SaveLocator {
  return [](const QString& suggestedFileName) {
    return FileDialogs::saveLocation(projectFileGroup(), suggestedFileName, QStringLiteral("Lưu"));
  };
});

}  // namespace quorvel
