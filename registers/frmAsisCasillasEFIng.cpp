/*
 * Runs the counterpart entry of one box on top of DialogoAccion, which calls the overridden steps.
 * BloqueDocumento supplies the type, number and name controls. txtSaldo holds the balance, kept as
 * text without separators. sqlFila builds the query for one row from the declaration, the box, the
 * type code as a number and the escaped document number. ExisteRegistro, GrabaRegistro and
 * CargaRegistro all query through it, so checking, saving and loading address the same row.
 */
#include "registers/frmAsisCasillasEFIng.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"
#include "registers/BloqueDocumento.h"
#include "registers/ControlesDetalle.h"
#include "registers/EventosFoco.h"
#include "registers/ReglasDetalle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace registros {

namespace {

const QString kFormatoSaldo = QStringLiteral("###############");

} // namespace

frmAsisCasillasEFIng::frmAsisCasillasEFIng(QWidget *parent)
    : DialogoAccion(QStringLiteral("&Grabar"), QStringLiteral("Ya se registró el dato."), 1035, parent),
      documento(new BloqueDocumento(this, BloqueDocumento::Variante::Casilla))
{
    setObjectName(QStringLiteral("frmAsisCasillasEFIng"));
    setWindowTitle(QStringLiteral("Detalle de Asistente Casilla "));
    setFixedSize(ui::twipsToPixels(9135), ui::twipsToPixels(4215));

    fraSaldo = new QGroupBox(QStringLiteral("Saldo al 31/12/2004"), this);
    fraSaldo->setObjectName(QStringLiteral("fraSaldo"));
    ui::placeTwips(fraSaldo, 180, 3000, 3375, 855);
    txtSaldo = CajaEn("txtSaldo", 12, fraSaldo, 180, 360, 2000);
    txtSaldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::placeTwips(cmdAccion[0], 6240, 3480, 1215, 375);
    ui::placeTwips(cmdAccion[1], 7680, 3480, 1215, 375);

    // Enter moves on and the key is swallowed (0). Any other key marks the form changed and
    // becomes whatever FiltraTeclaNumero returns.
    ui::KeyFilter::install(txtSaldo, [this](int tecla) {
        if (ui::AvanzaConEnter(tecla))
            return 0;
        marcaCambio();
        return core::goUtil->FiltraTeclaNumero(tecla, false, 0, 0);
    });
    ui::PasteGuard::install(txtSaldo);
    // Without separators; leading zeros and a lone zero go.
    EventosFoco::instala(txtSaldo, {}, [this] { txtSaldo->setText(vb::Format(txtSaldo->text(), kFormatoSaldo)); });

    QWidget *orden[] = {documento->cboDocumento, documento->TxtNumDoc, documento->optDesc->boton(0),
                        documento->optDesc->boton(1), documento->TxtRazon, documento->TxtApePat,
                        documento->txtApeMat, documento->txtNombre1, txtSaldo, cmdAccion[0], cmdAccion[1]};
    // Each widget tabs to the next one in the array, running down the screen to Grabar and then
    // the second button.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

int frmAsisCasillasEFIng::contextoAyuda() const
{
    return sCasilla == QLatin1String("301") || sCasilla == QLatin1String("304") ? 1033 : 1035;
}

void frmAsisCasillasEFIng::IniciaCampos()
{
    setWindowTitle(QStringLiteral("Detalle de Asistente Casilla ") + sCasilla);
    txtSaldo->setText(QString());
}

void frmAsisCasillasEFIng::CargaListas()
{
    documento->CargaLista();
}

void frmAsisCasillasEFIng::TrasCargarRegistro()
{
    sUIT = QStringLiteral("0");
    sUIT = CargaUIT();
}

QWidget *frmAsisCasillasEFIng::focoTrasGrabar() const
{
    return documento->cboDocumento;
}

bool frmAsisCasillasEFIng::Valida()
{
    // The balance is checked only after the document type and number pass.
    if (!documento->ValidaDocumento())
        return false;
    // A balance of blanks only counts as missing.
    if (core::Trim(txtSaldo->text()).isEmpty()) {
        rechaza(QStringLiteral("Debe ingresar el Saldo al 31/12/2004"), txtSaldo);
        return false;
    }
    // Strict, in floating point: at a UIT of 3200, 9600 is refused and 9601 accepted.
    if (documento->codigo() != kTipoConsolidado && !(vb::Val(txtSaldo->text()) > 3 * vb::Val(sUIT))) {
        rechaza(QStringLiteral("El Saldo debe ser Mayor a 3 UIT"), txtSaldo);
        return false;
    }
    return true;
}

QString frmAsisCasillasEFIng::sqlFila(const QString &tipo, const QString &numero) const
{
    return QStringLiteral("SELECT * FROM TMPF971CASEF") + FiltroDeclaracion(sRuc) + QStringLiteral(" AND casilla='")
           + db::sqlEscape(sCasilla) + QStringLiteral("'") + QStringLiteral(" AND tipo_doc=")
           + vb::CStr(vb::Val(tipo)) + QStringLiteral(" AND nro_doc='") + db::sqlEscape(numero) + QStringLiteral("'");
}

QString frmAsisCasillasEFIng::sqlFilaActual() const
{
    // A row opened for modification is addressed by the key handed in, whatever the list shows.
    if (modoModifica())
        return sqlFila(sTipoDoc, sNumDoc);
    // A new row is looked up by the type and number currently entered.
    return sqlFila(documento->codigo(), documento->TxtNumDoc->text());
}

bool frmAsisCasillasEFIng::ExisteRegistro()
{
    core::gsSQL = sqlFilaActual();
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    const bool existe = !rs->EOF_();
    rs->Close();
    return existe;
}

void frmAsisCasillasEFIng::GrabaRegistro()
{
    core::gsSQL = sqlFilaActual();
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    // Type and number are written only for a new row. An existing row keeps its key, and only the
    // name and balance are rewritten.
    if (rs->EOF_()) {
        AgregaFilaDeclaracion(*rs, sRuc);
        rs->setField(QStringLiteral("Casilla"), sCasilla);
        rs->setField(QStringLiteral("Tipo_doc"), documento->valorTipo());
        rs->setField(QStringLiteral("nro_doc"), documento->TxtNumDoc->text());
    } else {
        rs->Edit();
    }
    documento->escribeNombre(*rs);
    // The same format as on leaving the box, so the stored balance has no separators or leading
    // zeros.
    rs->setField(QStringLiteral("saldo"), vb::Format(txtSaldo->text(), kFormatoSaldo));
    rs->setField(QStringLiteral("cNumero"), QStringLiteral("000000"));
    rs->Update();
    rs->Close();
}

void frmAsisCasillasEFIng::LimpiaCampos()
{
    documento->limpia();
    txtSaldo->setText(QString());
}

void frmAsisCasillasEFIng::CargaRegistro()
{
    core::gsSQL = sqlFila(sTipoDoc, sNumDoc);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    if (!rs->EOF_()) {
        // If the row is missing the fields are not filled, but the key is still locked below.
        documento->muestraRegistro(*rs, sTipoDoc, sNumDoc);
        txtSaldo->setText(rs->field(QStringLiteral("saldo")).toString());
    }
    rs->Close();
    documento->bloqueaClave();
    // For the consolidated type the name box is also locked.
    if (documento->codigo() == kTipoConsolidado)
        documento->TxtRazon->setEnabled(false);
}

} // namespace registros
