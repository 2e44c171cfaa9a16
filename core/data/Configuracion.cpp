/*
 * Reads the run's paths and user from section Options of ZAVIN.INI into the shared globals, makes
 * the system folder current, and opens the shared database into gdbDatos. LeeConfiguracion must
 * succeed first, because AbreBaseDatos and ConectaBaseDatos use the gsRutaSistema and gsRutaBD it
 * fills. Each failure is shown under the connection title and answered as false instead of being
 * raised. The workgroup user and password are built from character codes at run time.
 */
#include "core/data/Configuracion.h"

#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "platform/db/Database.h"
#include "platform/db/JetError.h"
#include "platform/files/Files.h"
#include "platform/settings/PrivateProfile.h"
#include "platform/vb/Runtime.h"

#include <QDir>
#include <QFileInfo>

namespace core {

namespace {

const QString kIni = QStringLiteral("ZAVIN.INI");
const QString kSeccion = QStringLiteral("Options");
const QString kTituloConexion = QStringLiteral("Error de Conección");

// Reads one key of section Options; a missing key gives the empty default.
QString lee(const QString &clave)
{
    return settings::GetPrivateProfileString(kSeccion, clave, QString(), kIni);
}

// Appends one character per code, in order; an empty list gives "".
QString desdeCodigos(std::initializer_list<int> codigos)
{
    QString texto;
    for (int c : codigos)
        texto += QChar(c);
    return texto;
}

} // namespace

bool LeeConfiguracion()
{
    const QString ini = files::resolvePath(settings::profilePath(kIni));
    // isFile also refuses a folder or other non-file standing under the settings name.
    if (!QFileInfo(ini).isFile()) {
        Mensaje(QStringLiteral("No se encuentra el archivo de configuración ") + ini, 0, kTituloConexion);
        return false;
    }
    gsRutaSistema = lee(QStringLiteral("SysPath"));
    if (gsRutaSistema.isEmpty()) {
        Mensaje(QStringLiteral("No se ha definido la ruta del sistema (SysPath) en ") + ini, 0,
                kTituloConexion);
        return false;
    }
    const QString carpeta = files::resolvePath(gsRutaSistema);
    // A folder that exists but cannot be made current is reported as missing too; relative paths
    // used later resolve from it.
    if (!QFileInfo(carpeta).isDir() || !QDir::setCurrent(carpeta)) {
        Mensaje(QStringLiteral("No existe la carpeta del sistema ") + gsRutaSistema, 0, kTituloConexion);
        return false;
    }
    // Joined without a separator, so SysPath must end with "/": "/sis/" gives "/sis/TMP/".
    gsRutaTmp = files::resolvePath(gsRutaSistema + QStringLiteral("TMP")) + QLatin1Char('/');
    const QString dbPath = lee(QStringLiteral("DBPath"));
    const QString dbName = lee(QStringLiteral("DBName"));
    // DBPath and DBName are joined as written and not checked here; a bad path surfaces as the
    // open's error.
    gsRutaBD = files::resolvePath(dbPath + dbName);
    gsRutaRpt = files::resolvePath(gsRutaSistema + QStringLiteral("RPT"));
    gsUsuario = lee(QStringLiteral("SysUser"));
    return true;
}

bool AbreBaseDatos()
{
    // Written at every start, before the open, whatever the open then does.
    settings::WritePrivateProfileString(kSeccion, QStringLiteral("SystemDB"),
                                        files::resolvePath(gsRutaSistema + QStringLiteral("ZAVIN.MDW")),
                                        kIni);
    return ConectaBaseDatos();
}

bool ConectaBaseDatos()
{
    try {
        gdbDatos = db::Database::openChecked(gsRutaBD, UsuarioGrupoTrabajo(), ClaveGrupoTrabajo());
        return true;
    } catch (const db::JetError &e) {
        // Cleared so that a failed open leaves no database behind for later helpers.
        gdbDatos.reset();
        Mensaje(TextoErrorConexion(e), 0, kTituloConexion);
        return false;
    }
}

QString TextoErrorConexion(const db::JetError &error)
{
    // A locked file gets its own short text; any other error shows its description, or the
    // standard text of its number, then a new line and the number.
    if (error.number() == db::err::Locked)
        return vb::Str(error.number()) + QStringLiteral("- Base esta bloqueda");
    // The layer's standard text, with the file it names.
    QString texto = error.description();
    if (texto.isEmpty())
        texto = db::standardText(error.number());
    return texto + QChar(10) + vb::Str(error.number());
}

QString UsuarioGrupoTrabajo()
{
    return desdeCodigos({84, 65, 82, 86, 73, 78, 48, 49});
}

QString ClaveGrupoTrabajo()
{
    return desdeCodigos({75, 57, 55, 49, 81, 88, 50, 52});
}

} // namespace core
