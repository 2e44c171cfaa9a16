#pragma once
// The detail registers' tests: the report fixture's installation (RPT folder, period 2004),
// the real dialogs registered with the opener, a scripted viewer that records the report it
// is handed, every message (the message box's and the windowless code's) recorded in one list
// and answered from a queue, and every modal dialog handed to the script of its class.

#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "core/ui/AbreFormulario.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"
#include "registers/RegistroRegistros.h"
#include "tests/reports/ReportesInstalacion.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <deque>
#include <functional>

// The viewer: the file names it was asked to show, in order.
class VisorGuion : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString sRut MEMBER sRut)
public:
    using QDialog::QDialog;
    Q_INVOKABLE void pDesencripta(const QString &, const QString &) {}
    QString sRut;
    static QStringList &mostrados()
    {
        static QStringList l;
        return l;
    }
};

class Registros : public ReportesInstalacion {
protected:
    void SetUp() override
    {
        ReportesInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        vb::setClock(QDateTime(QDate(2005, 3, 15), QTime(10, 20, 30)));
        ruc = Utilitarios().AgregaDigitoControl(QStringLiteral("2010006660"));
        core::gsRuc = ruc;
        core::setFuncionMensaje(ui::MsgBox);
        ui::setResponder([this](const ui::MessageRecord &m) {
            avisos.push_back(m);
            if (respuestas.empty())
                return int(ui::vbOK);
            const int r = respuestas.front();
            respuestas.pop_front();
            return r;
        });
        ui::setModalInterceptor([this](QDialog *d) {
            const QString clase = QString::fromLatin1(d->metaObject()->className()).section(u':', -1);
            abiertos << d->objectName();
            if (auto *v = qobject_cast<VisorGuion *>(d))
                VisorGuion::mostrados() << v->sRut;
            d->show();
            const auto guion = guiones.value(d->objectName(), guiones.value(clase));
            if (guion)
                guion(d);
            d->hide();
            return d->result();
        });
        VisorGuion::mostrados().clear();
        registros::RegistraFormulariosRegistros();
        core::RegistraFormulario(QStringLiteral("frmPreview"), [](QWidget *p) {
            auto *v = new VisorGuion(p);
            v->setObjectName(QStringLiteral("frmPreview"));
            return v;
        });
    }

    void TearDown() override
    {
        ui::setModalInterceptor({});
        ui::setResponder({});
        core::BorraRegistroFormularios();
        VisorGuion::mostrados().clear();
        ReportesInstalacion::TearDown();
    }

    // Opens a dialog by the opener's name; guiones says what the user does in it.
    QVariant abre(const QString &nombre, qint16 iAccion, const QVariantList &parametros, bool historico = false)
    {
        return core::AbreFormulario(ruc, iAccion, nombre, QString(), QString(), historico, QStringLiteral("001"),
                                    parametros);
    }

    // The rows a query gives, each as its columns joined by "|".
    QStringList filas(const QString &sql) const
    {
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        QStringList r;
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList c;
            for (int i = 0; i < rs->fieldCount(); ++i)
                c << rs->field(i).toString();
            r << c.join(u'|');
        }
        return r;
    }
    long cuenta(const QString &tabla) const
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + tabla, db::dbOpenSnapshot);
        return long(rs->field(0).toDouble());
    }
    QStringList textos() const
    {
        QStringList t;
        for (const auto &a : avisos)
            t << a.text;
        return t;
    }

    QString ruc;
    std::vector<ui::MessageRecord> avisos;
    std::deque<int> respuestas;
    QStringList abiertos;                                           // object names shown, in order
    QHash<QString, std::function<void(QDialog *)>> guiones;          // by object or class name
};
