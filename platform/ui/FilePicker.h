#pragma once
// The drive, folder and file lists of the import dialogs, as one widget: the drive list
// holds the root ("/", there are no drives here), the folder list shows the open folder's
// ancestors and its subfolders (a double click opens one), and the file list shows the
// regular files of the open folder (or links to one) that match the pattern (ignoring
// case): a FIFO or a link to a device is no file to import. The file list only shows: it
// starts disabled.
//
// A folder that cannot be opened (gone, or not readable) is handed to the caller's hook,
// which shows its own message; the lists then stay at, or return to, the folder opened last.
// The dialog gives each list its own name and places the captions it wants.

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace ui {

class FilePicker : public QWidget {
    Q_OBJECT
public:
    explicit FilePicker(QWidget *parent = nullptr);

    QComboBox *driveList() const { return m_drives; }
    QListWidget *folderList() const { return m_folders; }
    QListWidget *fileList() const { return m_files; }

    // The captions over the three lists; an empty one shows none.
    void setCaptions(const QString &drive, const QString &folder, const QString &files);

    // The folder opened last ("/" for the root, otherwise without a final "/"); "" before the first.
    QString path() const { return m_path; }
    // Opens the folder: the lists follow and pathChanged is emitted when it differs from the
    // one open. A folder that cannot be opened goes to the hook; the lists stay where they were.
    bool setPath(const QString &folder);

    // Patterns with "*" and "?", several separated by ";", compared ignoring case.
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);

    // The files of the open folder that match, sorted; the first is the list's current one.
    QStringList fileNames() const;
    QString currentFile() const;
    // The current file's path: the open folder and its name joined by one "/"; "" without one.
    QString currentFilePath() const;
    // Reads the open folder again (files written or removed since).
    void refresh();

    // Error numbers handed to the hook: 76 the folder is not there, 75 it cannot be read.
    enum FolderError : int { AccessError = 75, PathNotFound = 76 };
    using FolderFailure = std::function<void(const QString &folder, int number, const QString &description)>;
    void setFolderFailure(FolderFailure hook) { m_failure = std::move(hook); }

signals:
    // The open folder changed (the original's Change of the folder list).
    void pathChanged(const QString &path);

private:
    void fillFolders();
    void fillFiles();
    void openItem(QListWidgetItem *item);
    void driveChosen(int index);

    QComboBox *m_drives;
    QListWidget *m_folders;
    QListWidget *m_files;
    QLabel *m_captions[3];
    QString m_path;
    QString m_pattern = QStringLiteral("*");
    FolderFailure m_failure;
};

} // namespace ui
