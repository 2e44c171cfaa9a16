/*
 * Maps a run of box numbers onto the amount fields, field i standing for box m_primera + i:
 * rango() builds the SQL range that loading and writing share, cargaCasillas fills fields from
 * stored rows, grabaCasillas replaces the stored range with the fields' texts, and suma totals
 * fields for display.
 */
#include "assistants/AsistenteCasillas.h"

#include "assistants/CampoMonto.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/MuestraFallo.h"
#include "declaration/store/FilaCasilla.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BackColor.h"
#include "platform/vb/Runtime.h"

AsistenteCasillas::AsistenteCasillas(QWidget *parent, int primera, int cuantas)
    : AsistenteCalculo(parent), m_primera(primera), m_cuantas(cuantas)
{
}

CampoMonto *AsistenteCasillas::nuevoMonto(int i, QWidget *parent)
{
    auto *campo = new CampoMonto(parent);
    campo->setObjectName(QStringLiteral("TxtMonto_%1").arg(i));
    TxtMonto[i] = campo;
    // Each change handler runs inside core::Atrapa, so a failure in a subclass's TxtMonto_Change
    // is shown and does not escape the signal.
    connect(campo, &QLineEdit::textChanged, this, [this, i] { core::Atrapa([this, i] { TxtMonto_Change(i); }); });
    return campo;
}

QString AsistenteCasillas::rango() const
{
    // With m_primera 520 and m_cuantas 26 this gives "VAL(CASILLA) >= 520 AND VAL(CASILLA) <=
    // 545".
    return QStringLiteral("VAL(CASILLA) >= %1 AND VAL(CASILLA) <= %2").arg(m_primera).arg(m_primera + m_cuantas - 1);
}

void AsistenteCasillas::cargaCasillas(const QString &orden)
{
    auto rs = filasCasilla(QStringLiteral(" AND ") + rango() + orden);
    for (; !rs->EOF_(); rs->MoveNext()) {
        // A row whose box has no field is skipped; setText on a field fires its TxtMonto_Change.
        const int i = int(vb::Val(rs->field(QStringLiteral("Casilla")).toString())) - m_primera;
        const auto campo = TxtMonto.find(i);
        if (campo != TxtMonto.end())
            campo->second->setText(vb::Format(rs->field(QStringLiteral("i_valor")).toString(), campo->second->formato().muestra));
    }
    rs->Close();
}

void AsistenteCasillas::grabaCasillas()
{
    borraCasillas(QStringLiteral(" AND (") + rango() + QStringLiteral(")"));
    // at() needs a field for every index from 0 to m_cuantas - 1.
    for (int i = 0; i < m_cuantas; ++i)
        declaracion::GrabaFilaCasilla(QString::number(m_primera + i), TxtMonto.at(i)->text(), sRuc, core::gsPeriodo,
                                      declaracion::kCasillaAsistente);
}

void AsistenteCasillas::bloqueaCampos()
{
    for (auto &[i, campo] : TxtMonto) {
        ui::setBloqueadaGris(campo);
    }
}

QString AsistenteCasillas::suma(int desde, int hasta) const
{
    qint64 total = 0;
    for (int i = desde; i <= hasta; ++i)
        total += TxtMonto.at(i)->valor();
    return vb::Format(double(total), QStringLiteral("#,###,###,##0"));
}
