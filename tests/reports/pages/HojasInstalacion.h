#pragma once
// The sheets' tests: the report fixture, a declaration written as the store
// writes it, and the sheets printed into a report file read back.

#include "core/data/Globales.h"
#include "host/Envio.h"
#include "platform/db/Database.h"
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
