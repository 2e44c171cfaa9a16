/*
 * Keeps the run's help file and an optional test handler in function-local statics. showHelp
 * passes a context number to the handler when one is set; otherwise it looks in the help file's
 * resolved folder for "<context>.htm", then ".html", and opens the first one found in the desktop
 * viewer. Context kHelpContents looks for "index" instead. A missing help file or folder, or a
 * missing page, ends in a warning box.
 */
#include "platform/ui/Help.h"

#include "platform/files/Files.h"
#include "platform/ui/Message.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ui {

namespace {

QString &file()
{
    static QString f;
    return f;
}

HelpHandler &handler()
{
    static HelpHandler h;
    return h;
}

void openPage(const QString &name, const QString &missing)
{
    const QString title = QStringLiteral("Ayuda");
    const QString folder = files::resolvePath(QFileInfo(file()).path());
    // An unset help file gives the same message as a folder that does not exist.
    if (file().isEmpty() || !QFileInfo(folder).isDir()) {
        MsgBox(QStringLiteral("No se encuentra el archivo de ayuda: ") + file(), vbOKOnly | vbExclamation, title);
        return;
    }
    // The first name that is a regular file wins, so ".htm" is preferred when both exist.
    for (const char *ext : {".htm", ".html"}) {
        const QString page = files::resolvePath(folder + QLatin1Char('/') + name + QLatin1String(ext));
        if (QFileInfo(page).isFile()) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(page));
            return;
        }
    }
    MsgBox(missing + folder, vbOKOnly | vbExclamation, title);
}

void openTopic(int context)
{
    if (context == kHelpContents)
        openPage(QStringLiteral("index"), QStringLiteral("No se encuentra el contenido de la ayuda en "));
    else
        openPage(QString::number(context), QStringLiteral("No se encuentra el tema %1 de la ayuda en ").arg(context));
}

} // namespace

void setHelpFile(const QString &path)
{
    file() = path;
}

QString helpFile()
{
    return file();
}

void showHelp(int context)
{
    if (handler())
        handler()(context);
    else
        openTopic(context);
}

void showHelpContents()
{
    showHelp(kHelpContents);
}

void setHelpHandler(HelpHandler h)
{
    handler() = std::move(h);
}

} // namespace ui
