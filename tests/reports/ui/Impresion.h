#pragma once
// The viewer and print dialog tests: the report fixture with the report
// dialogs registered, every message recorded (and answered OK), every modal
// dialog handed to the script of its class, and every printed document sent to
// a PDF file of a temporary folder and recorded.

#include "core/ui/AbreFormulario.h"
#include "platform/print/Printer.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "reports/ui/ImpRepDeclaracion.h"
#include "reports/ui/RegistroReportes.h"
#include "tests/reports/ReportesInstalacion.h"

#include <QDialog>
#include <QHash>
#include <QTemporaryDir>
#include <functional>

class Impresion : public ReportesInstalacion {
protected:
    void SetUp() override
    {
        ReportesInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_pdf.isValid());
        print::setTestOutput(m_pdf.path());
        ui::setResponder([this](const ui::MessageRecord &m) {
            avisos.push_back(m);
            return int(ui::vbOK);
        });
        ui::setModalInterceptor([this](QDialog *d) {
            const QString clase = QString::fromLatin1(d->metaObject()->className()).section(u':', -1);
            abiertos << clase;
            d->show();
            if (auto guion = guiones.value(clase))
                guion(d);
            d->hide();
            return d->result();
        });
        reportes::RegistraFormulariosReportes();
        core::gbRangoPag = false;
    }

    void TearDown() override
    {
        reportes::setHojasDePrueba({});
        print::printer().KillDoc();
        print::printer().setOrientation(print::vbPRORPortrait);
        print::setTestOutput(QString());
        ui::setModalInterceptor({});
        ui::setResponder({});
        core::BorraRegistroFormularios();
        core::gbRangoPag = false;
        core::giPagDesde = 0;
        core::giPagHasta = 0;
        ReportesInstalacion::TearDown();
    }

    // A report file of the RPT folder with these lines (code page 1252, CR LF).
    void escribeRpt(const QString &nombre, const QStringList &lineasArchivo)
    {
        QFile f(rpt(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString &l : lineasArchivo)
            f.write(vb::toCp1252(l) + "\r\n");
    }

    // A report of `hojas` sheets: on sheet s the text "Hoja s" at (1000, 1000) and a frame,
    // a new sheet between them.
    static QStringList hojas(int n)
    {
        QStringList l{QStringLiteral("<!font!>Courier New<!/font!>")};
        for (int s = 0; s < n; ++s) {
            if (s > 0)
                l << QStringLiteral("pNuevaHoja");
            l << QStringLiteral("pPos|1000|1000|Hoja %1|False|8|%1|").arg(s)
              << QStringLiteral("pCuadro|500|500|9000|3000|%1|").arg(s);
        }
        l << QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(n) << QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>");
        return l;
    }

    // The texts printed, each as "page:text".
    static QStringList impresos(const print::PrintedDocument &d)
    {
        QStringList out;
        for (const print::Drawn &x : d.drawn)
            if (x.kind == print::Drawn::Text)
                out << QStringLiteral("%1:%2").arg(x.page).arg(x.text);
        return out;
    }

    std::vector<ui::MessageRecord> avisos;
    QStringList abiertos;
    QHash<QString, std::function<void(QDialog *)>> guiones;
    QTemporaryDir m_pdf;
};
