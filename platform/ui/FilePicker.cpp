/*
 * A drive, folder and file chooser whose one drive is the root. setPath checks a folder and opens
 * it, then refills the folder list with its ancestors, indented two spaces per level, followed by
 * its visible subfolders, and the file list with the regular files that match the pattern. A
 * double-click on a folder and a choice of drive both go through setPath, which reports failures
 * to the m_failure hook and emits pathChanged only for a different folder. m_path stays empty
 * until a folder opens, and after that it names the folder that opened last.
 */
#include "platform/ui/FilePicker.h"

#include "platform/ui/ListaDesplegable.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>

namespace ui {

namespace {

// Each folder item carries its full path in this role, because its text is indented and shows only
// the last part of the path.
constexpr int kPathRole = Qt::UserRole;
const QString kRoot = QStringLiteral("/");

QString normalised(const QString &folder)
{
    // A relative folder is taken from the working directory, and cleanPath drops dot parts and
    // trailing slashes, so "/tmp/./x/" becomes "/tmp/x".
    QString p = QDir::cleanPath(QDir(folder).absolutePath());
    return p.isEmpty() ? kRoot : p;
}

// "/a/b" -> "/", "/a", "/a/b".
QStringList ancestors(const QString &path)
{
    QStringList list{kRoot};
    QString acc;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        acc += u'/' + part;
        list << acc;
    }
    return list;
}

QStringList subfolders(const QString &path)
{
    QDir dir(path);
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QString join(const QString &folder, const QString &name)
{
    // Avoids a double slash under the root: "/" and "etc" give "/etc".
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

FilePicker::FilePicker(QWidget *parent)
    : QWidget(parent), m_drives(new ListaDesplegable(this)), m_folders(new QListWidget(this)),
      m_files(new QListWidget(this)), m_captions{new QLabel(this), new QLabel(this), new QLabel(this)}
{
    m_drives->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), kRoot);
    m_drives->setCurrentIndex(0); // the drive shows, before its handler is connected
    // Files are listed but not chosen: currentFile always gives the first one listed.
    m_files->setEnabled(false);
    m_folders->setIconSize(QSize(16, 16));
    for (QLabel *l : m_captions)
        l->hide();
    m_captions[0]->setBuddy(m_drives);
    m_captions[1]->setBuddy(m_folders);

    // Left column: drive above files; right column: the folders, as the import dialogs place them.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_captions[0], 0, 0);
    grid->addWidget(m_drives, 1, 0);
    grid->addWidget(m_captions[2], 2, 0);
    grid->addWidget(m_files, 3, 0);
    grid->addWidget(m_captions[1], 0, 1);
    grid->addWidget(m_folders, 1, 1, 3, 1);
    grid->setRowStretch(3, 1);
    // The columns share the width as the import dialogs place them, whatever the names listed.
    for (QWidget *w : {static_cast<QWidget *>(m_drives), static_cast<QWidget *>(m_files), static_cast<QWidget *>(m_folders)})
        w->setSizePolicy(QSizePolicy::Ignored, w->sizePolicy().verticalPolicy());
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 5);

    connect(m_folders, &QListWidget::itemDoubleClicked, this, &FilePicker::openItem);
    connect(m_drives, &QComboBox::currentIndexChanged, this, &FilePicker::driveChosen);
}

void FilePicker::setCaptions(const QString &drive, const QString &folder, const QString &files)
{
    const QString texts[3] = {drive, folder, files};
    for (int i = 0; i < 3; ++i) {
        m_captions[i]->setText(texts[i]);
        m_captions[i]->setVisible(!texts[i].isEmpty());
    }
}

bool FilePicker::setPath(const QString &folder)
{
    const QString target = normalised(folder);
    const QFileInfo info(target);
    int error = 0;
    if (!info.exists() || !info.isDir())
        error = PathNotFound;
    else if (!info.isReadable() || !info.isExecutable())
        error = AccessError;
    if (error) {
        // The hook gets the normalised path, the number and its message; with no hook, the false
        // result is the only sign of the failure.
        if (m_failure)
            m_failure(target, error, error == PathNotFound ? QStringLiteral("Path not found")
                                                           : QStringLiteral("Path/File access error"));
        // Back to the folder opened last: its entries may have changed meanwhile.
        if (!m_path.isEmpty()) {
            fillFolders();
            fillFiles();
        }
        return false;
    }
    // Taken before m_path changes, so opening the same folder again refills the lists without
    // emitting pathChanged.
    const bool changed = target != m_path;
    m_path = target;
    fillFolders();
    fillFiles();
    if (changed)
        emit pathChanged(m_path);
    return true;
}

void FilePicker::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    fillFiles();
}

QStringList FilePicker::fileNames() const
{
    QStringList names;
    for (int i = 0; i < m_files->count(); ++i)
        names << m_files->item(i)->text();
    return names;
}

QString FilePicker::currentFile() const
{
    // This is the first listed file, which fillFiles makes current; the result is empty when no
    // file matches.
    return m_files->count() > 0 ? m_files->item(0)->text() : QString();
}

QString FilePicker::currentFilePath() const
{
    const QString name = currentFile();
    return name.isEmpty() ? QString() : join(m_path, name);
}

void FilePicker::refresh()
{
    if (m_path.isEmpty())
        return;
    // A folder removed since it opened goes back through setPath, so the failure reaches the hook
    // while m_path keeps the vanished folder.
    if (!QFileInfo(m_path).isDir()) {
        setPath(m_path); // gone meanwhile: the hook says so
        return;
    }
    fillFolders();
    fillFiles();
}

void FilePicker::fillFolders()
{
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    m_folders->clear();
    const QStringList chain = ancestors(m_path);
    int level = 0;
    QListWidgetItem *current = nullptr;
    for (const QString &p : chain) {
        // Each ancestor shows its last part and the root shows its slash, so "/a/b" gives "/", "
        // a", "    b".
        const QString name = p == kRoot ? kRoot : p.section(u'/', -1);
        auto *item = new QListWidgetItem(open, QString(level * 2, u' ') + name, m_folders);
        item->setData(kPathRole, p);
        // The last ancestor is the open folder itself, and it ends up as the current item.
        current = item;
        ++level;
    }
    for (const QString &sub : subfolders(m_path)) {
        if (sub.startsWith(u'.'))
            continue; // hidden folders, as a file dialog hides them
        // Subfolders sit one level below the open folder, so under "/a" they are indented four
        // spaces.
        auto *item = new QListWidgetItem(closed, QString(level * 2, u' ') + sub, m_folders);
        item->setData(kPathRole, join(m_path, sub));
    }
    m_folders->setCurrentItem(current);
}

void FilePicker::fillFiles()
{
    m_files->clear();
    if (m_path.isEmpty())
        return;
    QList<QRegularExpression> patterns;
    // The pattern is split on ';' into wildcards matched without regard to case: "*.txt;*.csv"
    // lists both kinds, and an empty pattern lists no files.
    for (const QString &p : m_pattern.split(u';', Qt::SkipEmptyParts)) {
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p.trimmed()),
                                       QRegularExpression::CaseInsensitiveOption);
    }
    const QDir folder(m_path);
    const QStringList names = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        // Only what can be read as a file: QDir lists a link to a device or a FIFO too.
        if (!QFileInfo(folder.filePath(name)).isFile())
            continue;
        for (const QRegularExpression &re : patterns) {
            // The first match is enough, so a name that matches two patterns is added only once.
            if (re.match(name).hasMatch()) {
                m_files->addItem(name);
                break;
            }
        }
    }
    if (m_files->count() > 0)
        m_files->setCurrentRow(0);
}

void FilePicker::openItem(QListWidgetItem *item)
{
    if (item)
        setPath(item->data(kPathRole).toString());
}

void FilePicker::driveChosen(int index)
{
    if (index < 0)
        return;
    // On failure the combo is set back with its signals blocked, so driveChosen does not run
    // again.
    if (!setPath(m_drives->itemText(index))) {
        // Back to the drive of the folder open (the one drive there is).
        const QSignalBlocker block(m_drives);
        m_drives->setCurrentIndex(0);
    }
}

} // namespace ui
