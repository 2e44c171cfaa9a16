#pragma once
// Settings and the database connection of the run.

#include <QString>

namespace db { class JetError; }

namespace core {

// Reads ZAVIN.INI (section Options) into gsRutaSistema, gsRutaTmp, gsRutaBD,
// gsRutaRpt and gsUsuario, and makes SysPath the current folder. A missing
// settings file, or a SysPath that is empty or names no folder, is shown under
// "Error de Conección" and answers false: the program cannot run without them.
bool LeeConfiguracion();

// Writes SystemDB into ZAVIN.INI, then opens gsRutaBD into gdbDatos, checking
// the whole file: a damaged one (3049) is refused before anything is written.
// On failure shows the connection message and answers false; the caller ends.
bool AbreBaseDatos();

// The open alone, for the programs that do not write SystemDB.
bool ConectaBaseDatos();

// The text shown when the connection fails.
QString TextoErrorConexion(const db::JetError &error);

// The workgroup user name and password, built at run time.
QString UsuarioGrupoTrabajo();
QString ClaveGrupoTrabajo();

} // namespace core
