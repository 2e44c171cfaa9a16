/*
 * Checks core::AbreFormulario and its companions, which build a dialog from a factory registered
 * under a class name, fill its members from the arguments and return a value read from it. The
 * fixture registers scripted dialogs, and the modal interceptor records each dialog shown, lets
 * guion act as the user, then returns the dialog's result. QPointer entries turn null once a
 * dialog is deleted, which is how the tests see each dialog released after use or after an error.
 */
#include "core/ui/AbreFormulario.h"
#include "platform/ui/Modal.h"
#include "platform/vb/Runtime.h"
#include "tests/support/DialogosGuion.h"
#include "tests/support/QtPrinters.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Registers the scripted dialogs and records each dialog the opener shows;
// `guion` plays the user's part on it.
class Abridor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four form names map to AnexoGuion, so one scripted class stands for several annex
        // assistants.
        for (const char *clase : {"FrmAnexo128", "FrmAnexo103", "FrmAnexo105", "FrmAnexo108"})
            core::RegistraFormulario(QString::fromLatin1(clase), [](QWidget *p) { return new AnexoGuion(p); });
        core::RegistraFormulario(QStringLiteral("frmAsisCasillasEF"), [](QWidget *p) { return new GrillaGuion(p); });
        core::RegistraFormulario(QStringLiteral("frmAsistGastosSujRet"),
                                 [](QWidget *p) { return new GastosGuion(p); });
        core::RegistraFormulario(QStringLiteral("Frm869"), [](QWidget *p) { return new DeclaracionGuion(p); });
        core::RegistraFormulario(QStringLiteral("FrmTipPrnR"), [](QWidget *p) { return new ImpresionGuion(p); });
        core::RegistraFormulario(QStringLiteral("frmPreview"), [](QWidget *p) { return new PreviewGuion(p); });
        // The printed list is static and survives between tests, so it starts empty here.
        PreviewGuion::impresos()->clear();
        // Runs in place of the modal loop: it records the dialog, lets guion play the user and
        // returns whatever result guion left.
        ui::setModalInterceptor([this](QDialog *d) {
            mostrados.push_back(d);
            clases.append(QString::fromLatin1(d->metaObject()->className()));
            if (guion)
                guion(d);
            return d->result();
        });
    }
    void TearDown() override
    {
        // Drops the interceptor and every registration so no factory or handler carries into
        // another test.
        ui::setModalInterceptor({});
        core::BorraRegistroFormularios();
    }

    QVariant abre(const QString &nombre, qint16 accion = 1, const core::ParametrosFormulario &p = {})
    {
        // Fixed arguments: RUC, action, form name, the two box texts '481' and '483', history on,
        // correlative '002', then the form's items.
        return core::AbreFormulario(QStringLiteral("20100066603"), accion, nombre, QStringLiteral("481"),
                                    QStringLiteral("483"), true, QStringLiteral("002"), p);
    }

    // Left empty, the dialog returns its result untouched.
    std::function<void(QDialog *)> guion;
    std::vector<QPointer<QDialog>> mostrados;
    QStringList clases;
};

} // namespace

TEST_F(Abridor, NamesCompareExactlyAndUnknownOrUnregisteredOpenNothing)
{
    struct Caso { const char *nombre; const char *clase; };
    // Form names are compared exactly and differ from class names: 'frmanexo131' and 'frmAnexo103'
    // open, 'frmAnexo131' and 'FrmAnexo103' do not.
    const Caso casos[] = {
        {"frmanexo131", "AnexoGuion"}, {"frmAnexo131", nullptr}, {"FrmAnexo103", nullptr},
        {"frmAnexo103", "AnexoGuion"}, {"frmanexo317A", nullptr} /* FrmAnexo317A not registered */,
        {"frmNoExiste", nullptr},      {"", nullptr},
    };
    for (const Caso &c : casos) {
        clases.clear();
        const QVariant r = abre(QString::fromLatin1(c.nombre));
        SCOPED_TRACE(c.nombre);
        if (c.clase) {
            EXPECT_EQ(clases, QStringList{QString::fromLatin1(c.clase)});
            EXPECT_TRUE(r.isValid());
        } else {
            EXPECT_TRUE(clases.isEmpty());
            EXPECT_FALSE(r.isValid());
        }
    }
}

TEST_F(Abridor, AnnexSetsOnlyItsMembersReturnsItsTotalAndIsReleased)
{
    // Accepted: its total; the 105 assistant takes neither box text.
    guion = [](QDialog *d) {
        auto *a = static_cast<AnexoGuion *>(d);
        EXPECT_EQ(a->sRuc, QStringLiteral("20100066603"));
        EXPECT_EQ(a->iAccion, 1);
        // The 105 assistant is given neither box text, so both keep kSinAsignar.
        EXPECT_EQ(a->sCasilla481, kSinAsignar);
        EXPECT_EQ(a->sCasilla483, kSinAsignar);
        EXPECT_TRUE(a->bHistorico);
        EXPECT_EQ(a->sCorrel, QStringLiteral("002"));
        a->dTotal = 12345;
        a->accept();
    };
    const QVariant aceptado = abre(QStringLiteral("frmAnexo105"));
    // An annex's result is always a double: dTotal when accepted, 0 when cancelled.
    EXPECT_EQ(aceptado.typeId(), QMetaType::Double);
    EXPECT_EQ(aceptado.toDouble(), 12345.0);
    EXPECT_TRUE(mostrados.back().isNull()) << "released after reading the result";

    // Cancelled: the double 0; the 128 assistant gets both box texts.
    guion = [](QDialog *d) {
        auto *a = static_cast<AnexoGuion *>(d);
        EXPECT_EQ(a->sCasilla481, QStringLiteral("481"));
        EXPECT_EQ(a->sCasilla483, QStringLiteral("483"));
        a->reject();
    };
    const QVariant cancelado = abre(QStringLiteral("frmanexo131"));
    EXPECT_EQ(cancelado.typeId(), QMetaType::Double);
    EXPECT_EQ(cancelado.toDouble(), 0.0);
}

TEST_F(Abridor, TextResultsAndTheirItems)
{
    // Box total of the detail dialog, empty without rows; items as members.
    guion = [](QDialog *d) {
        auto *g = static_cast<GrillaGuion *>(d);
        EXPECT_EQ(g->sCasilla, QStringLiteral("301"));
        EXPECT_EQ(g->sTitulo, QStringLiteral("Caja y bancos"));
        EXPECT_EQ(g->iAccion, 1);
        g->reject();
    };
    // Item 0 becomes sCasilla and item 1 sTitulo; the result is TxtTotalImp's text, a QString even
    // when empty.
    const QVariant vacio = abre(QStringLiteral("frasiscasillasef"), 1, {QStringLiteral("301"), QStringLiteral("Caja y bancos")});
    EXPECT_EQ(vacio.typeId(), QMetaType::QString);
    EXPECT_EQ(vacio.toString(), QString());
    guion = [](QDialog *d) { static_cast<GrillaGuion *>(d)->TxtTotalImp->setText(QStringLiteral("1,500")); };
    EXPECT_EQ(abre(QStringLiteral("frasiscasillasef"), 1, {QStringLiteral("301"), QString()}).toString(),
              QStringLiteral("1,500"));

    // The expense-lines assistant: two captions, each filled or cut to 30: 60 characters.
    guion = [](QDialog *d) {
        auto *g = static_cast<GastosGuion *>(d);
        EXPECT_EQ(g->sTipoDoc, QStringLiteral("06"));
        EXPECT_EQ(g->sNumeroDoc, QStringLiteral("X1"));
        g->lblTotBase->setText(QStringLiteral("1,234"));
        // Thirty-five nines, to show the second caption is cut to 30.
        g->lblTotMtoRet->setText(QString(35, QLatin1Char('9')));
    };
    const QString dos = abre(QStringLiteral("frmAsistGastosSujRet"), 0, {QStringLiteral("06"), QStringLiteral("X1")}).toString();
    EXPECT_EQ(dos.size(), 60);
    // Each caption is padded or cut to 30: '1,234' plus 25 spaces, then 30 nines, 60 characters.
    EXPECT_EQ(dos, QStringLiteral("1,234").leftJustified(30) + QString(30, QLatin1Char('9')));
}

TEST_F(Abridor, ErrorsReachTheCallerAndReleaseTheDialog)
{
    // A missing item.
    try {
        // The detail dialog needs two items; with one, error 9 is raised before any dialog is
        // shown.
        abre(QStringLiteral("frasiscasillasef"), 1, {QStringLiteral("301")});
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), 9);
    }
    // An 8-bit action out of range.
    try {
        // The action must fit 8 bits; 256 raises error 6, also before showing anything.
        abre(QStringLiteral("frasiscasillasef"), 256, {QStringLiteral("301"), QString()});
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_TRUE(clases.isEmpty()) << "nothing shown";
    // A failure while the dialog runs.
    guion = [](QDialog *) { throw std::runtime_error("load failed"); };
    // An exception while the dialog runs reaches the caller, and the dialog is still deleted.
    EXPECT_THROW(abre(QStringLiteral("frmAnexo103")), std::runtime_error);
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_TRUE(mostrados.back().isNull());
}

TEST_F(Abridor, DeclarationReadsItsItemsByTheFormsHistoryFlag)
{
    // A local DeclaracionGuion serves only as a record of the members the shown dialog received.
    DeclaracionGuion visto;
    guion = [&visto](QDialog *d) {
        auto *f = static_cast<DeclaracionGuion *>(d);
        visto.iAccion = f->iAccion;
        visto.sRuc = f->sRuc;
        visto.sRazon = f->sRazon;
        visto.bHistorico = f->bHistorico;
        visto.sCorrel = f->sCorrel;
        visto.sNumControl = f->sNumControl;
    };
    // New: nothing read from the list.
    EXPECT_TRUE(core::AbreDeclaracion(0, {}));
    EXPECT_EQ(visto.iAccion, 0);
    EXPECT_EQ(visto.sRuc, kSinAsignar);

    // Stored: items 0 to 2 only.
    EXPECT_TRUE(core::AbreDeclaracion(1, {QStringLiteral("20100066603"), QStringLiteral("ANDES"), false}));
    EXPECT_EQ(visto.sRuc, QStringLiteral("20100066603"));
    EXPECT_EQ(visto.sRazon, QStringLiteral("ANDES"));
    EXPECT_FALSE(visto.bHistorico);
    EXPECT_EQ(visto.sCorrel, kSinAsignar);

    // Sent: items 3 and 4 too.
    EXPECT_TRUE(core::AbreDeclaracion(1, {QStringLiteral("20100066603"), QStringLiteral("ANDES"), true,
                                          QStringLiteral("001"), QStringLiteral("00000042")}));
    EXPECT_TRUE(visto.bHistorico);
    EXPECT_EQ(visto.sCorrel, QStringLiteral("001"));
    EXPECT_EQ(visto.sNumControl, QStringLiteral("00000042"));

    // An empty factory unregisters Frm869, so the declaration can no longer open and false is
    // returned.
    core::RegistraFormulario(QStringLiteral("Frm869"), {});
    EXPECT_FALSE(core::AbreDeclaracion(0, {}));
}

TEST_F(Abridor, PrintDialogAndViewer)
{
    bool historico = false;
    // AbreImpresion passes its flag as the dialog's bHistorico property.
    guion = [&historico](QDialog *d) { historico = d->property("bHistorico").toBool(); };
    EXPECT_TRUE(core::AbreImpresion(true));
    EXPECT_TRUE(historico);

    // Only exactly "Vprevia" shows the viewer; any other mode prints at once.
    clases.clear();
    guion = [](QDialog *d) { EXPECT_EQ(d->property("sRut").toString(), QStringLiteral("00000001.PRN")); };
    EXPECT_TRUE(core::AbrePreview(QStringLiteral("00000001.PRN"), QStringLiteral("Vprevia")));
    EXPECT_EQ(clases, QStringList{QStringLiteral("PreviewGuion")});
    EXPECT_TRUE(PreviewGuion::impresos()->isEmpty());

    clases.clear();
    // The mode comparison is case-sensitive: 'vprevia' and 'xx' print at once, recorded as
    // 'file|mode', and still return true.
    for (const char *modo : {"vprevia", "xx"})
        EXPECT_TRUE(core::AbrePreview(QStringLiteral("00000002.PRN"), QString::fromLatin1(modo)));
    EXPECT_TRUE(clases.isEmpty());
    EXPECT_EQ(*PreviewGuion::impresos(),
              (QStringList{QStringLiteral("00000002.PRN|vprevia"), QStringLiteral("00000002.PRN|xx")}));
}

TEST_F(Abridor, ADialogWithoutMembersByItsClass)
{
    // An unregistered class shows nothing and returns false.
    EXPECT_FALSE(core::MuestraFormulario(QStringLiteral("FrmImportar")));
    EXPECT_TRUE(clases.isEmpty());
    core::RegistraFormulario(QStringLiteral("FrmImportar"), [](QWidget *p) { return new ImpresionGuion(p); });
    EXPECT_TRUE(core::MuestraFormulario(QStringLiteral("FrmImportar")));
    EXPECT_EQ(clases, QStringList{QStringLiteral("ImpresionGuion")});
    EXPECT_TRUE(mostrados.back().isNull()) << "released once shown";
}
