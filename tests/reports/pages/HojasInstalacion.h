#pragma once
// The sheets' tests: the report fixture, a declaration written as the store
// writes it, and the sheets printed into a report file read back.

#include "core/data/Globales.h"
#include "host/Envio.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "reports/files/Reporte.h"
#include "reports/files/ValoresCasilla.h"
#include "reports/pages/HojasDeclaracion.h"
#include "tests/declaration/FilasDeclaracion.h"
#include "tests/reports/ReportesInstalacion.h"

#include <QFile>
#include <functional>
#include <map>
#include <optional>

// The full declaration of the expected files: its box rows and its header's values
// ("@ruc", "@razon", "@banco", "@cheque", "@control", "@norden").
struct DeclaracionLlena {
    std::map<QString, QString> casillas;
    std::map<QString, QString> cabecera;

    static DeclaracionLlena lee()
    {
        DeclaracionLlena d;
        QFile f(QStringLiteral(PAGINAS_DATOS "/declaracion_llena.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return d;
        for (const QString &linea : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (linea.isEmpty() || linea.startsWith(u'#'))
                continue;
            const qsizetype barra = linea.indexOf(u'|');
            const QString clave = linea.left(barra);
            (clave.startsWith(u'@') ? d.cabecera : d.casillas)[clave] = linea.mid(barra + 1);
        }
        return d;
    }
};

class HojasInstalacion : public ReportesInstalacion {
protected:
    static inline const QString kRuc = QStringLiteral("20512345671");

    void SetUp() override
    {
        ReportesInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        core::gsRuc = kRuc;
        core::gsRazonSocial = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
        core::gsCorrel.clear();
        core::gsNumControl.clear();
        core::gbHistorico = false;
    }

    void TearDown() override
    {
        core::gsRuc.clear();
        core::gsRazonSocial.clear();
        core::gsCorrel.clear();
        core::gsNumControl.clear();
        core::gbHistorico = false;
        ReportesInstalacion::TearDown();
    }

    // A stored declaration: its header and these box rows (box number, text).
    void graba(const std::map<QString, QString> &casillas, const QString &ruc = kRuc)
    {
        db::Transaction t(*database());
        filas::Cabecera(*database(), ruc);
        for (const auto &[casilla, valor] : casillas)
            filas::Casilla(*database(), ruc, casilla, valor);
        t.commit();
    }

    void ejecuta(const QString &sql) { database()->Execute(sql, db::dbFailOnError); }

    // One row of a detail table (or of DET, ACTA) of the declaration: the key added to these
    // columns; a column left out is Null.
    void fila(const QString &tabla, const std::map<QString, QString> &columnas, const QString &ruc = kRuc)
    {
        if (tabla.compare(QLatin1String("DET"), Qt::CaseInsensitive) == 0) {
            filas::Casilla(*database(), ruc, columnas.at(QStringLiteral("CASILLA")),
                           columnas.at(QStringLiteral("I_VALOR")));
            return;
        }
        QStringList nombres{"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO", "CNUMERO"};
        QStringList valores{"6", db::sqlEscape(ruc), "2004", "0971", "000000"};
        if (tabla.compare(QLatin1String("ACTA"), Qt::CaseInsensitive) != 0) {
            nombres << QStringLiteral("SEMANA");
            valores << QStringLiteral("0");
        }
        for (const auto &[c, v] : columnas) {
            nombres << c;
            valores << db::sqlEscape(v);
        }
        ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3')")
                    .arg(tabla, nombres.join(QStringLiteral(", ")), valores.join(QStringLiteral("', '"))));
    }

    // The rows of a case of the expected files (datos/<caso>.filas), in one transaction; the
    // declaration's header first when there is none.
    void cargaFilas(const QString &caso)
    {
        QFile f(QStringLiteral(PAGINAS_DATOS "/") + caso + QStringLiteral(".filas"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caso.toStdString();
        db::Transaction t(*database());
        if (database()->OpenRecordset(QStringLiteral("SELECT * FROM CAB"), db::dbOpenSnapshot)->EOF_())
            filas::Cabecera(*database(), kRuc);
        for (const QString &linea : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            QStringList campos = linea.split(u'|');
            const QString tabla = campos.takeFirst();
            std::map<QString, QString> columnas;
            for (const QString &c : campos)
                columnas[c.section(u'=', 0, 0)] = c.section(u'=', 1);
            fila(tabla, columnas);
        }
        t.commit();
    }

    // What the writing leaves in a report file: its bytes, or its lines.
    QByteArray imprimeBytes(const std::function<void()> &escritura)
    {
        QString nombre;
        {
            reportes::Reporte rep(QStringLiteral("RPJ001"), 6, core::gsRuc);
            escritura();
            nombre = rep.Termina();
        }
        QFile f(rpt(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList imprime(const std::function<void()> &escritura)
    {
        QStringList l = vb::fromCp1252(imprimeBytes(escritura)).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    // The box values, then sheets 0 to 3, as the driver runs them.
    static void cuatroHojas()
    {
        reportes::pConsulta();
        reportes::pHoja1();
        reportes::pHoja2();
        reportes::pHoja3();
        reportes::pHoja4();
    }

    static QByteArray esperado(const QString &nombre)
    {
        QFile f(QStringLiteral(PAGINAS_DATOS "/") + nombre);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing expected file>");
    }

    // Byte for byte; on a difference, the first line that differs.
    static void comparaConEsperado(const QByteArray &escrito, const QString &nombre)
    {
        const QByteArray e = esperado(nombre);
        if (escrito == e)
            return;
        const QList<QByteArray> a = escrito.split('\n'), b = e.split('\n');
        for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
            if (a.value(i) != b.value(i)) {
                ADD_FAILURE() << nombre.toStdString() << " differs at line " << i + 1
                              << ":\n  written:  " << a.value(i).toStdString()
                              << "\n  expected: " << b.value(i).toStdString();
                return;
            }
        }
        ADD_FAILURE() << nombre.toStdString() << " differs";
    }

    // The text written at x, y of the sheet; nothing when none is.
    static std::optional<QString> textoEn(const QStringList &lineas, int hoja, int x, int y)
    {
        const QString inicio = QStringLiteral("pPos|%1|%2|").arg(x).arg(y);
        const QString fin = QStringLiteral("|%1|").arg(hoja);
        for (const QString &l : lineas) {
            if (l.startsWith(inicio) && l.endsWith(fin)) {
                const QStringList campos = l.split(u'|');
                return campos.value(3);
            }
        }
        return std::nullopt;
    }
};
