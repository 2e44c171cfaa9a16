/*
 * Writes the installation's fixed reference rows into Param, Reportes and F971BALCUEN. Each Graba
 * method asks its Existe method whether a row with that key is there, then updates it or inserts
 * it through m_runner, so running Carga again leaves one row per key. Every value goes through
 * sqlEscape before it is placed between quotes. The fixed-width texts are built with relleno and
 * the two helpers, and Carga walks the lists from static tables in a fixed order, ending with the
 * chart of accounts.
 */
#include "installer/InstalledRows.h"

#include "installer/ChartOfAccounts.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"

namespace installer {

namespace {

// Every value placed inside single quotes in the statements below goes through this.
QString q(const QString &value) { return db::sqlEscape(value); }

// leftJustified is called without truncation, so a longer text is kept whole and the field grows;
// "OTROS" in 83 becomes 5 letters and 78 blanks.
QString relleno(const QString &texto, int ancho) { return texto.leftJustified(ancho, QLatin1Char(' ')); }

// List 996: table name in 15, "R", a blank, "1000", a number in 4.
QString tablaDeclaracion(const char *tabla, int numero)
{
    // For example, ("F971CASEF", 6) gives "F971CASEF", 6 blanks, "R 1000" and "   6": 25
    // characters.
    return relleno(QLatin1String(tabla), 15) + QStringLiteral("R 1000")
           + QString::number(numero).rightJustified(4, QLatin1Char(' '));
}

// List 044: name, short name and the flags at their fixed positions (130 characters).
QString tipoDocumento(const char *nombre, const char *corto, const char *p44, const char *longitud,
                      const char *usos, const char *orden, const char *otrosUsos, const char *p126,
                      const char *p128, const char *p130)
{
    const QChar b(QLatin1Char(' '));
    // With the table's widths (length 2, uses 6, order 2, other uses 36), p44 lands at 44, the 31
    // blanks fill 95 to 125, and p126, p128 and p130 land at 126, 128 and 130. A name over 30 or a
    // short name over 12 would shift them all.
    return relleno(QLatin1String(nombre), 30) + b + relleno(QLatin1String(corto), 12)
           + relleno(QLatin1String(p44), 1) + b + QLatin1String(longitud) + b + QLatin1String(usos) + b
           + QLatin1String(orden) + b + QLatin1String(otrosUsos) + QString(31, b) + QLatin1String(p126) + b
           + QLatin1String(p128) + b + QLatin1String(p130);
}

} // namespace

bool InstalledRows::existe(const QString &sql)
{
    // True when the query returns at least one row; a read-only snapshot is enough for that.
    return !m_db.OpenRecordset(sql, db::dbOpenSnapshot)->EOF_();
}

bool InstalledRows::ExisteParam(const QString &lista, const QString &clave)
{
    // A Param row is identified by its list number (Numero) and its key (Argumento).
    return existe("Select * from Param Where Numero='" + q(lista) + "' AND Argumento='" + q(clave) + "'");
}

bool InstalledRows::ExisteFactor(const QString &periodo)
{
    // The same test as ExisteParam("975", periodo).
    return existe("Select * from PARAM Where Numero = '975' and Argumento='" + q(periodo) + "'");
}

bool InstalledRows::ExisteCuenta(const QString &codigo)
{
    return existe("Select * from F971BALCUEN Where Codigo='" + q(codigo) + "'");
}

bool InstalledRows::ExisteReporte(const QString &codigo)
{
    return existe("Select * from Reportes Where CodRep='" + q(codigo) + "'");
}

void InstalledRows::GrabaParam(const QString &lista, const QString &clave, const QString &texto,
                               const QString &correl)
{
    // The update replaces both the text and the correlative. The insert names no columns, so
    // Param's column order must be list, key, text, correlative.
    if (ExisteParam(lista, clave))
        m_runner.EjecutaSentencia("Update Param Set Funcion='" + q(texto) + "', Correl_param='" + q(correl)
                                  + "' Where Numero='" + q(lista) + "' AND Argumento='" + q(clave) + "'");
    else
        m_runner.EjecutaSentencia("insert into Param " + QStringLiteral("values ('") + q(lista) + "','"
                                  + q(clave) + "','" + q(texto) + "','" + q(correl) + "')");
}

// An existing index row keeps its correlative.
void InstalledRows::GrabaFactor(const QString &periodo, const QString &indice, const QString &correl)
{
    // The update leaves Correl_param alone; the given correlative is used only for a new row.
    if (ExisteFactor(periodo))
        m_runner.EjecutaSentencia("Update Param Set Funcion='" + q(indice) + "' Where Numero='975' AND Argumento='"
                                  + q(periodo) + "'");
    else
        m_runner.EjecutaSentencia("insert into Param " + QStringLiteral("values ('975','") + q(periodo) + "','"
                                  + q(indice) + "','" + q(correl) + "')");
}

void InstalledRows::GrabaCuenta(const QString &codigo, const QString &descripcion, const QString &tipo)
{
    // An existing account gets its description and kind replaced; its code is the key.
    if (ExisteCuenta(codigo))
        m_runner.EjecutaSentencia("Update F971BALCUEN Set descrip='" + q(descripcion) + "', Indica='" + q(tipo)
                                  + "' Where codigo='" + q(codigo) + "'");
    else
        m_runner.EjecutaSentencia("insert into F971BALCUEN " + QStringLiteral("values ('") + q(codigo) + "','"
                                  + q(descripcion) + "','" + q(tipo) + "')");
}

// An existing report row keeps its third column.
void InstalledRows::GrabaReporte(const QString &codigo, const QString &descripcion)
{
    // The third column is set to 1 only when the row is new.
    if (ExisteReporte(codigo))
        m_runner.EjecutaSentencia("Update Reportes Set DescRep='" + q(descripcion) + "' Where CodRep='"
                                  + q(codigo) + "'");
    else
        m_runner.EjecutaSentencia("insert into reportes " + QStringLiteral("values ('") + q(codigo) + "','"
                                  + q(descripcion) + "',1)");
}

void InstalledRows::Carga()
{
    // List 996, the register of declaration tables.
    static const struct { const char *clave, *tabla; int numero; } tablas996[] = {
        {"282", "F971CASEF", 6},       {"283", "HF971CASEF", 6},     {"284", "F971REDUIT", 6},
        {"285", "HF971REDUIT", 6},     {"286", "F971GNDOMRRTA", 6},  {"287", "HF971GNDOMRRTA", 6},
        {"292", "F971VEHIC", 6},       {"293", "HF971VEHIC", 6},     {"294", "F971NODOMIC", 7},
        {"295", "HF971NODOMIC", 8},    {"298", "F971MOVDA_IME", 6},  {"299", "HF971MOVDA_IME", 6},
        {"300", "F971MOV_IME", 6},     {"301", "HF971MOV_IME", 6},   {"302", "F971BALANCE", 6},
        {"303", "HF971BALANCE", 6},    {"312", "F793FIDEICOM", 9},   {"313", "HF793FIDEICOM", 10},
        {"314", "F889CABREG", 6},      {"315", "F889DETREG", 7},     {"317", "F889UNIMIN", 6},
        {"318", "HF889CABREG", 7},     {"319", "HF889DESUME", 8},
    };
    // Keys 314 and above (the F889 rows) get the correlative "000", the others an empty one: "314"
    // becomes 314, so "000"; "313" gets "".
    for (const auto &r : tablas996)
        GrabaParam("996", r.clave, tablaDeclaracion(r.tabla, r.numero),
                   QString::fromLatin1(r.clave).toInt() >= 314 ? "000" : "");

    GrabaParam("992", "0971", "1", "");

    GrabaReporte("RPJ014", QStringLiteral("Renta Persona Jurídica 2004 - Declaración"));
    GrabaReporte("RPJ015", QStringLiteral("Reporte de Envío 2004 -  0971"));
    GrabaReporte("RPJ016", QStringLiteral("Renta Persona Jurídica 2004 - Declaración y anexos"));
    GrabaReporte("RPJ017", QStringLiteral("0971 - Errores Import. Detalle Casillas Est.Finan."));

    GrabaParam("916", "20030101", "000.04100", "");
    GrabaParam("404", "20040101", "00003200.00", "011");

    // List 930: description in 70, percentage, a blank, rate.
    static const struct { const char *clave, *descripcion, *porcentaje, *tasa; } servicios930[] = {
        {"01", "ACTIVIDADES DE SEGUROS", "007.00", "030.00"},
        {"02", "ALQUILER DE AERONAVES", "060.00", "010.00"},
        {"03", "ALQUILER DE NAVES", "080.00", "010.00"},
        {"04", "SERVICIO DE TELECOMUNICACIONES ENTRE LA REPUBLICA Y EL EXTRANJERO", "005.00", "030.00"},
        {"05", "TRANSPORTES AEREO", "001.00", "030.00"},
        {"06", "FLETAMIENTO O TRANSPORTE MARITIMO", "002.00", "030.00"},
        {"07", "SUMINISTRO DE NOTICIAS Y MATERIAL GRAFICO", "010.00", "030.00"},
        {"08", "DISTRIBUCION PELICULAS DE CINE Y SIMILARES", "020.00", "030.00"},
        {"11", "SUMINISTRO DE CONTENEDORES DE TRANSPORTE", "015.00", "030.00"},
        {"12", "SOBRESTADIA CONTENEDORES", "080.00", "030.00"},
        {"13", "CESION DE DERECHOS DE RETRANSMISION TELEVISIVA", "020.00", "030.00"},
        {"15", "REGALIAS", "100.00", "030.00"},
        {"16", "INTERESES CREDITOS EXTERNOS", "100.00", "004.99"},
        {"17", "INTERESES EMPRESAS BANCARIAS Y FINANCIERAS", "100.00", "001.00"},
        {"18", "SERVICIOS DIGITALES PRESTADOS A TRAVES DE INTERNET", "100.00", "030.00"},
        {"19", "ASISTENCIA TECNICA", "100.00", "030.00"},
    };
    // 70 for the description, 6 for the percentage, a blank and 6 for the rate: 83 characters.
    for (const auto &r : servicios930)
        GrabaParam("930", r.clave,
                   relleno(QLatin1String(r.descripcion), 70) + QLatin1String(r.porcentaje) + QLatin1Char(' ')
                       + QLatin1String(r.tasa),
                   "");
    // "OTROS" is padded to the same 83 characters, with no percentage or rate.
    GrabaParam("930", "99", relleno("OTROS", 83), "");

    // List 918: description in 105 and a flag.
    static const struct { const char *clave, *descripcion, *marca; } vinculos918[] = {
        {"01", "SUCURSALES, AGENCIAS O ESTABLECIMIENTOS PERMANENTES U OFICINAS DE REPRESENTACION", "0"},
        {"02", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - ACCIONES", "1"},
        {"03", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - TITULAR", "0"},
        {"04", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - DIRECTOR", "0"},
        {"05", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - BENEFICIARIO", "0"},
        {"06", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - PRESTAMISTA", "0"},
        {"07", "NINGUNA VINCULACION", "0"},
        {"99", "OTRO TIPO DE VINCULACION", "0"},
    };
    // Each text is 106 characters: 105 for the description and the one-character flag.
    for (const auto &r : vinculos918)
        GrabaParam("918", r.clave, relleno(QLatin1String(r.descripcion), 105) + QLatin1String(r.marca), "");

    // Lists 919 and 926: description in 69 and two flags.
    static const struct { const char *lista, *clave, *descripcion, *marcas; } listas919y926[] = {
        {"919", "01", "COMPRA DE BONOS", "11"},
        {"919", "02", "COMPRA DE CERTIFICADOS", "11"},
        {"919", "03", "INVERSION EN BOLSA DE VALORES", "11"},
        {"919", "04", "PRESTAMOS", "01"},
        {"919", "05", "COMPRA DE ACCIONES", "11"},
        {"919", "06", "COMPRA DE INMUEBLES", "11"},
        {"919", "07", "COMPRA DE VEHICULOS, AERONAVES O EMBARCACIONES", "11"},
        {"919", "99", "OTROS", "11"},
        {"926", "01", "BIENES MUEBLES", "11"},
        {"926", "02", "BIENES INMUEBLES", "11"},
        {"926", "03", "ACTIVOS MOBILIARIOS(CERTIFICADOS,ACCIONES O BONOS DE TITULIZACION)", "11"},
        {"926", "04", "HIPOTECAS", "11"},
        {"926", "05", "PRENDAS", "11"},
        {"926", "06", "CREDITOS (CUENTAS POR COBRAR)", "11"},
        {"926", "99", "OTROS", "11"},
    };
    // One loop writes both lists, because each row carries its own list number; each text is 69
    // plus two flags, 71 characters.
    for (const auto &r : listas919y926)
        GrabaParam(r.lista, r.clave, relleno(QLatin1String(r.descripcion), 69) + QLatin1String(r.marcas), "");

    // Both list 927 texts are padded to the same 41 characters.
    GrabaParam("927", "01", relleno("EMPRESA EMISORA O SOCIEDAD TITULIZADORA", 41), "");
    GrabaParam("927", "02", relleno("SOCIEDADES DE PROPOSITO ESPECIAL - S.A.C.", 41), "");

    // List 044, identity-document types.
    static const struct {
        const char *clave, *correl, *nombre, *corto, *p44, *longitud, *usos, *orden, *otrosUsos, *p126, *p128,
            *p130;
    } documentos044[] = {
        {"-", "001", "SIN DOCUMENTO", "", "", "15", "000000", "00", "000000000000100000000000000000000000", "0", "0", "1"},
        {"0", "015", "OTROS TIPOS DE DOCUMENTOS", "OTROS", "", "15", "000000", "15", "000000000000000000000000001011101111", "1", "0", "0"},
        {"1", "002", "LIBRETA ELECTORAL O DNI", "L.E / DNI", "2", "08", "111110", "03", "111111111111111111111111110111110111", "1", "5", "1"},
        {"10", "003", "AUTOGENERADO", "AUTOGENERADO", "1", "15", "001001", "09", "010000011001000000100000000000000000", "1", "0", "1"},
        {"11", "014", "PART. DE NACIMIENTO-IDENTIDAD", "P. NAC.", "1", "15", "001001", "10", "010000011001000000100000000000010111", "1", "0", "0"},
        {"12", "013", "DOC. EDUCACION SUPERIOR", "ED. SUP", "", "15", "000001", "14", "000000001010000000100000000000000000", "1", "0", "0"},
        {"13", "005", "TRAB. MENOR DE EDAD/INTERDICT", "MENOR/INTER.", "1", "15", "010001", "13", "100111000110000000100000000000000000", "1", "0", "1"},
        {"2", "006", "CARNET DE FUERZAS POLICIALES", "CARNET FFPP", "3", "12", "111111", "05", "111111111111111111111111110111110111", "1", "0", "0"},
        {"3", "007", "CARNET DE FUERZAS ARMADAS", "CARNET FFAA", "4", "12", "111111", "06", "111111111111111111111111110111110111", "1", "0", "0"},
        {"4", "008", "CARNET DE EXTRANJERIA", "CARNET EXT.", "5", "12", "111111", "07", "111111111111111111111111111111111111", "1", "0", "0"},
        {"5", "009", "LIBRETA-CEDULA TRIBUTARIA", "L.T./C.T.", "", "10", "100000", "11", "000000000000000000000100000000000000", "0", "0", "0"},
        {"6", "010", "REG. UNICO DE CONTRIBUYENTES", "RUC", "", "11", "000110", "01", "000001000001100111011111010111110111", "0", "5", "1"},
        {"7", "011", "PASAPORTE", "PASAPORTE", "6", "12", "111111", "08", "111111111111111111111111111111111111", "1", "0", "0"},
        {"8", "012", "DOC. PROVISIONAL DE IDENTIDAD", "DPI", "2", "08", "111010", "04", "111111111111000000100000000100010111", "1", "5", "1"},
        {"99", "016", "CONSOLIDADO", "CONSOLIDADO", "9", "16", "000000", "16", "000000000000000000000000000001000000", "1", "0", "0"},
    };
    // Unlike the other lists, each row here brings its own correlative, stored as Correl_param.
    for (const auto &r : documentos044)
        GrabaParam("044", r.clave,
                   tipoDocumento(r.nombre, r.corto, r.p44, r.longitud, r.usos, r.orden, r.otrosUsos, r.p126,
                                 r.p128, r.p130),
                   r.correl);

    // List 975, the monthly price index of the tax year.
    static const struct { const char *periodo, *indice, *correl; } indices975[] = {
        {"200401", "158.365409", "049"}, {"200402", "160.383658", "050"}, {"200403", "161.963973", "051"},
        {"200404", "162.939923", "052"}, {"200405", "163.993424", "053"}, {"200406", "165.021318", "054"},
        {"200407", "165.372829", "055"}, {"200408", "165.072105", "056"}, {"200409", "165.236458", "057"},
        {"200410", "165.203606", "058"}, {"200411", "165.781568", "059"}, {"200412", "165.203249", "060"},
    };
    // GrabaFactor, not GrabaParam, so a month already stored keeps its correlative and only its
    // index changes.
    for (const auto &r : indices975)
        GrabaFactor(r.periodo, r.indice, r.correl);

    // Descriptions are decoded as UTF-8 for their accented letters; codes and kinds are read as
    // Latin-1.
    for (const Cuenta &c : planDeCuentas())
        GrabaCuenta(QLatin1String(c.codigo), QString::fromUtf8(c.descrip), QLatin1String(c.indica));
}

} // namespace installer
