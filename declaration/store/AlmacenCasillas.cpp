// The box rows: loading a declaration's rows into the form and writing one row.

#include "declaration/store/Almacen.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/CatalogoCasillas.h"
#include "declaration/store/ClaveDeclaracion.h"
#include "declaration/store/FilaCasilla.h"
#include "declaration/store/TextoCasilla.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QCheckBox>

namespace declaracion {

namespace {

// The text box of a box held outside TxtValor.
CajaTexto *campoTexto(Frm869 &f, int n)
{
    // MuestraCasilla dereferences the result for each Texto box not held in TxtValor, so every
    // such box needs a case here; other numbers give nullptr.
    switch (n) {
    case 28: return f.TxtTelefono;
    case 210: return f.TxtBaseLegal;
    case 220: return f.TxtNumOrdenF3847;
    case 223: return f.TxtActFijAmazonia;
    case 224: return f.TxtNumOrdenF3859;
    case 280: return f.TxtOfReg;
    case 281: return f.TxtFicha;
    case 282: return f.TxtFolio;
    case 283: return f.TxtAsiento;
    case 806: return f.TxtNumOrdenE[1];
    case 814: return f.TxtNombreN;
    case 815: return f.TxtNombreA;
    case 817: return f.txtApellidoRL;
    case 818: return f.txtNombreRL;
    default: return nullptr;
    }
}

// Box 200 maps to MkePeriodo. Up to 259 the index is n − 254, so 255 to 259 give 1 to 5; above
// that it is n − 264, so 270 to 274 give 6 to 10. grabaIdentificacion writes the same boxes from
// MaskEdBox.at(1 + i).
ui::MaskedDateBox *campoFecha(Frm869 &f, int n)
{
    if (n == 200)
        return f.MkePeriodo;
    return f.MaskEdBox[n <= 259 ? n - 254 : n - 264];
}

} // namespace

// The rows come from HDET filtered by sCorrel for a historic declaration, otherwise from DET,
// keyed by sRuc. The header is keyed by the trimmed TxtNumRuc. The result is true when at least
// one box row was shown.
bool Almacen::CargaDeclaracion()
{
    Frm869 &f = m_frm;
    // In box order, so a partner name's first half always comes before its second.
    if (f.bHistorico)
        core::gsSQL = QStringLiteral("SELECT * FROM HDET") + CondicionClave(f.sRuc, core::gsPeriodo)
                      + QStringLiteral(" ") + QStringLiteral(" AND Correl='") + db::sqlEscape(f.sCorrel)
                      + QStringLiteral("' ");
    else
        core::gsSQL = QStringLiteral("SELECT * FROM DET") + CondicionClave(f.sRuc, core::gsPeriodo);
    core::gsSQL += QStringLiteral(" ORDER BY CASILLA");
    bool hay = false;
    {
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        // The column ordinals are looked up once, outside the loop.
        const int oCasilla = rs->ordinalOf(QStringLiteral("Casilla"));
        const int oValor = rs->ordinalOf(QStringLiteral("i_valor"));
        for (; !rs->EOF_(); rs->MoveNext()) {
            hay = true;
            const QString casilla = core::Trim(rs->field(oCasilla).toString());
            const QString valor = rs->field(oValor).toString();
            // Val turns a stored "028" into 28, the number the catalogue and campoTexto work with.
            const int n = int(vb::Val(casilla));
            // The halves of a partner's name keep their blanks.
            MuestraCasilla(casilla, n >= 510 && n <= 519 ? valor : core::Trim(valor));
        }
        rs->Close();
    }

    core::gsSQL = (f.bHistorico ? QStringLiteral("SELECT * FROM HCAB") : QStringLiteral("SELECT * FROM CAB"))
                  + CondicionClave(core::Trim(f.TxtNumRuc->text()), core::gsPeriodo);
    if (f.bHistorico)
        core::gsSQL += QStringLiteral(" AND Correl='") + db::sqlEscape(f.sCorrel) + QStringLiteral("'");
    auto cab = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // With no header row, the bank and the cheque number are left as they were. A Null bank is
    // skipped, but the cheque number is always set from an existing row.
    if (!cab->EOF_()) {
        const db::Variant banco = cab->field(QStringLiteral("bcolibrad"));
        if (!banco.isNull())
            f.setBanco(banco.toString());
        f.setNroCheque(core::Trim(cab->field(QStringLiteral("nrocheque")).toString()));
    }
    cab->Close();
    return hay;
}

void Almacen::MuestraCasilla(const QString &casilla, const QString &valor)
{
    Frm869 &f = m_frm;
    const int n = int(vb::Val(core::Trim(casilla)));
    // The catalogue decides how each box is shown; Nada boxes are ignored.
    switch (CatalogoCasillas(n)) {
    case Muestra::Nada:
        return;
    case Muestra::Importe:
        // The unformatted stored value of box 113 is kept in sCasilla113 before the display is
        // formatted.
        if (n == 113)
            f.sCasilla113 = valor;
        f.setBoxText(n, ImporteMostrado(valor));
        return;
    case Muestra::Deduccion:
        f.setBoxText(n, DeduccionMostrada(valor));
        return;
    case Muestra::ConSigno:
        f.setBoxText(n, ConSignoMostrado(valor));
        return;
    case Muestra::Ruc:
        f.setBoxText(n, RucMostrado(valor));
        return;
    case Muestra::Texto:
        if (f.TxtValor.count(n))
            f.setBoxText(n, valor);
        else
            campoTexto(f, n)->setText(valor);
        return;
    case Muestra::Ubigeo:
        core::gsUbigeo = valor;
        f.TxtUbigeo->setText(valor);
        return;
    case Muestra::Fecha:
        Frm869::setDateText(campoFecha(f, n), FechaMostrada(valor));
        return;
    case Muestra::NombreSocio: {
        // Two boxes share one partner: 510 and 511 give (0)/2 → TxtAccion[14], and 518 and 519
        // give TxtAccion[10]. Each half is appended, so the box must start empty and the halves
        // must arrive in box order.
        CajaTexto *nombre = f.TxtAccion[14 - (n - 510) / 2];
        nombre->setText(nombre->text() + valor);
        return;
    }
    case Muestra::TipoPago:
        f.setTipoPago(valor);
        return;
    case Muestra::Respuesta:
        for (const CasillaRespuesta &r : CasillasRespuesta())
            if (r.casilla == n)
                f.*r.variable = valor;
        return;
    case Muestra::Rectificacion:
        // Any value but "0" selects option 1. Its first character sets ChkRenta and its second
        // sets ChkITF, so "10" checks Renta only.
        if (valor == QLatin1String("0")) {
            f.OptRectifica->selecciona(0);
        } else {
            f.OptRectifica->selecciona(1);
            f.ChkRenta->setChecked(vb::Val(vb::Mid(valor, 1, 1)) != 0);
            f.ChkITF->setChecked(vb::Val(vb::Mid(valor, 2, 1)) != 0);
        }
        return;
    }
}

bool Almacen::GrabarCasilla(const QString &casilla, const db::Variant &valor, const QString &ruc,
                            const QString &periodo)
{
    // Only the form's own box kind is written through this entry point.
    return GrabaFilaCasilla(casilla, valor, ruc, periodo, kCasillaFormulario);
}

} // namespace declaracion
