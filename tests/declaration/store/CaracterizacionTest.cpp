// The opening and the save as users and stored files see them, recorded in oro/ from the code
// before its work was made faster, so that how the work is done may change and nothing else:
// for the rich declaration, the full one and each demo declaration, every control and answer
// after opening, the messages shown, every row of the declaration's tables after Grabar, and
// where Tab and Enter go from each input control of a second opening.
// CARACTERIZACION_ACTUALIZA=1 writes the expected files from a run, to be read before they
// are committed.

#include "tests/declaration/FormFixture.h"

#include "core/ui/FilaEnviada.h"
#include "host/DemoDeclarations.h"
#include "platform/vb/Runtime.h"
#include "tests/declaration/DeclaracionRica.h"
#include "tests/declaration/Retrato.h"
#include "tests/declaration/save/DeclaracionLlena.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

struct Caso {
    const char *nombre;
    const char *ruc, *razon;
    const char *correl;             // a sent copy; nullptr for the stored declaration
    void (*prepara)(db::Database &); // nullptr: the demo's declarations
};

void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.nombre;
}

const Caso kCasos[] = {
    {"rica", "20512345671", "COMERCIAL LOS ANDES S.A.C.", nullptr,
     [](db::Database &b) {
         rica::GrabaCompleta(b);
         rica::GrabaListasDetalle(b);
     }},
    {"llena", "20512345671", "COMERCIAL LOS ANDES S.A.C.", nullptr, [](db::Database &b) { llena::escribe(b, 40); }},
    {"demo_andes", "20512345671", "COMERCIAL LOS ANDES S.A.C.", nullptr, nullptr},
    {"demo_rio_blanco", "20451877233", "TRANSPORTES RÍO BLANCO E.I.R.L.", nullptr, nullptr},
    {"demo_san_lucas", "20135792463", "AGROINDUSTRIAS SAN LUCAS S.A.", nullptr, nullptr},
    {"demo_canaveral", "20600987659", "MINERA CAÑAVERAL S.A.", nullptr, nullptr},
    {"demo_andes_enviada", "20512345671", "COMERCIAL LOS ANDES S.A.C.", "001", nullptr},
};

QString texto(const ui::MessageRecord &m)
{
    return QStringLiteral("msg %1 [%2] %3").arg(m.style).arg(m.title, m.text);
}

} // namespace

class Caracterizacion : public FormFixture, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        if (HasFatalFailure())
            return;
        vb::setClock(QDateTime(QDate(2005, 3, 15), QTime(10, 20, 30)));
        core::gsUsuario = host::kSupervisor;
        core::gsRutaSistema = folder();
        core::giOpcionMenu = 1;
        if (GetParam().prepara)
            GetParam().prepara(*database());
        else
            ASSERT_TRUE(host::addDemoDeclarations(*database()));
        // Questions are answered Yes, so that no answer empties a box on the way.
        ui::setResponder([this](const ui::MessageRecord &m) {
            mensajes.push_back(m);
            return (m.style & 0xF) == ui::vbYesNo ? int(ui::vbYes) : int(ui::vbOK);
        });
        dialogo = [this](QDialog *d) {
            dialogos << QString::fromLatin1(d->metaObject()->className()) + u' ' + d->objectName();
            return int(QDialog::Rejected);
        };
        core::setFuenteFilaEnviada([] { return QStringLiteral("12345678"); });
    }
    void TearDown() override
    {
        core::setFuenteFilaEnviada({});
        vb::setClock(QDateTime());
        FormFixture::TearDown();
    }

    QVariantList parametros() const
    {
        const Caso &c = GetParam();
        const QString ruc = QString::fromLatin1(c.ruc), razon = QString::fromUtf8(c.razon);
        return c.correl ? QVariantList{ruc, razon, true, QString::fromLatin1(c.correl), QStringLiteral("00000001")}
                        : QVariantList{ruc, razon, false};
    }

    // What happened since the last call: messages and dialogs, in one line.
    QString eventos()
    {
        QString s;
        for (const auto &m : mensajes)
            s += QStringLiteral(" {") + texto(m) + u'}';
        for (const QString &d : dialogos)
            s += QStringLiteral(" {dialog ") + d + u'}';
        mensajes.clear();
        dialogos.clear();
        return s;
    }

    QStringList dialogos;
};

TEST_P(Caracterizacion, AperturaGrabarYFocoComoSeRegistraron)
{
    QStringList actual;
    abre(1, parametros(), [&](Frm869 &f) {
        actual << QStringLiteral("== opened");
        actual << retrato::Formulario(f);
        actual << QStringLiteral("events") + eventos();
        actual << QStringLiteral("== Grabar");
        f.CmdGrabar->click();
        QApplication::processEvents();
        actual << QStringLiteral("events") + eventos();
        actual << retrato::Formulario(f);
        actual << retrato::Tablas(*database(), retrato::TablasDeclaracion());
    });
    abre(1, parametros(), [&](Frm869 &f) {
        eventos();
        actual << QStringLiteral("== Tab and Enter");
        actual << retrato::Recorrido(f, [this] { return eventos(); });
    });

    const QString ruta = QStringLiteral(ORO_DIR "/") + QLatin1String(GetParam().nombre) + QStringLiteral(".txt");
    const QByteArray obtenido = actual.join(u'\n').toUtf8() + '\n';
    if (qEnvironmentVariableIntValue("CARACTERIZACION_ACTUALIZA") == 1) {
        QDir().mkpath(QStringLiteral(ORO_DIR));
        QFile salida(ruta);
        ASSERT_TRUE(salida.open(QIODevice::WriteOnly | QIODevice::Truncate));
        salida.write(obtenido);
        return;
    }
    QFile esperado(ruta);
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QStringList oro = QString::fromUtf8(esperado.readAll()).split(u'\n');
    const QStringList hoy = QString::fromUtf8(obtenido).split(u'\n');
    int diferencias = 0;
    for (qsizetype i = 0; i < std::max(oro.size(), hoy.size()) && diferencias < 20; ++i) {
        const QString a = oro.value(i), b = hoy.value(i);
        if (a != b) {
            ++diferencias;
            ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << a.toStdString() << "\n  actual:   " << b.toStdString();
        }
    }
    EXPECT_EQ(oro.size(), hoy.size());
}

INSTANTIATE_TEST_SUITE_P(Declaraciones, Caracterizacion, ::testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nombre); });
