#pragma once
// Run-time values of the whole run. Set at start-up (or by the form that owns
// them) and read everywhere, as module-level values.

#include "platform/util/Utilitarios.h"

#include <QString>
#include <memory>

namespace db { class Database; }

namespace core {

// The application's title: the title of the messages that belong to no window.
inline const QString kTituloAplicacion = QStringLiteral("Declaración Pago Anual Impuesto a la Renta");

extern std::shared_ptr<db::Database> gdbDatos;   // the shared database, open for the run
extern std::unique_ptr<Utilitarios> goUtil;      // the utility component

extern QString gsPeriodo;       // "2004"; the print dialog rewrites it from the row it prints
extern QString gsFormulario;    // "0971"; likewise
extern QString gsSQL;           // scratch text in which statements are built
extern QString gsRutaSistema;   // SysPath, ends with "/"; also the current folder
extern QString gsRutaTmp;       // gsRutaSistema & "TMP/", ends with "/"
extern QString gsRutaRpt;       // gsRutaSistema & "RPT", no separator at the end
extern QString gsRutaBD;        // DBPath & DBName
extern QString gsUsuario;       // SysUser
extern int giOpcionMenu;        // 0 after Nueva, 1 after a list of declarations

// Values handed between the other subsystems through this module.
// Print state.
extern QString gsDestino;
extern int giArchivoRep;
extern QString gsArchivoRep;
extern int giTotPaginas;
extern bool gbHistorico;
extern bool gbAnexo;
extern int giPagDesde;
extern int giPagHasta;
extern bool gbRangoPag;
extern QString gsCodReporte;
extern QString gsRuc;
extern QString gsRazonSocial;
extern QString gsNumControl;
extern QString gsCorrel;
// One non-domiciled row handed from the declaration form to its dialog.
extern QString gsNoDomRuc;
extern QString gsNoDomTipoDoc;
extern QString gsNoDomNroDoc;
extern QString gsNoDomBeneficiario;
extern QString gsNoDomPais;
extern QString gsNoDomDireccion;
extern QString gsNoDomNoRetencion;
extern QString gsNoDomRetencion;
extern QString gsNoDomMtoRetenido;
// Declaration form and its assistants.
extern QString gsCodCuenta;
extern QString gsZonaUbigeo;
extern QString gsUbigeo;
extern QString gsTasaRenta;
extern QString gsIndiceDiciembre;
extern bool gbImportado;
// Validation results.
extern int giHayErrores;
extern QString gsMensaje;
extern int giEstadoDecl;
extern QString gsAceptaConsist;

} // namespace core
