// Property: typing a declaration's inputs one by one in any order, each with its cascade, ends
// with the same computed boxes as setting them all with the change handling held back and
// running every formula once in dependency order. Generated declarations, fixed seed.

#include "tests/declaration/formulas/FormulasFixture.h"

#include "platform/db/Recordset.h"

#include <QTabWidget>
#include <algorithm>
#include <memory>
#include <random>
#include <sstream>

namespace {

constexpr unsigned kSemilla = 20041231;
constexpr int kDeclaraciones = 40;

// Boxes that only the user writes: no formula or action writes or clears them; one box of
// each exclusive pair is chosen per declaration.
const int kEntradas[] = {
    461, 462, 464, 468, 469, 472, 473, 475, 476, 477, 478, 480, 486, 490,
    123, 125, 126, 127, 129, 134, 136, 137, 144, 150, 155, 156, 163, 164, 180, 181,
    300, 301, 302, 304, 305, 306, 307, 308, 310, 311, 313, 314, 315, 316, 325, 326, 327, 329,
    331, 332, 333, 335, 336, 337, 338, 339, 340, 341, 344, 345, 346, 347, 348, 349, 350,
    400, 401, 402, 403, 404, 405, 406, 407, 408, 410, 411, 413, 414, 415, 416, 425, 426, 427, 429,
    431, 432, 433, 435, 436, 437, 438, 439, 440, 441, 444, 445, 446, 447, 448, 449, 450,
};
const std::pair<int, int> kPares[] = {{352, 353}, {354, 355}, {452, 453}, {454, 455}, {481, 483}};
// The heads of the chains with no blank rule: a fresh declaration shows them blank until one
// of their inputs is typed, so each generated declaration types one.
const int kCabezas[] = {461, 344, 444};
// Boxes an assistant returns its total into.
const int kAsistentes[] = {103, 105, 108, 128, 317, 328, 417, 428};

const int kCalculadas[] = {
    100, 101, 103, 105, 106, 107, 108, 110, 111, 128, 157, 158, 159, 160, 161, 165, 317, 328, 330, 342, 356, 358,
    417, 428, 430, 442, 456, 458, 463, 466, 467, 470, 471, 484, 485, 487, 489, 492, 493, 565,
};
// Computed from box 113.
const int kDesde113[] = {504, 138, 139, 505, 146};

QString agrupado(qint64 v)
{
    QString s = QString::number(v < 0 ? -v : v);
    for (int i = int(s.size()) - 3; i > 0; i -= 3)
        s.insert(i, u',');
    return s;
}

// An amount as a user may leave it in a box; `grandes` in 100 of them have fifteen digits.
QString importe(std::mt19937_64 &rng, int grandes)
{
    static const char *const mitades[] = {"10", "30", "250", "750", "12,345", "1,235", "617", "1,500", "5", "15"};
    if (int(rng() % 100) < grandes)
        return agrupado(100'000'000'000'000LL + qint64(rng() % 900'000'000'000'000ULL));
    const int k = int(rng() % 100);
    if (k < 12)
        return QString();
    if (k < 20)
        return QStringLiteral("0");
    if (k < 45)
        return QString::fromLatin1(mitades[rng() % std::size(mitades)]);
    if (k < 55)
        return QLatin1Char('(') + agrupado(qint64(rng() % 1'000'000)) + QLatin1Char(')');
    if (k < 60)
        return QStringLiteral("-") + QString::number(rng() % 10'000);
    if (k < 80)
        return QString::number(rng() % 100'000);
    return agrupado(qint64(rng() % 10'000'000'000ULL));
}

// A stored amount text: plain digits, some negative.
QString guardado(std::mt19937_64 &rng)
{
    const qint64 v = qint64(rng() % 1'000'000) - (rng() % 10 == 0 ? 500'000 : 0);
    return QString::number(v);
}

struct Respuestas {
    int opciones[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    bool pestana = true;
};

OpcionPar *par(Frm869 &f, int i)
{
    OpcionPar *const pares[] = {f.OptAgraria, f.OptTipoCont, f.OptConvEstab, f.OptDomiciliado,
                                f.OptUbicAmazonia, f.OptLeyAmazonia, f.OptDomFiscal, f.OptZona};
    return pares[i];
}

QString *variable(Frm869 &f, int i)
{
    QString *const v[] = {&f.sResp802, &f.sResp803, &f.sResp804, &f.sResp807};
    return i < 4 ? v[i] : nullptr;
}

} // namespace

class Propiedad : public FormulasFixture {
protected:
    // One answer as the identification tab leaves it: the option, its variable, then the tax.
    static void responde(Frm869 &f, int i, int opcion)
    {
        elige(par(f, i), opcion);
        if (QString *v = variable(f, i))
            *v = opcion < 0 ? QString() : QString::number(opcion);
    }

    void filasAleatorias(std::mt19937_64 &rng, std::ostringstream &descripcion)
    {
        for (const char *t : {"DET", "F971MOV_IME", "F971MOVDA_IME", "TMPACTA"})
            sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (int n = 520; n <= 552; ++n)
            if (rng() % 5 == 0)
                filaCasilla(n, rng() % 10 ? guardado(rng).toUtf8().constData() : nullptr);
        for (int n = 881; n <= 888; ++n)
            if (rng() % 2)
                filaCasilla(n, guardado(rng).toUtf8().constData());
        if (const int s = int(rng() % 3))
            filaCasilla(879, s == 1 ? "0" : "1");
        for (const char *casilla : {"317", "417", "328", "428"})
            for (int clase = 1; clase <= 10; ++clase)
                if (rng() % 3 == 0)
                    movimiento(casilla[1] == '1' ? QStringLiteral("F971MOV_IME") : QStringLiteral("F971MOVDA_IME"),
                               QString::fromLatin1(casilla), QString::number(clase), guardado(rng));
        for (int k = 1; k <= 15; ++k) {
            const QString periodo = (k <= 12 ? QStringLiteral("2004") : QStringLiteral("2005"))
                                    + QString::asprintf("%02d", k <= 12 ? k : k - 12);
            if (rng() % 5 < 3)
                mensual(periodo, guardado(rng), guardado(rng), guardado(rng), guardado(rng));
            if (rng() % 10 == 0)
                mensual(periodo, guardado(rng), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("7"));
        }
        // Price indices: some replaced, some months without one; the December index stays usable.
        for (int mes = 1; mes <= 12; ++mes) {
            const QString periodo = QStringLiteral("2004") + QString::asprintf("%02d", mes);
            const int k = int(rng() % 10);
            QString valor = m_instalados.at(periodo);
            if (k < 3)
                valor = QString::asprintf("%d.%06d", 100 + int(rng() % 100), int(rng() % 1'000'000));
            else if (k < 5 && mes != 12)
                valor.clear();
            indice(periodo, valor);
            if (mes == 12)
                core::gsIndiceDiciembre = valor;
            descripcion << ' ' << periodo.toStdString() << '=' << valor.toStdString();
        }
        descripcion << '\n';
    }

    void SetUp() override
    {
        FormulasFixture::SetUp();
        if (HasFatalFailure())
            return;
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero='975'"),
                                            db::dbOpenSnapshot);
        for (; !rs->eof(); rs->MoveNext())
            m_instalados[rs->field(0).toString()] = rs->field(1).toString();
    }

    std::map<QString, QString> m_instalados;
};

TEST_F(Propiedad, TecleoEnCualquierOrdenIgualAlCalculoDeUnaVez)
{
    std::mt19937_64 rng(kSemilla);
    for (int iteracion = 0; iteracion < kDeclaraciones; ++iteracion) {
        std::ostringstream descripcion;
        descripcion << "seed " << kSemilla << ", declaration " << iteracion << "\nrows:";
        filasAleatorias(rng, descripcion);

        // The declaration's inputs: few or many boxes filled, small amounts or some of fifteen digits.
        const int densidad = int(rng() % 3) * 30 + 15;
        const int grandes = int(rng() % 3) * 5;
        descripcion << "density " << densidad << "%, fifteen digits " << grandes << "%\n";
        std::vector<std::pair<int, QString>> entradas;
        for (int n : kEntradas)
            if (int(rng() % 100) < densidad || std::find(std::begin(kCabezas), std::end(kCabezas), n) != std::end(kCabezas))
                entradas.emplace_back(n, importe(rng, grandes));
        for (const auto &[a, b] : kPares)
            if (int(rng() % 100) < densidad)
                entradas.emplace_back(rng() % 2 ? a : b, importe(rng, grandes));
        for (auto &[n, t] : entradas)
            if (t.isEmpty() && std::find(std::begin(kCabezas), std::end(kCabezas), n) != std::end(kCabezas))
                t = QStringLiteral("1");
        Respuestas r;
        for (int &o : r.opciones)
            o = int(rng() % 4) - 1 < 0 ? -1 : int(rng() % 2);
        r.pestana = rng() % 10 < 7;

        // Typed one by one in random order, each with its cascade; the assistants return
        // their totals and the answers are given in between.
        enum Tipo { Casilla, Asistente, Respuesta, Pestana };
        struct Paso { Tipo tipo; int n; QString texto; };
        std::vector<Paso> pasos;
        for (const auto &[n, t] : entradas)
            pasos.push_back({Casilla, n, t});
        for (int n : kAsistentes)
            pasos.push_back({Asistente, n, QStringLiteral("?")});
        for (int i = 0; i < 8; ++i)
            pasos.push_back({Respuesta, i, {}});
        pasos.push_back({Pestana, 0, {}});
        std::shuffle(pasos.begin(), pasos.end(), rng);
        descripcion << "steps:";
        for (const Paso &p : pasos) {
            if (p.tipo == Casilla)
                descripcion << ' ' << p.n << "=\"" << p.texto.toStdString() << '"';
            else if (p.tipo == Asistente)
                descripcion << " assistant" << p.n;
            else if (p.tipo == Respuesta)
                descripcion << " answer" << p.n << '=' << r.opciones[p.n];
            else
                descripcion << " amazon-tab=" << r.pestana;
        }
        SCOPED_TRACE(descripcion.str());

        std::map<int, QString> tecleado;
        QString tasaTecleada, campos[3];
        {
            auto f = nuevoFormulario();
            core::gsTasaRenta.clear();
            // As the opening ends.
            f->motor().formulas().Calcular128_131(128);
            f->Calcular113();
            for (const Paso &p : pasos) {
                switch (p.tipo) {
                case Casilla:
                case Asistente:
                    f->setBoxText(p.n, p.texto);
                    break;
                case Respuesta:
                    responde(*f, p.n, r.opciones[p.n]);
                    f->Calcular113();
                    break;
                case Pestana:
                    Frm869::setTabVisible(f->SSTab2, 2, r.pestana);
                    f->Calcular113();
                    break;
                }
            }
            for (const auto &[n, caja] : f->TxtValor)
                tecleado[n] = caja->text();
            tasaTecleada = core::gsTasaRenta;
            campos[0] = f->TxtTotalSaldo->text();
            campos[1] = f->TxtArrastre2003->text();
            campos[2] = f->TxtCasilla884->text();
        }

        // The same declaration computed at once.
        auto g = nuevoFormulario();
        core::gsTasaRenta.clear();
        std::vector<std::unique_ptr<QSignalBlocker>> bloqueos;
        for (const auto &[n, caja] : g->TxtValor)
            bloqueos.push_back(std::make_unique<QSignalBlocker>(caja));
        for (const auto &[n, t] : entradas)
            g->setBoxText(n, t);
        for (int i = 0; i < 8; ++i)
            responde(*g, i, r.opciones[i]);
        Frm869::setTabVisible(g->SSTab2, 2, r.pestana);
        declaracion::Formulas &m = g->motor().formulas();
        m.Calcular317417(QStringLiteral("317"));
        m.Calcular328428(QStringLiteral("328"));
        m.Calcular317417(QStringLiteral("417"));
        m.Calcular328428(QStringLiteral("428"));
        m.Calcular330();
        m.Calcular342();
        m.Calcular356();
        m.Calcular358();
        m.Calcular430();
        m.Calcular442();
        m.Calcular456();
        m.Calcular458();
        m.Calcular463();
        m.Calcular466y467();
        m.Calcular470y471();
        m.Calcular484y485();
        m.Calcular487y489();
        m.Calcular492y493();
        m.Calcular103105(QStringLiteral("103"));
        m.Calcular103105(QStringLiteral("105"));
        m.Calcular106y107();
        m.Calcular108(QStringLiteral("108"));
        m.Calcular110y111();
        m.Calcular113();
        m.Calcular504();
        m.Calcular128_131(128);
        m.Calcular505_138y139();
        g->motor().HabilitaSaldos();
        m.Calcular146();
        m.Calcular157();
        m.Calcular158();
        m.Calcular159();
        m.Calcular160();
        m.Calcular161();
        m.Calcular165();

        for (int n : kCalculadas)
            EXPECT_EQ(tecleado[n], g->boxText(n)) << "box " << n;
        EXPECT_EQ(campos[0], g->TxtTotalSaldo->text());
        EXPECT_EQ(campos[1], g->TxtArrastre2003->text());
        EXPECT_EQ(campos[2], g->TxtCasilla884->text());
        // A rate set by the final answers decides box 113 and the rate; without one, the
        // typed tax (stability agreement, not domiciled) or the rate stand as the editing left them.
        if (!core::gsTasaRenta.isEmpty()) {
            EXPECT_EQ(tasaTecleada, core::gsTasaRenta);
            EXPECT_EQ(tecleado[113], g->boxText(113));
        }
        if (!g->boxText(113).isEmpty()) {
            for (int n : kDesde113)
                EXPECT_EQ(tecleado[n], g->boxText(n)) << "box " << n;
        }
        if (HasFailure())
            return;
    }
}
