#pragma once
// The summary tests' fixture: the core fixture (a test installation, messages
// recorded) with quenor's lock in a folder of its own, the clock set, and
// helpers that store a declaration and read what a run left behind.

#include "core/data/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"
#include "reports/files/EstadoReporte.h"
#include "summary/EstadoResumen.h"
#include "summary/Main000.h"
#include "tests/core/CoreInstalacion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

// A command line as the host builds it: type, RUC filled to 15, form, period, indicator, control.
inline const QString kRuc = QStringLiteral("20100000001");
inline const QString kArgumento = QStringLiteral("0620100000001    0971200400A00012345");
inline const QString kBase = QStringLiteral("0971200400A00012345");
inline const QDateTime kAhora(QDate(2005, 3, 14), QTime(9, 26, 53));

// A stored header of that declaration, paid in cash, not rectifying.
struct Cabecera {
    db::Variant efectivo = QStringLiteral("1500");
    db::Variant cheque = QStringLiteral(" ");
    db::Variant banco = QStringLiteral(" ");
    db::Variant numeroCheque = QStringLiteral(" ");
    db::Variant rectifica = QStringLiteral("0");
    QString periodo = QStringLiteral("2004");
    int tipo = 6;
    QString ruc = kRuc;
    QString formulario = QStringLiteral("0971");
};

class ResumenInstalacion : public CoreInstalacion {
protected:
    void SetUp() override
    {
        CoreInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_runtime.isValid());
        m_teniaXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_xdg = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        m_cwd = QDir::currentPath();
        vb::setClock(kAhora);
        resumen::Estado() = resumen::EstadoResumen();
        reportes::Estado() = reportes::EstadoReporte();
        agregaContribuyente(6, kRuc, QStringLiteral("DISTRIBUIDORA PEÑA Y CÍA S.A.C."));
    }

    void TearDown() override
    {
        vb::setClock(QDateTime());
        if (m_teniaXdg)
            qputenv("XDG_RUNTIME_DIR", m_xdg);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        QDir::setCurrent(m_cwd);
        resumen::Estado() = resumen::EstadoResumen();
        reportes::Estado() = reportes::EstadoReporte();
        core::gsSQL.clear();
        CoreInstalacion::TearDown();
    }

    // quenor's entry as the program runs it, with the clock set.
    int corre(const QString &argumento = kArgumento) { return resumen::Main({argumento}); }

    void agregaContribuyente(int tipo, const QString &ruc, const db::Variant &nombre)
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM CONT WHERE 1=0"));
        rs->AddNew();
        rs->setField("TIP_DOC_D", tipo);
        rs->setField("DOC_ID_D", ruc);
        rs->setField("USUARIO", host::kDemoUser);
        rs->setField("NOMBRE", nombre);
        rs->Update();
    }

    void agregaCabecera(const Cabecera &c)
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM CAB WHERE 1=0"));
        rs->AddNew();
        rs->setField("DOC_ID_D", c.ruc);
        rs->setField("TIP_DOC_D", c.tipo);
        rs->setField("PERIODO", c.periodo);
        rs->setField("FORMULARIO", c.formulario);
        rs->setField("FEC_PRO", "14/03/2005");
        rs->setField("BCOLIBRAD", c.banco);
        rs->setField("NROCHEQUE", c.numeroCheque);
        rs->setField("CHEQUE", c.cheque);
        rs->setField("EFECTIVO", c.efectivo);
        rs->setField("ESTADO", 0);
        rs->setField("RECTIFICA", c.rectifica);
        rs->setField("CNUMERO", "000000");
        rs->Update();
    }

    void agregaCasillas(const std::vector<std::pair<QString, db::Variant>> &casillas, const Cabecera &c = Cabecera())
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM DET WHERE 1=0"));
        for (const auto &[casilla, valor] : casillas) {
            rs->AddNew();
            rs->setField("DOC_ID_D", c.ruc);
            rs->setField("TIP_DOC_D", c.tipo);
            rs->setField("PERIODO", c.periodo);
            rs->setField("FORMULARIO", c.formulario);
            rs->setField("CASILLA", casilla);
            rs->setField("I_VALOR", valor);
            rs->setField("IDCASILLA", "01");
            rs->setField("CNUMERO", "000000");
            rs->Update();
        }
    }

    // The stored declaration changed after a run: paid by cheque now and box 146 another
    // amount, so a run that wrote its summary would change all three files, and make each larger.
    void cambiaDeclaracion()
    {
        database()->Execute(QStringLiteral(
            "UPDATE CAB SET EFECTIVO=' ', CHEQUE='12000', BCOLIBRAD='03', NROCHEQUE='45678'"));
        database()->Execute(QStringLiteral("UPDATE DET SET I_VALOR='54321' WHERE CASILLA='146'"));
    }

    QString rpt(const QString &nombre) const { return folder() + QStringLiteral("RPT/") + nombre; }
    QString tmp(const QString &nombre) const { return folder() + QStringLiteral("TMP/") + nombre; }
    QString traza() const { return folder() + QStringLiteral("Trace.txt"); }

    // Every file of a folder, hidden ones and temporaries included.
    static QStringList archivos(const QString &carpeta)
    {
        return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    static QByteArray bytes(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The file's lines, decoded; {"<missing>"} when it is not there.
    static QStringList lineas(const QString &ruta)
    {
        QStringList l;
        if (!files::readLines(ruta, l))
            return {QStringLiteral("<missing>")};
        return l;
    }

    // The plain summary, its text and the copy in TMP, each as "path|inode|bytes": a file
    // put in its place anew is another file even with the same bytes. "<missing>" when absent.
    QStringList salidas(const QString &base = kBase) const
    {
        QStringList s;
        for (const QString &ruta : {rpt(base + QStringLiteral(".PRN")), rpt(base + QStringLiteral(".txt")),
                                    tmp(base + QStringLiteral(".TXT"))}) {
            struct stat st {};
            const bool hay = ::stat(QFile::encodeName(ruta).constData(), &st) == 0;
            s << ruta + u'|' + (hay ? QString::number(st.st_ino) : QStringLiteral("<missing>")) + u'|'
                     + QString::fromLatin1(bytes(ruta));
        }
        return s;
    }

    // SPOOL rows as "CodRep|Secuencia|Archivo|TIP_DOC_D|Doc_id_d", Null as "<null>".
    QStringList spool() const
    {
        auto rs = database()->OpenRecordset(
            QStringLiteral("SELECT CodRep, Secuencia, Archivo, TIP_DOC_D, Doc_id_d FROM SPOOL ORDER BY Archivo"),
            db::dbOpenSnapshot);
        QStringList filas;
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList f;
            for (int i = 0; i < 5; ++i)
                f << (rs->field(i).isNull() ? QStringLiteral("<null>") : rs->field(i).toString());
            filas << f.join(u'|');
        }
        return filas;
    }

    // The messages as "title: text", as the program writes them.
    QStringList textos() const
    {
        QStringList t;
        for (const Mensajito &m : mensajes)
            t << m.titulo + QStringLiteral(": ") + m.texto;
        return t;
    }

private:
    QTemporaryDir m_runtime;
    QByteArray m_xdg;
    bool m_teniaXdg = false;
    QString m_cwd;
};
