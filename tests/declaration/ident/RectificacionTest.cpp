// The rectification question, its scope boxes and the ITF question: the pages of both tab
// strips, the income-tax debt lines, the ITF lines and the answers they leave.

#include "tests/declaration/FormFixture.h"

#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <map>

namespace {

const QString kRuc = QStringLiteral("20512345671");
// Compared word for word with the message the form shows, so its text, accents and spacing must
// match the form exactly; the tests expect it exactly once, when the rectification answer becomes
// "Si".
const QString kRecuerde = QStringLiteral("Recuerde que debe consignar información en todas las casillas inclusive "
                                         "aquellas que no está rectificando.");
// The confirmation asked when the ITF answer of a declaration that is not rectifying is turned to
// "No" while its lines hold a balance.
const QString kSaldoITF = QStringLiteral("Tiene saldo por regularizar del ITF. Si selecciona no, la información será "
                                         "eliminada. ¿Confirma que va a eliminar los datos ?");
// The income-tax debt lines that conDeuda fills and that the rectification scope empties or keeps;
// the order only sets the order of the checks.
const std::initializer_list<int> kDeuda = {137, 138, 139, 505, 141, 144, 145, 146, 180};
// Every ITF line that a confirmed "No" empties, including 161, 165 and 565, which are checked for
// text but not for being opened.
const std::initializer_list<int> kItf = {155, 156, 157, 158, 159, 160, 161, 163, 164, 165, 181, 565};

// Snapshots the box texts by number so that a later state can be compared with `==`, which checks
// every key and value at once.
std::map<int, QString> textos(const Frm869 &f, std::initializer_list<int> casillas)
{
    std::map<int, QString> m;
    for (int n : casillas)
        m[n] = f.boxText(n);
    return m;
}

// Gives true only when every income-tax page (1, 2, 3 and 5 of SSTab1; 1 and 2 of SSTab2) is in
// the state asked for and pages 0 and 4 of SSTab1 and 0 of SSTab2 are enabled; for example, false
// with page 3 still enabled gives false.
bool paginasRenta(const Frm869 &f, bool habilitadas)
{
    for (int p : {1, 2, 3, 5})
        if (Frm869::tabEnabled(f.SSTab1, p) != habilitadas)
            return false;
    for (int p : {1, 2})
        if (Frm869::tabEnabled(f.SSTab2, p) != habilitadas)
            return false;
    // Never touched here.
    return Frm869::tabEnabled(f.SSTab1, 0) && Frm869::tabEnabled(f.SSTab1, 4) && Frm869::tabEnabled(f.SSTab2, 0);
}

} // namespace

class Rectificacion : public FormFixture {
protected:
    // Boxes written as typed, then all of `llenas` hold something.
    static void llena(Frm869 &f, std::initializer_list<std::pair<int, const char *>> textos,
                      std::initializer_list<int> llenas)
    {
        for (const auto &[n, texto] : textos)
            f.setBoxText(n, QString::fromLatin1(texto));
        // Checks the lines the form derives, such as 138 or 146, as well as the typed ones, so a
        // case never starts with an empty debt line it could not tell apart from one it emptied.
        for (int n : llenas)
            ASSERT_FALSE(f.boxText(n).isEmpty()) << n;
    }
    // A new declaration with every debt line filled: the tax gives the balance 138, 139, 505
    // and 146, the user types 137, 141, 144, 145 and 180.
    static void conDeuda(Frm869 &f)
    {
        eligeDeclarante(f, kRuc);
        llena(f, {{113, "5,000"}, {137, "1"}, {141, "100"}, {144, "200"}, {145, "50"}, {180, "10"}},
              kDeuda);
    }
    // The ITF answered "Si" with every line filled.
    static void conItf(Frm869 &f)
    {
        // The answer "Si" is given first because it opens the ITF lines (see
        // SiDelItfAbreSusLineas), so the texts are written into open boxes.
        f.OptITF->selecciona(1);
        llena(f, {{155, "10,000"}, {156, "4,000"}, {163, "100"}, {164, "50"}, {181, "500"}},
              kItf);
    }
};

TEST_F(Rectificacion, EstadosPorRespuestaYAlcance)
{
    const auto si = [](Frm869 &f) { f.OptRectifica->selecciona(1); };
    const auto no = [](Frm869 &f) { f.OptRectifica->selecciona(0); };
    // Each factory returns a step that captures the tick state by value, so one table row can tick
    // and then untick the same box.
    const auto renta = [](bool v) { return [v](Frm869 &f) { f.ChkRenta->setChecked(v); }; };
    const auto itf = [](bool v) { return [v](Frm869 &f) { f.ChkITF->setChecked(v); }; };
    struct Caso {
        const char *nombre;
        std::vector<std::function<void(Frm869 &)>> pasos;
        bool ticRenta, ticItf, alcanceHabilitado, marcoItf, paginas;
        bool deudaVacia;      // else every line as it was
        bool abiertas144y180; // else closed
        int respuestaItf;     // -1: none, as it was
    };
    // Worked case "Si, ITF only": the income-tax pages close, every debt line empties, 144 and 180
    // close and the ITF answer becomes "Si" (1).
    const Caso casos[] = {
        {"No", {si, no}, false, false, false, true, true, false, true, -1},
        {"Si just selected", {si}, false, false, true, false, true, false, true, -1},
        {"Si, income tax only", {si, renta(true)}, true, false, true, false, true, false, true, 0},
        {"Si, ITF only", {si, itf(true)}, false, true, true, false, false, true, false, 1},
        {"Si, both", {si, itf(true), renta(true)}, true, true, true, false, true, true, true, 1},
        {"Si, neither after a change", {si, renta(true), renta(false)}, false, false, true, false, false, true, false, 0},
        // The lines the ITF alone emptied are not refilled.
        {"No after both", {si, itf(true), renta(true), no}, false, false, false, true, true, true, true, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Cleared per case, so the count checked after the form closes covers only this case's
        // steps.
        mensajes.clear();
        abre(0, {}, [&](Frm869 &f) {
            conDeuda(f);
            // Taken after filling and before the steps, so "as it was" means the filled values,
            // not those of a blank form.
            const auto antes = textos(f, kDeuda);
            for (const auto &paso : c.pasos)
                paso(f);
            // Lets any queued reactions to the ticks settle before the states are read.
            QApplication::processEvents();
            EXPECT_EQ(f.ChkRenta->isChecked(), c.ticRenta);
            EXPECT_EQ(f.ChkITF->isChecked(), c.ticItf);
            EXPECT_EQ(f.ChkRenta->isEnabled(), c.alcanceHabilitado);
            EXPECT_EQ(f.ChkITF->isEnabled(), c.alcanceHabilitado);
            EXPECT_EQ(f.Frame27->isEnabled(), c.marcoItf);
            EXPECT_TRUE(paginasRenta(f, c.paginas));
            for (int n : kDeuda)
                EXPECT_EQ(f.boxText(n), c.deudaVacia ? QString() : antes.at(n)) << n;
            for (int n : {144, 180}) {
                EXPECT_EQ(Frm869::isOpened(f.box(n)), c.abiertas144y180) << n;
                EXPECT_EQ(f.boxEnabled(n), c.abiertas144y180) << n;
            }
            // seleccion() gives -1 when neither answer is chosen, which is how the "none" cases
            // are checked.
            EXPECT_EQ(f.OptITF->seleccion(), c.respuestaItf);
        });
        // The reminder once, on "Si"; a rectifying declaration's ITF "No" asks nothing.
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, kRecuerde);
        EXPECT_EQ(mensajes[0].style, ui::vbOKOnly + ui::vbExclamation);
        EXPECT_EQ(mensajes[0].title, Frm869::caption());
    }
}

TEST_F(Rectificacion, PreguntaDelItf)
{
    struct Caso {
        const char *nombre;
        std::function<void(Frm869 &)> prepara; // after the lines are filled
        std::vector<int> respuestas;            // to the confirmation
        bool pregunta, vacia;
    };
    const Caso casos[] = {
        {"confirmed", nullptr, {ui::vbYes}, true, true},
        {"refused", nullptr, {ui::vbNo}, true, false},
        {"155 empty, 156 holds a value", [](Frm869 &f) { f.setBoxText(155, QString()); }, {ui::vbYes}, true, true},
        {"155 and 156 blank, the rest filled",
         [](Frm869 &f) {
             f.setBoxText(155, QStringLiteral("  "));
             f.setBoxText(156, QString());
             f.setBoxText(163, QStringLiteral("100"));
             f.setBoxText(181, QStringLiteral("500"));
         },
         {}, false, true},
        {"a rectifying declaration",
         [](Frm869 &f) {
             f.OptRectifica->selecciona(1);
             f.ChkITF->setChecked(true);
         },
         {}, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        abre(0, {}, [&](Frm869 &f) {
            eligeDeclarante(f, kRuc);
            conItf(f);
            if (c.prepara)
                c.prepara(f);
            const auto antes = textos(f, kItf);
            mensajes.clear();
            // The queued replies are consumed by the confirmation boxes in order; cases with no
            // question queue none.
            respuestas.assign(c.respuestas.begin(), c.respuestas.end());
            // Reset here so that the check further down sees only this action; the action must
            // mark a change even when the user refuses.
            f.AlgunCambio = false;
            // A rectifying declaration drops the ITF by unticking its scope box, any other by
            // answering "No" to the ITF question.
            if (f.OptRectifica->seleccionado(1))
                f.ChkITF->setChecked(false);
            else
                f.OptITF->selecciona(0);

            ASSERT_EQ(mensajes.size(), c.pregunta ? 1u : 0u);
            if (c.pregunta) {
                EXPECT_EQ(mensajes[0].text, kSaldoITF);
                EXPECT_EQ(mensajes[0].style, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
                EXPECT_EQ(mensajes[0].title, Frm869::caption());
            }
            EXPECT_TRUE(f.AlgunCambio);
            // On refusal the early return skips the emptied-state checks below.
            if (!c.vacia) {
                // Refused: every line exactly as it was, "Si" again and the page open.
                EXPECT_TRUE(f.OptITF->seleccionado(1));
                EXPECT_EQ(textos(f, kItf), antes);
                EXPECT_TRUE(Frm869::tabEnabled(f.SSTab1, 7));
                for (int n : {155, 156, 163, 164, 181})
                    EXPECT_TRUE(Frm869::isOpened(f.box(n))) << n;
                return;
            }
            EXPECT_TRUE(f.OptITF->seleccionado(0));
            EXPECT_FALSE(Frm869::tabEnabled(f.SSTab1, 7));
            for (int n : kItf)
                EXPECT_EQ(f.boxText(n), QString()) << n;
            for (int n : {155, 156, 157, 158, 159, 160, 163, 164, 181})
                EXPECT_FALSE(Frm869::isOpened(f.box(n))) << n;
        });
    }
}

TEST_F(Rectificacion, SiDelItfAbreSusLineas)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        f.OptITF->selecciona(0);
        f.setBoxEnabled(161, false);
        f.AlgunCambio = false;
        f.OptITF->selecciona(1);
        EXPECT_TRUE(Frm869::tabEnabled(f.SSTab1, 7));
        for (int n : {155, 156, 163, 164, 181})
            EXPECT_TRUE(Frm869::isOpened(f.box(n))) << n;
        EXPECT_FALSE(f.boxEnabled(161)); // the other lines are kept
        EXPECT_TRUE(f.AlgunCambio);

        // A scope box the user ticks is a change, though nothing else changes with it.
        f.OptRectifica->selecciona(1);
        f.ChkITF->setChecked(true);
        // Reset after ticking ITF, so that only ChkRenta's tick can set the flag.
        f.AlgunCambio = false;
        f.ChkRenta->setChecked(true);
        EXPECT_TRUE(f.AlgunCambio);
    });
}
