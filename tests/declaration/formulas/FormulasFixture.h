#pragma once
// The box formulas on a real form: a declaration form built over the test installation, its
// recalculation engine live, boxes set either as the user types them (each with its cascade)
// or with their change handling held back, and the annex rows written as the assistants
// leave them.

#include "tests/declaration/FormFixture.h"

#include "core/data/Globales.h"
#include "declaration/calc/Formulas.h"
#include "declaration/calc/Motor.h"
#include "declaration/form/Frm869.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"

#include <QSignalBlocker>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class FormulasFixture : public FormFixture {
protected:
    static inline const QString kRuc = QStringLiteral("20512345671");
    static inline const QString kDiciembre = QStringLiteral("165.203249");

    void SetUp() override
    {
        FormFixture::SetUp();
        if (HasFatalFailure())
            return;
        core::gsIndiceDiciembre = kDiciembre;
        m_frm = nuevoFormulario();
    }

    void TearDown() override
    {
        m_frm.reset();
        FormFixture::TearDown();
    }

    std::unique_ptr<Frm869> nuevoFormulario() const
    {
        auto f = std::make_unique<Frm869>();
        f->sRuc = kRuc;
        return f;
    }

    Frm869 &frm() { return *m_frm; }
    declaracion::Formulas &formulas() { return m_frm->motor().formulas(); }
    QString caja(int n) const { return m_frm->boxText(n); }

    // Boxes set with their change handling held back.
    static void pon(Frm869 &f, std::initializer_list<std::pair<int, const char *>> valores)
    {
        for (const auto &[n, texto] : valores) {
            const QSignalBlocker bloqueo(f.box(n));
            f.setBoxText(n, QString::fromUtf8(texto));
        }
    }
    void pon(std::initializer_list<std::pair<int, const char *>> valores) { pon(*m_frm, valores); }

    // Every box emptied with its change handling held back.
    static void vacia(Frm869 &f)
    {
        for (const auto &[n, caja] : f.TxtValor) {
            const QSignalBlocker bloqueo(caja);
            caja->setText(QString());
        }
    }

    // A table of worked cases for one member: each case starts from empty boxes, sets its
    // inputs with their change handling held back, runs the member (whose writes cascade as
    // usual) and compares the boxes it names.
    struct Caso {
        std::vector<std::pair<int, const char *>> entradas;
        std::vector<std::pair<int, const char *>> esperadas;
    };
    void compruebaCasos(const std::function<void()> &miembro, const std::vector<Caso> &casos)
    {
        for (size_t i = 0; i < casos.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "case " << i);
            vacia(*m_frm);
            for (const auto &[n, texto] : casos[i].entradas)
                pon(*m_frm, {{n, texto}});
            miembro();
            for (const auto &[n, texto] : casos[i].esperadas)
                EXPECT_EQ(caja(n), QString::fromUtf8(texto)) << "box " << n;
        }
    }

    // An answer chosen without running the option's handler.
    static void elige(OpcionPar *par, int indice)
    {
        const auto manejador = std::exchange(par->alElegir, nullptr);
        par->limpia();
        if (indice >= 0)
            par->selecciona(indice);
        par->alElegir = manejador;
    }

    // Every write into a box, in the order each write's change handling ends.
    void registraEscrituras()
    {
        auto escrituras = std::make_shared<std::vector<std::pair<int, QString>>>();
        for (const auto &[n, caja] : m_frm->TxtValor)
            QObject::connect(caja, &QLineEdit::textChanged, caja,
                             [escrituras, n = n](const QString &t) { escrituras->emplace_back(n, t); });
        m_escrituras = escrituras;
    }
    const std::vector<std::pair<int, QString>> &escrituras() const { return *m_escrituras; }

    // ---- Rows as the assistants leave them ------------------------------------------------------
    void sql(const QString &sentencia) { database()->Execute(sentencia, db::dbFailOnError); }

    // A box row; a null value is written as Null.
    void filaCasilla(int casilla, const char *valor, const QString &correl = {})
    {
        const QString v = valor ? db::sqlQuote(QString::fromUtf8(valor)) : QStringLiteral("Null");
        if (correl.isEmpty())
            sql(QStringLiteral("INSERT INTO DET (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CASILLA, I_VALOR, IDCASILLA, "
                               "CNUMERO) VALUES ('%1', 6, '2004', '0971', '%2', %3, '01', '000000')")
                    .arg(kRuc).arg(casilla).arg(v));
        else
            sql(QStringLiteral("INSERT INTO HDET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, CASILLA, I_VALOR, "
                               "IDCASILLA, ESTADO, CNUMERO) VALUES (6, '%1', '2004', '0971', '%2', '%3', %4, '01', 0, "
                               "'000000')")
                    .arg(kRuc, correl).arg(casilla).arg(v));
    }

    // A movement row of a fixed-asset table (F971MOV_IME, F971MOVDA_IME or their sent copies).
    void movimiento(const QString &tabla, const QString &casilla, const QString &clase, const QString &saldo,
                    const QString &correl = {})
    {
        sql(QStringLiteral("INSERT INTO %1 (tip_doc_d, doc_id_d, periodo, formulario, semana, %2casilla, claseact, "
                           "SaldoFin, cnumero) VALUES (6, '%3', '2004', '0971', 0, %4'%5', '%6', '%7', '000000')")
                .arg(tabla, correl.isEmpty() ? QString() : QStringLiteral("correl, "), kRuc,
                     correl.isEmpty() ? QString() : db::sqlQuote(correl) + QStringLiteral(", "), casilla, clase, saldo));
    }

    // A monthly row of the working copy, as the box-128 assistant leaves it.
    void mensual(const QString &periodo, const QString &saluti, const QString &compen = QStringLiteral("0"),
                 const QString &otrcre = QStringLiteral("0"), const QString &pagoR = QStringLiteral("0"),
                 const QString &tipo = QStringLiteral("4"))
    {
        sql(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist) "
                           "VALUES ('%1', '%2', '%3', '%4', '%5', '%6')")
                .arg(periodo, saluti, compen, otrcre, pagoR, tipo));
    }

    // The price index of a month: replaced, or removed with an empty text.
    void indice(const QString &periodo, const QString &funcion)
    {
        sql(QStringLiteral("DELETE FROM PARAM WHERE Numero='975' AND Argumento='%1'").arg(periodo));
        if (!funcion.isEmpty())
            sql(QStringLiteral("INSERT INTO PARAM VALUES ('975', '%1', '%2', '999')").arg(periodo, funcion));
    }

private:
    std::unique_ptr<Frm869> m_frm;
    std::shared_ptr<std::vector<std::pair<int, QString>>> m_escrituras =
        std::make_shared<std::vector<std::pair<int, QString>>>();
};
