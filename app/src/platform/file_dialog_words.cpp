#include "app/src/platform/file_dialog_words.h"

#include <QAction>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "app/src/util/file_size_label.h"

namespace quorvel {

const char* const FileDialogWords::kLookIn = "Tìm trong:";
const char* const FileDialogWords::kFileName = "Tên tệp:";
const char* const FileDialogWords::kFileType = "Loại tệp:";
const char* const FileDialogWords::kOpen = "Mở";
const char* const FileDialogWords::kCancel = "Huỷ";
const char* const FileDialogWords::kOpenTitle = "Mở tệp";
const char* const FileDialogWords::kSaveTitle = "Lưu tệp";

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// The file list's columns, in the file system model's order.
enum Column { kNameColumn, kSizeColumn, kTypeColumn, kDateColumn };
const char* const kColumns[] = {"Tên", "Kích thước", "Loại", "Ngày sửa"};
const char* const kDateFormat = "dd/MM/yyyy HH:mm";
const QString kDateSample = QStringLiteral("00/00/0000 00:00");
constexpr int kCellPadding = 8;

// The file list in the application's words: Vietnamese column names, the sizes as the application writes
// them, "Thư mục" or "Tệp" and the extension as the type, and numeric day-first dates. Names, icons and
// everything else pass through unchanged.
class VietnameseColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < int(std::size(kColumns))) {
      return u(kColumns[section]);
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == kNameColumn) {
      return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    const bool folder = files->isDir(source);
    switch (index.column()) {
      case kSizeColumn:
        return folder ? QString() : fileSizeLabel(files->size(source));
      case kTypeColumn: {
        if (folder) return u("Thư mục");
        const QString suffix = files->fileInfo(source).suffix().toUpper();
        return suffix.isEmpty() ? u("Tệp") : u("Tệp ") + suffix;
      }
      case kDateColumn:
        return files->lastModified(source).toString(QLatin1String(kDateFormat));
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }
};

// The dialog's own children, by the object names Qt gives them.
struct NamedText {
  const char* objectName;
  const char* text;
};

const NamedText kButtonTips[] = {
    {"backButton", "Quay lại"},
    {"forwardButton", "Tiến tới"},
    {"toParentButton", "Lên thư mục cha"},
    {"newFolderButton", "Tạo thư mục mới"},
    {"listModeButton", "Xem dạng danh sách"},
    {"detailModeButton", "Xem dạng chi tiết"},
};

const NamedText kMenuItems[] = {
    {"qt_rename_action", "Đổi tên"},
    {"qt_delete_action", "Xoá"},
    {"qt_show_hidden_action", "Hiện tệp ẩn"},
    {"qt_new_folder_action", "Thư mục mới"},
};

}  // namespace

void FileDialogWords::apply(QFileDialog& dialog, const QString& acceptText) {
  dialog.setWindowTitle(u(dialog.acceptMode() == QFileDialog::AcceptOpen ? kOpenTitle : kSaveTitle));
  dialog.setLabelText(QFileDialog::LookIn, u(kLookIn));
  dialog.setLabelText(QFileDialog::FileName, u(kFileName));
  dialog.setLabelText(QFileDialog::FileType, u(kFileType));
  dialog.setLabelText(QFileDialog::Accept, acceptText);
  dialog.setLabelText(QFileDialog::Reject, u(kCancel));

  // A native dialog has none of the widgets below; these only reach Qt's own.
  dialog.setProxyModel(new VietnameseColumns(&dialog));
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    // The list header's menu offers to show each column but the first, under its name.
    const QList<QAction*> columnToggles = header->actions();
    for (qsizetype i = 0; i < columnToggles.size() && i + 1 < qsizetype(std::size(kColumns)); ++i) {
      columnToggles[i]->setText(u("Hiện cột ") + u(kColumns[i + 1]));
    }
    // Qt sized the columns for its English names and dates; the files arrive later, so the dates are
    // measured on a sample.
    for (int column = kSizeColumn; column < header->count(); ++column) {
      int wanted = header->sectionSizeHint(column);
      if (column == kDateColumn) {
        wanted = std::max(wanted, list->fontMetrics().horizontalAdvance(kDateSample) + 2 * kCellPadding);
      }
      header->resizeSection(column, std::max(header->sectionSize(column), wanted));
    }
  }
  for (const NamedText& tip : kButtonTips) {
    if (auto* button = dialog.findChild<QToolButton*>(QLatin1String(tip.objectName))) {
      button->setToolTip(u(tip.text));
      button->setAccessibleName(u(tip.text));
    }
  }
  for (const NamedText& item : kMenuItems) {
    if (auto* action = dialog.findChild<QAction*>(QLatin1String(item.objectName))) action->setText(u(item.text));
  }
}

}  // namespace quorvel
