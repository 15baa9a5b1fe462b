// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDialog.h"

#include <QEvent>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <algorithm>

namespace {
// Icons and types from the file's name, as its contents might never come.
class CNameIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        // A regular file gets the one generic file icon; folders and the rest go to Qt's own
        // lookup.
        return info.isFile() ? QFileIconProvider::icon(File) : QFileIconProvider::icon(info);
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) {
            return QFileIconProvider::type(info);
        }
        // MatchExtension goes by the name alone, where the default mode may read the file.
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
};

// Widens a dialog of Qt's own to kMinWidth and has its detailed listing's columns
// (type, size, date) as wide as their contents, when it is shown.
class CWholeColumns : public QObject {
public:
    explicit CWholeColumns(QFileDialog& dialog) : QObject(&dialog), m_dialog(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::Show) {
            if (auto* details = m_dialog.findChild<QTreeView*>("treeView"); details != nullptr) {
                m_dialog.resize(std::max(m_dialog.width(), kMinWidth), m_dialog.height());
                for (int column = 1; column < details->header()->count(); ++column) {
                    details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
                }
            }
        }
        return false;
    }

private:
    static constexpr int kMinWidth = 800;
    QFileDialog& m_dialog;
};

// Clears the patterns Qt set for the filter chosen.
void ClearPatterns(QFileDialog& dialog) {
    if (auto* model = dialog.findChild<QFileSystemModel*>()) {
        // With an empty list every name passes; the pattern *.* would leave out a name without a
        // dot, such as README.
        model->setNameFilters({});
    }
}

// While the dialog's first name filter is selected, lists folders and the files whose names
// m_first accepts; under another filter every row passes.
class CFirstFilterProxy : public QSortFilterProxyModel {
public:
    CFirstFilterProxy(QFileDialog& dialog, std::function<bool(const QString&)> first)
        : QSortFilterProxyModel(&dialog), m_dialog(dialog), m_first(std::move(first)) {}

    // The proxy is not told when the selected filter changes, so its rows must be judged again on
    // request.
    void Refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* model = static_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = model->index(row, 0, parent);
        return m_dialog.selectedNameFilter() != m_dialog.nameFilters().value(0) ||
               model->isDir(index) || m_first(model->fileName(index));
    }

private:
    // Outlives the proxy, which is its child.
    QFileDialog& m_dialog;
    std::function<bool(const QString&)> m_first;
};
}  // namespace

CFileDialog::CFileDialog(bool openFileDialog, QWidget* parent)
    : QFileDialog(parent, openFileDialog ? "Open" : "Save As", QString(), "All Files (*.*)") {
    setAcceptMode(openFileDialog ? AcceptOpen : AcceptSave);
    if (openFileDialog) {
        setFileMode(ExistingFile);
    } else {
        selectFile("Untitled");
    }
    ShowFilesByName(*this);
    ClearPatterns(*this);
    // Choosing the filter again applies its pattern again.
    connect(this, &QFileDialog::filterSelected, this, [this] { ClearPatterns(*this); });
}

void ShowFilesByName(QFileDialog& dialog) {
    static CNameIconProvider provider;
    dialog.setIconProvider(&provider);
    // Qt makes its own dialog's widgets late, if at all: they are looked for on showing.
    dialog.installEventFilter(new CWholeColumns(dialog));
}

void ListFiles(QFileDialog& dialog, std::function<bool(const QString& name)> first) {
    // A desktop's own dialog takes no proxy model: it would list by the filter's words.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* proxy = new CFirstFilterProxy(dialog, std::move(first));
    dialog.setProxyModel(proxy);
    ClearPatterns(dialog);
    // The patterns go first, as Qt sets them again on a choice; then the rows are judged by the
    // new filter. With proxy as the context, the connection ends when the proxy does.
    QObject::connect(&dialog, &QFileDialog::filterSelected, proxy, [&dialog, proxy] {
        ClearPatterns(dialog);
        proxy->Refilter();
    });
}
