/*
 * Defines the shared values declared in Globales.h; each starts empty, zero or false. gdbDatos and
 * goUtil start null, so every helper that dereferences them needs them set first, the database by
 * ConectaBaseDatos.
 */
#include "core/data/Globales.h"

#include "platform/db/Database.h"
#include "platform/util/Utilitarios.h"

namespace core {

// Shared ownership, so an ImportacionTexto built from *gdbDatos holds only a reference.
std::shared_ptr<db::Database> gdbDatos;
std::unique_ptr<Utilitarios> goUtil;

QString gsPeriodo;
QString gsFormulario;
QString gsSQL;
QString gsRutaSistema;
QString gsRutaTmp;
QString gsRutaRpt;
QString gsRutaBD;
QString gsUsuario;
int giOpcionMenu = 0;

QString gsDestino;
int giArchivoRep = 0;
QString gsArchivoRep;
int giTotPaginas = 0;
bool gbHistorico = false;
bool gbAnexo = false;
int giPagDesde = 0;
int giPagHasta = 0;
bool gbRangoPag = false;
QString gsCodReporte;
QString gsRuc;
QString gsRazonSocial;
QString gsNumControl;
QString gsCorrel;
QString gsNoDomRuc;
QString gsNoDomTipoDoc;
QString gsNoDomNroDoc;
QString gsNoDomBeneficiario;
QString gsNoDomPais;
QString gsNoDomDireccion;
QString gsNoDomNoRetencion;
QString gsNoDomRetencion;
QString gsNoDomMtoRetenido;
QString gsCodCuenta;
QString gsZonaUbigeo;
QString gsUbigeo;
QString gsTasaRenta;
QString gsIndiceDiciembre;
bool gbImportado = false;
int giHayErrores = 0;
QString gsMensaje;
int giEstadoDecl = 0;
QString gsAceptaConsist;

} // namespace core
