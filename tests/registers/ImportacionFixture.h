#pragma once
// The detail imports on fixture files: an import folder in the installation, the file written
// as given (CR LF), a run without its dialog, and what a run left behind (rows, SPOOL, the
// report's lines and its findings).

#include "registers/ImportacionDetalle.h"
#include "registers/ReglasCasilla.h"
#include "registers/ReglasRetencion.h"
#include "tests/registers/RegistrosFixture.h"

class Importaciones : public Registros {
protected:
    void SetUp() override
    {
        Registros::SetUp();
        if (HasFatalFailure())
            return;
        carpeta = folder() + QStringLiteral("IMPORTAR");
        ASSERT_TRUE(QDir().mkpath(carpeta));
    }

    QString archivoRetenciones() const { return carpeta + QStringLiteral("/0971") + ruc + QStringLiteral("RETENC41.TXT"); }
    QString archivoCasilla(const QString &casilla) const
    {
        return carpeta + QStringLiteral("/0971") + ruc + casilla + QStringLiteral(".TXT");
    }
    static void escribe(const QString &ruta, const QByteArray &bytes)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static void escribe(const QString &ruta, const QStringList &lineas)
    {
        QByteArray b;
        for (const QString &l : lineas)
            b += vb::toCp1252(l) + "\r\n";
        escribe(ruta, b);
    }

    registros::ImportacionDetalle::Resultado importa(registros::ReglasImportacion &reglas)
    {
        reglas.Prepara();
        registros::ImportacionDetalle imp(*database(), reglas, carpeta, QStringLiteral("Titulo"));
        return imp.ejecuta();
    }
    registros::ImportacionDetalle::Resultado retenciones(const QStringList &lineas)
    {
        escribe(archivoRetenciones(), lineas);
        registros::ReglasRetencion reglas(ruc);
        return importa(reglas);
    }
    registros::ImportacionDetalle::Resultado casilla(const QString &c, const QStringList &lineas)
    {
        escribe(archivoCasilla(c), lineas);
        registros::ReglasCasilla reglas(ruc, c);
        return importa(reglas);
    }

    // A retention line: the ten fields, each followed by "|".
    static QString linea(const QStringList &campos) { return campos.join(u'|') + u'|'; }
    static QString retencion(const QString &tipo = "1", const QString &numero = "12345678", const QString &base = "1000",
                             const QString &acuerdo = "20040615", const QString &pago = "20050407")
    {
        return linea({tipo, numero, "", "QUISPE", "", "ANA", "", acuerdo, base, pago});
    }

    // The texts of a report's pPos lines, without their five blanks of margin.
    QStringList textosReporte(const QString &nombre) const
    {
        QStringList t;
        for (const QString &l : lineas(nombre))
            if (l.startsWith(QLatin1String("pPos|")))
                t << l.section(u'|', 3, 3).mid(5);
        return t;
    }
    // The messages of its finding lines (after the two fields' 32 characters).
    QStringList hallazgos(const QString &nombre) const
    {
        QStringList h;
        for (const QString &t : textosReporte(nombre))
            if (t.startsWith(QLatin1String("     ")) && t.size() > 37 && !t.contains(QLatin1String("ERRORES AL IMPORTAR")))
                h << t.mid(5 + 32);
        return h;
    }
    QStringList retencionesGuardadas() const
    {
        return filas(QStringLiteral(
            "SELECT tipo_doc, nro_doc, tipo_des, des_nom_razon, des_razon, des_apellido_p, des_apellido_m, des_nombres, "
            "format(fec_dist_div,'yyyymmdd'), mto_imp_base, mto_retenc, format(fec_pago,'yyyymmdd'), cnumero "
            "FROM TMPF971REDUIT ORDER BY nro_doc, fec_pago"));
    }

    QString carpeta;
};
