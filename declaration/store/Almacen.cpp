#include "declaration/store/Almacen.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/Combos.h"
#include "core/ui/FilaEnviada.h"
#include "core/ui/Ventanas.h"
#include "declaration/form/CajaTexto.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/OpcionPar.h"
#include "declaration/store/ListaCasillas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/vb/Runtime.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <cmath>

namespace declaracion {

namespace {

bool en(int n, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

bool esAnexo(int n)
{
    return en(n, {318, 319, 321, 322, 323, 324, 395, 396, 397, 418, 419, 421, 422, 423, 424, 495, 496, 497, 879})
           || (n >= 520 && n <= 552) || (n >= 555 && n <= 559) || (n >= 594 && n <= 597) || (n >= 655 && n <= 659)
           || (n >= 694 && n <= 697) || (n >= 881 && n <= 888);
}

// yyyymmdd -> dd/mm/yyyy
QString fecha(const QString &v)
{
    return vb::Right(v, 2) + QLatin1Char('/') + vb::Mid(v, 5, 2) + QLatin1Char('/') + vb::Left(v, 4);
}

QString clave(const QString &ruc, bool historico, const QString &correl)
{
    QString c = QStringLiteral(" WHERE DOC_ID_D='") + db::sqlEscape(ruc) + QStringLiteral("'")
                + QStringLiteral(" AND TIP_DOC_D=6") + QStringLiteral(" AND PERIODO='")
                + db::sqlEscape(core::gsPeriodo) + QStringLiteral("'") + QStringLiteral(" AND FORMULARIO='")
                + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
    if (historico)
        c += QStringLiteral(" AND Correl='") + db::sqlEscape(correl) + QStringLiteral("'");
    return c;
}

} // namespace

void Almacen::Form_Load()
{
    Frm869 &f = m_frm;
    core::PosicionaFormulario(&f, 0, 0, 6825, 9615);
    core::CentraFormulario(&f);
    const ui::Hourglass ocupado;

    core::gsTasaRenta.clear();
    core::gsAceptaConsist.clear();
    core::giEstadoDecl = 0;

    f.SSTab1->setCurrentIndex(0);
    QCoreApplication::processEvents();
    Frm869::setHelpContext(f.SSTab1, 1037);
    QCoreApplication::processEvents();
    f.iTabActual = 0;
    f.bCargando = true;

    f.ListaCasillas = TablaListaCasillas();

    for (int k = 0; k < 5; ++k) {
        core::AnchoCombo(&f, f.cboTipoSocio(k), 40);
        core::AnchoCombo(&f, f.CmbTipDoc(k), 40);
        core::AnchoCombo(&f, f.cboPais(k), 45);
    }
    core::AnchoCombo(&f, f.cboTipDocRepLegal, 15);

    f.CargaComboZona();
    for (int k = 0; k < 5; ++k)
        f.cboTipoSocio(k)->llena([](QComboBox *c) {
            core::CargaComboParam(c, QStringLiteral("978"), QStringLiteral("*"), 30, 1, true, 2);
        });
    for (int k = 0; k < 5; ++k)
        f.CmbTipDoc(k)->llena([](QComboBox *c) { core::CargaComboTipoDoc(c, 52, true); });
    f.cboTipDocRepLegal->llena([](QComboBox *c) { core::CargaComboTipoDocCorto(c, 82, true); });

    f.setTipoPago(QStringLiteral("X"));
    Frm869::setTabVisible(f.SSTab4, 2, false);
    Frm869::setTabVisible(f.SSTab3, 3, false);
    if (!f.bHistorico)
        f.fraNOrden->hide();

    f.pCargaIdent(f.iAccion);

    if (f.bHistorico) {
        const QString orden = core::Trim(core::NOrdenFilaEnviada());
        f.TxtNumOrdenE[0]->setText(orden == QLatin1String("0") ? QString() : orden);
    }
    for (QScrollBar *barra : {f.VScroll1, f.VScroll2}) {
        barra->setMaximum(15);
        barra->setSingleStep(15);
        barra->setPageStep(15);
    }
    f.bCargando = false;

    if (f.bHistorico)
        BloqueaHistorico();

    f.AlgunCambio = false;
    Frm869::setHelpContext(f.SSTab1, 1037);
}

bool Almacen::CargaDeclaracion()
{
    Frm869 &f = m_frm;
    core::gsSQL = (f.bHistorico ? QStringLiteral("SELECT * FROM HDET") : QStringLiteral("SELECT * FROM DET"))
                  + clave(f.sRuc, f.bHistorico, f.sCorrel);
    bool hay = false;
    {
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            hay = true;
            const QString casilla = core::Trim(rs->field(QStringLiteral("Casilla")).toString());
            const QString valor = rs->field(QStringLiteral("i_valor")).toString();
            const int n = int(vb::Val(casilla));
            MuestraCasilla(casilla, n >= 510 && n <= 519 ? valor : core::Trim(valor));
        }
        rs->Close();
    }
    core::gsSQL = (f.bHistorico ? QStringLiteral("SELECT * FROM HCAB") : QStringLiteral("SELECT * FROM CAB"))
                  + clave(core::Trim(f.TxtNumRuc->text()), f.bHistorico, f.sCorrel);
    auto cab = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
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
    if (esAnexo(n) || en(n, {2, 5, 12, 15, 721, 801}))
        return;

    if (f.TxtValor.count(n)) {
        QString texto;
        if (en(n, {209, 211, 212, 225, 226}) || (n >= 240 && n <= 254) || (n >= 260 && n <= 264))
            texto = valor;
        else if (EsCasillaNegativa(n) || n == 146)
            texto = vb::Format(std::fabs(vb::Val(valor)), QStringLiteral("(###,###,###,##0)"));
        else if (en(n, {330, 342, 356, 358, 430, 442, 456, 458, 505, 565}))
            texto = vb::Format(vb::Val(valor), QStringLiteral("###,###,###,##0;(###,###,###,##0)"));
        else if (en(n, {208, 231, 232}))
            texto = vb::Format(std::fabs(vb::Val(valor)), QStringLiteral("########"));
        else
            texto = vb::Format(valor, QStringLiteral("###,###,###,##0"));
        if (n == 113)
            f.sCasilla113 = valor;
        f.setBoxText(n, texto);
        return;
    }

    const std::pair<int, CajaTexto *> textos[] = {
        {28, f.TxtTelefono},       {210, f.TxtBaseLegal},   {220, f.TxtNumOrdenF3847}, {223, f.TxtActFijAmazonia},
        {224, f.TxtNumOrdenF3859}, {280, f.TxtOfReg},       {281, f.TxtFicha},         {282, f.TxtFolio},
        {283, f.TxtAsiento},       {814, f.TxtNombreN},     {815, f.TxtNombreA},       {817, f.txtApellidoRL},
        {818, f.txtNombreRL},      {806, f.TxtNumOrdenE[1]}};
    for (const auto &[numero, campo] : textos) {
        if (numero == n) {
            campo->setText(valor);
            return;
        }
    }
    if (n == 812) {
        core::gsUbigeo = valor;
        f.TxtUbigeo->setText(valor);
    } else if (n == 200) {
        Frm869::setDateText(f.MkePeriodo, fecha(valor));
    } else if (n >= 255 && n <= 259) {
        Frm869::setDateText(f.MaskEdBox[n - 254], fecha(valor));
    } else if (n >= 270 && n <= 274) {
        Frm869::setDateText(f.MaskEdBox[n - 264], fecha(valor));
    } else if (n >= 510 && n <= 519) {
        CajaTexto *nombre = f.TxtAccion[14 - (n - 510) / 2];
        nombre->setText(nombre->text() + valor);
    } else if (n == 599) {
        f.setTipoPago(valor);
    } else if (n == 871) {
        if (valor == QLatin1String("0")) {
            f.OptRectifica->selecciona(0);
        } else {
            f.OptRectifica->selecciona(1);
            f.ChkRenta->setChecked(vb::Val(vb::Mid(valor, 1, 1)) != 0);
            f.ChkITF->setChecked(vb::Val(vb::Mid(valor, 2, 1)) != 0);
        }
    } else {
        QString *const respuestas[] = {&f.sResp802, &f.sResp803, &f.sResp804, &f.sResp805, &f.sResp807,
                                       &f.sResp808, &f.sResp809, &f.sResp810, &f.sResp811, &f.sResp821,
                                       &f.sResp860, &f.sResp878, &f.sResp880};
        const int numeros[] = {802, 803, 804, 805, 807, 808, 809, 810, 811, 821, 860, 878, 880};
        for (size_t i = 0; i < std::size(numeros); ++i)
            if (numeros[i] == n)
                *respuestas[i] = valor;
    }
}

void Almacen::BloqueaHistorico()
{
    Frm869 &f = m_frm;
    for (qint16 n : f.ListaCasillas) {
        if (en(n, {103, 105, 108, 128, 301, 303, 304, 335, 337}))
            continue;
        f.setBoxLocked(n, true);
        f.setBoxBackColor(n, ui::buttonFaceColor());
    }
    f.TxtTelefono->setEnabled(false);
    f.Frame17->setEnabled(false);
    f.OptRectifica->setHabilitado(0, false);
    f.OptRectifica->setHabilitado(1, false);
    for (QWidget *w : std::initializer_list<QWidget *>{f.frame1[4], f.Frame6, f.Frame7, f.Frame8, f.Frame12, f.Frame14,
                                                      f.Frame15, f.Frame19, f.Frame21, f.Frame22, f.Frame25, f.Frame28,
                                                      f.Frame5, f.TxtNombreA, f.TxtNombreN, f.CmbZona,
                                                      f.cboTipDocRepLegal, f.txtApellidoRL, f.txtNombreRL})
        w->setEnabled(false);
    for (auto *botones : {&f.cmdPerdida, &f.cmdNoDomic, &f.cmdVehiculos, &f.cmdDistribucion})
        for (auto &[i, b] : *botones)
            b->setEnabled(false);
    f.CmdValidar->setEnabled(false);
}

bool Almacen::rechazaDeclaracionExistente()
{
    Frm869 &f = m_frm;
    if (f.iAccion != 0 || f.sDeclNueva != QLatin1String("N"))
        return false;
    f.SSTab1->setCurrentIndex(0);
    ui::MsgBox(QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar declaración "
                              "o elija otro contribuyente."),
               ui::vbCritical, Frm869::caption());
    f.CmbRuc->setFocus(Qt::OtherFocusReason);
    return true;
}

void Almacen::CmdGrabar_Click()
{
    // The save itself comes with the store; until then only the refusal holds.
    rechazaDeclaracionExistente();
}

void Almacen::CmdValidar_Click()
{
    rechazaDeclaracionExistente();
}

void Almacen::CmdCancelar_Click()
{
    m_frm.done(QDialog::Rejected);
}

} // namespace declaracion
