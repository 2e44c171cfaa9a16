#include "summary/GeneraResumen.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/files/Files.h"
#include "platform/files/Placement.h"
#include "platform/vb/Runtime.h"
#include "reports/files/Escritores.h"
#include "reports/files/EstadoReporte.h"
#include "reports/files/Reporte.h"
#include "summary/ConsultasResumen.h"
#include "summary/EstadoResumen.h"
#include "summary/ImprimeArchivo.h"
#include "summary/SalidaTexto.h"

#include <functional>
#include <memory>
#include <vector>

namespace resumen {

namespace {

// The declaration named on the command line, and what the queries and lines make of it.
struct Clave {
    QString docId, formulario, numControl; // untrimmed
    qint16 tipo = 0;         // the type rounded: look-ups
    QString tipoConsulta;    // the type as Str writes it: " 6"
    QString periodoConsulta; // "200400" gives "2004"
    QString periodoMostrado; // "200400" gives "2004", "200412" "12/2004"
};

Clave claveDe(const QString &TipDoc, const QString &DocId, const QString &Formulario, const QString &Periodo,
              const QString &NumControl)
{
    Clave c;
    c.docId = DocId;
    c.formulario = Formulario;
    c.numControl = NumControl;
    const double tipo = vb::Val(TipDoc); // two characters: always a small number
    c.tipo = vb::CInt(tipo);
    c.tipoConsulta = vb::Str(tipo);
    const bool anual = vb::Right(Periodo, 2) == QLatin1String("00");
    c.periodoConsulta = anual ? vb::Left(Periodo, 4) : Periodo;
    c.periodoMostrado = anual ? vb::Left(Periodo, 4) : vb::Mid(Periodo, 5, 2) + u'/' + vb::Left(Periodo, 4);
    return c;
}

QString consultaCabecera(const Clave &c)
{
    return QStringLiteral("SELECT * FROM CAB WHERE ") + QStringLiteral("Tip_doc_d=") + c.tipoConsulta
           + QStringLiteral(" AND Doc_id_d='") + db::sqlEscape(core::Trim(c.docId)) + QStringLiteral("' ")
           + QStringLiteral(" AND PERIODO='") + db::sqlEscape(c.periodoConsulta) + QStringLiteral("' AND Formulario='")
           + db::sqlEscape(c.formulario) + QStringLiteral("'");
}

QString consultaCasillas(const Clave &c)
{
    return QStringLiteral("SELECT CASILLA, I_VALOR FROM DET") + QStringLiteral(" WHERE Tip_doc_d=") + c.tipoConsulta
           + QStringLiteral(" AND Doc_id_d='") + db::sqlEscape(core::Trim(c.docId)) + QStringLiteral("' ")
           + QStringLiteral(" AND PERIODO='") + db::sqlEscape(c.periodoConsulta) + QStringLiteral("' ")
           + QStringLiteral(" AND FORMULARIO='") + db::sqlEscape(c.formulario) + QStringLiteral("' ")
           + QStringLiteral(" AND (CASILLA='146' or CASILLA='180' or CASILLA='165' or CASILLA='181')");
}

struct Importes {
    Importe c146 = 0, c180 = 0, c165 = 0, c181 = 0;
};

// The step that failed and why. The run stops at it: it is the run's one line,
// and nothing of the summary is written.
struct FalloDePaso {
    QString paso;
    core::ErrorEjecucion error;
};

// Runs one step; a failure becomes that step's (the innermost step names it).
template <typename Accion>
auto paso(const QString &nombre, Accion &&accion) -> decltype(accion())
{
    try {
        return accion();
    } catch (const FalloDePaso &) {
        throw;
    } catch (const std::exception &e) {
        throw FalloDePaso{nombre, core::ErrorDe(e)};
    }
}

// Where the summary's lines go: the report (pPos lines at x 300, labels 18
// wide) or the plain summary (the text alone, labels 17 wide). A line whose
// text cannot be composed is a failure of the step named after the file and the line.
class Escritor {
public:
    Escritor(bool plano, const QString &archivo) : m_plano(plano), m_archivo(archivo) {}

    bool plano() const { return m_plano; }
    QString paso(const QString &nombre) const { return m_archivo + QStringLiteral(", ") + nombre; }
    QString etiqueta(const char *nombre) const
    {
        return QString::fromLatin1(nombre).leftJustified(m_plano ? 15 : 16) + QStringLiteral(": ");
    }
    void linea(int y, const QString &nombre, const std::function<QString()> &texto) const
    {
        resumen::paso(paso(nombre), [&] {
            const QString t = texto();
            if (m_plano)
                ImprimeLineaResumen(t);
            else
                reportes::ImprimePos(300, y, t, false, 10, 0);
        });
    }

private:
    bool m_plano;
    QString m_archivo;
};

// A payment column "is filled" when it holds a text that is not blank.
bool lleno(const db::Variant &v)
{
    return !v.isNull() && !core::Trim(v.toString()).isEmpty();
}

// Rectifica read as a number is not 0; a text that is no number counts as not 0.
bool rectificatoria(const db::Variant &v)
{
    if (v.isNull())
        return false;
    const QString texto = v.toString();
    return !vb::IsNumeric(texto) || vb::CDbl(texto) != 0;
}

// Identification, payment and rectification (y 1500 to 3250).
void lineasDatos(const Escritor &out, const Clave &c, db::Recordset &cab)
{
    out.linea(1500, QStringLiteral("DOCUMENTO"), [&] {
        return out.etiqueta("DOCUMENTO") + DescTipoDocResumen(c.tipo) + QStringLiteral("  ") + core::Trim(c.docId);
    });
    out.linea(1750, QStringLiteral("RAZON SOCIAL"),
              [&] { return out.etiqueta("RAZON SOCIAL") + NombreContribuyente(c.tipo, c.docId); });
    out.linea(2000, QStringLiteral("FORMULARIO"), [&] {
        return out.etiqueta("FORMULARIO") + c.formulario
               + (out.plano() ? QStringLiteral("-KRV Renta Anual") : QStringLiteral("-KRV Renta Anual 2004"));
    });
    out.linea(2250, QStringLiteral("PERIODO"), [&] { return out.etiqueta("PERIODO") + c.periodoMostrado; });

    db::Variant efectivo, cheque;
    paso(out.paso(QStringLiteral("FORMA DE PAGO")), [&] {
        efectivo = cab.field(QStringLiteral("Efectivo"));
        cheque = cab.field(QStringLiteral("Cheque"));
    });
    const auto formaDePago = [&](const char *forma) {
        out.linea(2500, QStringLiteral("FORMA DE PAGO"),
                  [&] { return out.etiqueta("FORMA DE PAGO") + QString::fromLatin1(forma); });
    };
    if (lleno(efectivo))
        formaDePago("EFECTIVO");
    if (lleno(cheque)) {
        formaDePago("CHEQUE");
        // A bank code without a value reads as the empty text: the line stays.
        out.linea(2750, QStringLiteral("BANCO"), [&] {
            const QString banco = core::Trim(cab.field(QStringLiteral("BCOLIBRAD")).toString());
            return out.etiqueta("BANCO") + banco + QStringLiteral(" - ") + NombreBanco(banco);
        });
        out.linea(3000, QStringLiteral("NUMERO CHEQUE"), [&] {
            return out.etiqueta("NUMERO CHEQUE") + core::Trim(cab.field(QStringLiteral("nrocheque")).toString());
        });
    }
    if (!lleno(efectivo) && !lleno(cheque) && !efectivo.isNull() && !cheque.isNull())
        formaDePago("EFECTIVO");
    out.linea(3250, QStringLiteral("RECTIFICATORIA"), [&] {
        return out.etiqueta("RECTIFICATORIA")
               + (rectificatoria(cab.field(QStringLiteral("Rectifica"))) ? QStringLiteral("SI") : QStringLiteral("NO"));
    });
}

// The tax table and the control number (y 3750 to 5000); the plain summary
// has blank lines around its table.
void lineasTributos(const Escritor &out, const Clave &c, const Importes &i)
{
    const qint16 a = out.plano() ? 17 : 21;
    const qint16 b = out.plano() ? 16 : 18;
    if (out.plano())
        out.linea(0, QStringLiteral("blanco"), [] { return QString(); });
    out.linea(3750, QStringLiteral("TRIBUTO"), [&] {
        return out.plano() ? QStringLiteral("TRIBUTO    IMP.RESULT.     MONTO PAGO")
                           : QStringLiteral("TRIBUTO          IMP.RESULT.     MONTO PAGO");
    });
    out.linea(4000, QStringLiteral("Renta"), [&] {
        return QStringLiteral("Renta ") + RellenaDerecha(TextoImporte(i.c146), a)
               + RellenaDerecha(TextoImporte(i.c180), b);
    });
    out.linea(4250, QStringLiteral("ITF"), [&] {
        return QStringLiteral("ITF   ") + RellenaDerecha(TextoImporte(i.c165), a)
               + RellenaDerecha(TextoImporte(i.c181), b);
    });
    out.linea(4500, QStringLiteral("TOTAL"), [&] {
        return QStringLiteral("TOTAL ") + RellenaDerecha(SumaImporte(i.c146, i.c165), a)
               + RellenaDerecha(SumaPago(i.c180, i.c181), b);
    });
    if (out.plano())
        out.linea(0, QStringLiteral("blanco"), [] { return QString(); });
    out.linea(5000, QStringLiteral("NC"), [&] {
        return QStringLiteral("NC ") + c.numControl + QStringLiteral("  Fec.Generación: ")
               + vb::Format(vb::Now(), QStringLiteral("dd/mm/yyyy"));
    });
}

// The four box amounts of the declaration; a value that is no amount is the failure of its box.
void leeCasillas(const Clave &c, Importes &i)
{
    paso(QStringLiteral("Consulta de las casillas"), [&] {
        auto rs = core::gdbDatos->OpenRecordset(consultaCasillas(c), db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            const QString casilla = rs->field(0).toString();
            paso(QStringLiteral("Casilla ") + casilla, [&] {
                const double numero = vb::Val(casilla);
                Importe *destino = numero == 146 ? &i.c146
                                   : numero == 180 ? &i.c180
                                   : numero == 165 ? &i.c165
                                   : numero == 181 ? &i.c181
                                                   : nullptr;
                if (destino)
                    *destino = LeeImporte(rs->field(1));
            });
        }
        rs->Close();
    });
}

// The header query of step 2 and 5: traced, then run; each row handed on.
void porCabecera(const Clave &c, const std::function<void(db::Recordset &)> &fila)
{
    core::gsSQL = consultaCabecera(c);
    paso(QStringLiteral("Trace.txt"), [] { GrabaTraza(core::gsSQL); });
    paso(QStringLiteral("Consulta de la cabecera"), [&] {
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext())
            fila(*rs);
        rs->Close();
    });
}

void escribeLiteral(const QString &linea)
{
    reportes::Reporte *reporte = reportes::Estado().archivo;
    if (!reporte)
        throw vb::RuntimeError(52, QStringLiteral("Bad file name or number"));
    reporte->escribe(linea);
}

} // namespace

void CabeceraResumen()
{
    for (const char *etiqueta : {"<!font!>Courier New<!/font!>", "<!nHojas!>1<!/nHojas!>",
                                 "<!Orientacion!>V<!/Orientacion!>", "<!Color!>&H80000005&<!/Color!>"})
        escribeLiteral(QString::fromLatin1(etiqueta));
    reportes::ImprimePos(300, 350, vb::Format(vb::Now(), QStringLiteral("dd/mm/yyyy")), false, 10, 0);
    reportes::ImprimePos(5500, 350, QStringLiteral("Pag. 01/01"), false, 10, 0);
    // These two stand as the original wrote them, "false" in lower case.
    escribeLiteral(QStringLiteral("pPos|300|600|") + vb::Format(vb::Now(), QStringLiteral("hh:mm:ss"))
                   + QStringLiteral("|false|10|0|"));
    escribeLiteral(QStringLiteral("pPos|1300|1100|Resumen de envío - Formulario 0971|false|10|0|"));
}

void GrabaTraza(const QString &texto)
{
    // One append of one line, never a rewrite: runs of other users add theirs at the same time.
    files::WriteFailure fallo;
    if (!files::appendLines(core::gsRutaSistema + QStringLiteral("Trace.txt"), {texto}, &fallo))
        throw fallo.runtimeError();
}

namespace {

// The summary of one declaration: the report and the plain summary and, for
// the run, the plain summary's text and its copy in TMP. The report is written
// into its temporary as it is composed; the other files are prepared whole
// beside their places once every line is composed, then put in place together;
// the report is registered and put in place last. The first step that fails
// ends it: every temporary is removed, no report is registered, and the files
// of an earlier run stay as they were.
void escribeResumen(const QString &base, const QString &TipDoc, const QString &DocId, const Clave &c, bool conTexto)
{
    Importes importes;
    EstadoResumen &e = Estado();

    const QString rpj015 = QStringLiteral("Reporte RPJ015");
    const auto reporte =
        paso(rpj015, [&] { return std::make_unique<reportes::Reporte>(QStringLiteral("RPJ015"), TipDoc, DocId); });
    const Escritor enReporte(false, rpj015);
    porCabecera(c, [&](db::Recordset &cab) {
        paso(enReporte.paso(QStringLiteral("cabecera")), CabeceraResumen);
        lineasDatos(enReporte, c, cab);
        // The box query writes nothing: the heading above the table follows it unchanged.
        leeCasillas(c, importes);
        lineasTributos(enReporte, c, importes);
    });

    const QString nombrePlano = base + QStringLiteral(".PRN");
    const QString pasoPlano = QStringLiteral("Resumen ") + nombrePlano;
    const auto plano = paso(pasoPlano, [&] { return std::make_unique<SalidaTexto>(e.gsRutaReportes, nombrePlano); });
    {
        const EscribeEn enPlano(*plano);
        const Escritor enResumen(true, pasoPlano);
        porCabecera(c, [&](db::Recordset &cab) {
            lineasDatos(enResumen, c, cab);
            lineasTributos(enResumen, c, importes);
        });
    }

    // The text of the lines just composed, and its copy: never a file found in RPT or
    // TMP, which may be an earlier run's.
    const QString nombreTexto = NombreTexto(nombrePlano);
    const QString pasoTexto = QStringLiteral("Texto ") + nombreTexto;
    const QString nombreCopia = base + QStringLiteral(".TXT");
    const QString pasoCopia = QStringLiteral("Copia en TMP ") + nombreCopia;
    std::unique_ptr<SalidaTexto> texto, copia;
    if (conTexto) {
        texto = paso(pasoTexto, [&] {
            auto t = std::make_unique<SalidaTexto>(e.gsRutaReportes, nombreTexto);
            e.gsArchivoTexto = t->ruta();
            const EscribeEn enTexto(*t);
            ImprimeLineas(plano->lineas());
            return t;
        });
        copia = paso(pasoCopia, [&] {
            auto enTmp = std::make_unique<SalidaTexto>(core::gsRutaTmp, nombreCopia);
            for (const QString &linea : texto->lineas())
                enTmp->escribe(linea);
            return enTmp;
        });
    }

    struct Salida {
        QString paso;
        SalidaTexto *archivo;
    };
    std::vector<Salida> salidas{{pasoPlano, plano.get()}};
    if (conTexto)
        salidas.insert(salidas.end(), {{pasoTexto, texto.get()}, {pasoCopia, copia.get()}});
    files::Placement juntos;
    for (const Salida &s : salidas)
        paso(s.paso, [&] {
            s.archivo->prepara();
            s.archivo->agregaA(juntos);
        });
    // All three in place, the earlier ones kept aside until the report is registered:
    // a failure of either puts the earlier ones back.
    if (!juntos.place())
        throw FalloDePaso{salidas[size_t(juntos.failedAt())].paso, core::ErrorDe(juntos.failure().runtimeError())};
    paso(rpj015, [&] { reporte->Termina(); });
    juntos.keep();
}

QString resumenDe(const QString &TipDoc, const QString &DocId, const QString &Formulario, const QString &Periodo,
                  const QString &NumControl, const QString &Indicador, bool conTexto)
{
    const QString base = Formulario + Periodo + Indicador + NumControl;
    try {
        escribeResumen(base, TipDoc, DocId, claveDe(TipDoc, DocId, Formulario, Periodo, NumControl), conTexto);
    } catch (const FalloDePaso &f) {
        ReportaFallo(f.paso, f.error);
    }
    return base;
}

} // namespace

QString GeneraResumen(const QString &TipDoc, const QString &DocId, const QString &Formulario,
                      const QString &Periodo, const QString &NumControl, const QString &Indicador)
{
    return resumenDe(TipDoc, DocId, Formulario, Periodo, NumControl, Indicador, false);
}

QString GeneraResumenConTexto(const QString &TipDoc, const QString &DocId, const QString &Formulario,
                              const QString &Periodo, const QString &NumControl, const QString &Indicador)
{
    return resumenDe(TipDoc, DocId, Formulario, Periodo, NumControl, Indicador, true);
}

} // namespace resumen
