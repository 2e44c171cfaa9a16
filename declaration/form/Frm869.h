#pragma once
// The declaration form: one modal dialog over nested tabs, every value of the declaration in
// one of its controls while it is open. Built in code (Frm869*.cpp in this folder).
//
// Neighbours. The form creates one object of each and holds it for its life; each holds a
// reference to the form and reads and writes it only through the public members and accessors
// below, never through widget internals:
//   - declaracion::Almacen (declaration/store/Almacen.h): the Load event, CargaDeclaracion,
//     MuestraCasilla, the lock of a sent declaration, Grabar, Validar and Salir;
//   - declaracion::Motor (declaration/calc/Motor.h): the box change handling TxtValor_Change
//     and the tax formulas (Calcular113, Calcular505_138y139);
//   - declaracion::Reglas (declaration/validation/Reglas.h): ValidaContForm1, ValidaPeriodo, ValidaPer.
// The form's members of the same names forward to them, so handlers read as the original's.
//
// Controls are public members named as the original's; arrays are maps indexed as the
// original's (TxtValor[113], frame1[4], TxtAccion[10], OptRectifica->boton(1)).
// Conventions every accessor keeps:
//   - setting a text, a selection or a tick from code runs the control's handler, once, and
//     only when the value really changes; clearing an option pair runs nothing;
//   - a box's length limit is a typing rule only (CajaTexto::limite); no text set from code is cut;
//   - "visible" is a control's own flag (isHidden(), isTabVisible()), true before the form shows;
//   - opened = enabled with a white background; closed = disabled with the button-face background;
//     locked = the enabled look, no input, key presses still reach the key handlers.

#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TabbedDialog.h"
#include "registers/FormularioListas.h"
#include "trialbalance/Totales.h"
#include "trialbalance/FormularioBalance.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CajaTexto;
class ComboBloqueable;
class KRVFormaDePago;
class OpcionPar;
class OrigenDatos;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace ui { class QueryGrid; }

namespace declaracion {
class Almacen;
class Motor;
class Reglas;
} // namespace declaracion

namespace balance { class PestanaBalance; }

namespace registros {
class ListasDetalle;
class ListaNoDomiciliados;
} // namespace registros

class Frm869 : public QDialog, public balance::FormularioBalance, public registros::FormularioListas {
    Q_OBJECT
    // Set by the dialog opener (core::AbreDeclaracion) before the form is shown.
    Q_PROPERTY(qint16 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(QString sRazon MEMBER sRazon)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sNumControl MEMBER sNumControl)

public:
    explicit Frm869(QWidget *parent = nullptr);
    ~Frm869() override;

    static QString caption() { return QStringLiteral("0971 Declaración Pago Anual Impuesto a la Renta e ITF"); }

    // ---- Members ---------------------------------------------------------------------------
    qint16 iAccion = 0;          // 0 new declaration, 1 stored or sent
    QString sRuc;
    QString sRazon;
    bool bHistorico = false;     // a sent declaration
    QString sCorrel;
    QString sNumControl;
    bool AlgunCambio = false;    // the dirty flag
    bool bCargando = false;      // values are being loaded (never while the form is visible)
    QString sDeclNueva;          // "S" / "N" for the declarant chosen for a new declaration
    qint16 iTabActual = 0;       // the tab or sub-tab whose entry logic ran last
    std::vector<qint16> ListaCasillas; // built by the Load from declaracion::TablaListaCasillas()
    QString sCasilla113;         // box 113 as last loaded
    // Answers "0" / "1" (empty when not stored).
    QString sResp802, sResp803, sResp804, sResp805, sResp807, sResp808, sResp809, sResp810, sResp811,
        sResp821, sResp860, sResp878, sResp880;

    // ---- Neighbours --------------------------------------------------------------------------
    declaracion::Almacen &almacen() { return *m_almacen; }
    declaracion::Motor &motor() { return *m_motor; }
    declaracion::Reglas &reglas() { return *m_reglas; }

    // ---- Controls ----------------------------------------------------------------------------
    // Tabs. SSTab1: 0 identification, 1 financial statements (SSTab3), 2 income tax, 3 credits,
    // 4 debt, 5 complementary information (SSTab4), 6 additional information (SSTab5, never
    // shown), 7 ITF. SSTab2 (on tab 0): 0 general data, 1 exoneration and agreements, 2 Amazon.
    ui::TabbedDialog *SSTab1, *SSTab2, *SSTab3, *SSTab4, *SSTab5;

    // Amount boxes by box number: exactly the 214 boxes of ListaCasillas.
    std::map<int, CajaTexto *> TxtValor;

    // Frames. frame1: 1 assets page, 2 income tax, 3 credits, 4 debt, 6 liabilities page,
    // 7 income statement, 8 partners.
    std::map<int, QGroupBox *> frame1;
    QGroupBox *Frame2, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame11, *Frame12, *Frame14, *Frame15,
        *Frame17, *Frame18, *Frame19, *Frame20, *Frame21, *Frame22, *Frame25, *Frame26, *Frame27, *Frame28,
        *Frame29, *Frame30, *Frame31, *Frame34, *Frame35, *Frame36, *fraPatrim, *fraNOrden, *FrameArrastre2004,
        *fraActivosFijos;
    QWidget *FraSoc00, *fraSoc01, *fraSoc02, *fraSoc03, *fraSoc04, *fraSoc05;

    // Option pairs (index 0 / index 1).
    OpcionPar *OptRectifica;     // "No" / "Si"
    OpcionPar *OptITF;           // "No" / "Si"
    OpcionPar *OptAgraria, *OptTipoCont, *OptIngAnual, *OptConvEstab, *OptUbicAmazonia, *OptLeyAmazonia,
        *OptDomFiscal, *OptActEco; // "No" / "Si"
    OpcionPar *OptDomiciliado;   // "No Domiciliado" / "Domiciliado"
    OpcionPar *OptZona;          // "Zona 1" / "Zona 2"
    OpcionPar *OptArrastre2004;  // "A" / "B"
    QCheckBox *ChkRenta;         // "Renta 3ra. categoría"
    QCheckBox *ChkITF;           // "ITF"

    // Masked date boxes: MkePeriodo (box 200); MaskEdBox[1..5] birth dates (255-259),
    // MaskEdBox[6..10] joining dates (270-274).
    ui::MaskedDateBox *MkePeriodo;
    std::map<int, ui::MaskedDateBox *> MaskEdBox;

    // Text fields.
    CajaTexto *TxtNumRuc, *TxtRazon, *TxtTelefono, *TxtBaseLegal, *TxtNumOrdenF3847, *TxtNumOrdenF3859,
        *TxtActFijAmazonia, *TxtOfReg, *TxtFicha, *TxtFolio, *TxtAsiento, *TxtNombreN, *TxtNombreA,
        *txtApellidoRL, *txtNombreRL, *TxtUbigeo, *TxtTotalPatGen, *TxtTotalSaldo, *TxtCasilla884,
        *TxtArrastre2003, *txtTotalSujeto, *txtTotalNoSujeto;
    std::map<int, CajaTexto *> TxtAccion;     // 10..14: partner names
    std::map<int, CajaTexto *> TxtNumOrdenE;  // 0, 1: the order number of a sent declaration
    std::map<int, CajaTexto *> txtPais;       // 0..4: partners' country names
    CajaTexto *TxtAyuda, *TxtAyuda1;          // the two help lines

    // Lists.
    ComboBloqueable *CmbRuc, *CmbZona, *cboTipDocRepLegal;
    ComboBloqueable *cboTipoSocio240, *cboTipoSocio241, *cboTipoSocio242, *cboTipoSocio243, *cboTipoSocio244;
    ComboBloqueable *CmbTipDoc245, *CmbTipDoc246, *CmbTipDoc247, *CmbTipDoc248, *CmbTipDoc249;
    ComboBloqueable *cboPais260, *cboPais261, *cboPais262, *cboPais263, *cboPais264;
    // Row k (0..4) of the partners.
    ComboBloqueable *cboTipoSocio(int k) const;
    ComboBloqueable *CmbTipDoc(int k) const;
    ComboBloqueable *cboPais(int k) const;

    // Labels: Label1[9] the agrarian filing date's, Label1[15] the exoneration order number's;
    // lblocul (hidden) holds the legal representative's document type chosen last.
    std::map<int, QLabel *> Label1;
    QLabel *lblocul;
    // Labels the regime answers enable and disable.
    QLabel *lblBaseLegal, *lblNumOrdenF3859, *lblLeyAmazonia, *lblUbicAmazonia, *lblDomFiscal, *lblZona;
    QLabel *lblTipoCont, *lblConvEstab, *lblAgraria; // the questions of Frame12, Frame14, Frame15
    std::map<int, QLabel *> lblConvenio;  // 0..3: the four agreement lines
    std::map<int, QLabel *> lblRegistro;  // 0..3: the registry fields' labels
    std::map<int, QLabel *> lblActivos;   // 0: the fixed assets' label, 1: its reminder

    // Buttons.
    QPushButton *CmdGrabar, *CmdValidar, *CmdCancelar, *CmdZona1;
    QPushButton *cmdArchivo, *cmdDetalleBalance, *CmdEliminar, *CmdImportar; // trial balance
    std::map<int, QPushButton *> cmdPerdida, cmdNoDomic, cmdVehiculos, cmdDistribucion;

    QScrollBar *VScroll1, *VScroll2, *HScrollSocios;

    // Grids and their data sources.
    ui::QueryGrid *grdBalanceAPP, *grdDistribucion, *grdGastos, *grdVehiculos, *grdPerdidaTributaria;
    OrigenDatos *dtaBalanceAPP, *dtaDistribucionUtilidades, *dtaNoDomiciliados, *dtaVehiculos,
        *dtaPerdidaTributaria;

    KRVFormaDePago *FormaDePagoKRV1;

    // ---- Accessors -----------------------------------------------------------------------------
    // Boxes by number. An unknown number is a programming error (std::out_of_range).
    CajaTexto *box(int n) const;
    QString boxText(int n) const;
    // Runs the box's change handling when the text really changes.
    void setBoxText(int n, const QString &text);
    bool boxEnabled(int n) const;
    void setBoxEnabled(int n, bool enabled);
    bool boxLocked(int n) const;
    void setBoxLocked(int n, bool locked);
    int boxMaxLength(int n) const;            // 0: none
    void setBoxMaxLength(int n, int length);
    QColor boxBackColor(int n) const;
    void setBoxBackColor(int n, const QColor &color);
    bool boxVisible(int n) const;             // its own flag
    void openBox(int n);
    void closeBox(int n);
    void focusBox(int n);

    // Any field: opened, closed, and the test of both.
    static void openField(QWidget *field);
    static void closeField(QWidget *field);
    static bool isOpened(const QWidget *field);
    static QColor fieldBackColor(const QWidget *field);
    static void setFieldBackColor(QWidget *field, const QColor &color);

    // Tabs (tab controls SSTab1..SSTab5).
    static int tabCurrent(const QTabWidget *tabs);
    static void setTabCurrent(QTabWidget *tabs, int index);
    static bool tabVisible(const QTabWidget *tabs, int index);
    static void setTabVisible(QTabWidget *tabs, int index, bool visible);
    static bool tabEnabled(const QTabWidget *tabs, int index);
    static void setTabEnabled(QTabWidget *tabs, int index, bool enabled);

    // Help context of a control (F1 opens the nearest one up from the focused control).
    static int helpContext(const QWidget *control);
    static void setHelpContext(QWidget *control, int context);

    // Masked dates by their shown text ("__/__/____" when empty).
    static QString dateText(const ui::MaskedDateBox *date);
    static void setDateText(ui::MaskedDateBox *date, const QString &text);

    // The payment control's texts.
    QString tipoPago() const;
    void setTipoPago(const QString &value);
    QString banco() const;
    void setBanco(const QString &value);
    QString nroCheque() const;
    void setNroCheque(const QString &value);
    QString importe() const;
    void setImporte(const QString &value);

    // A control's own Enabled flag: a disabled frame or page around it does not count.
    static bool enabledFlag(const QWidget *control);
    // The declarant: the first 11 characters of CmbRuc (new declaration) or TxtNumRuc, trimmed;
    // with `textoEntero` TxtNumRuc's whole text, trimmed (the trial-balance export's name).
    QString rucDeclarante(bool textoEntero = false) const;
    // Rows of the vehicle list: the declaration's rows of the working copy TMPF971VEHIC.
    long filasVehiculos() const;

    // Trial balance (trialbalance/Totales.h): the column totals of the last TotalesBalance,
    // and whether the working trial balance holds any entered amount.
    balance::Totales aTotBalance{};
    void TotalesBalance();
    bool HayDatosBalance();
    // The tab's handlers (trialbalance/PestanaBalance.h), and what they need of the form
    // (Frm869Balance.cpp).
    balance::PestanaBalance &pestanaBalance() { return *m_balance; }
    ControlesBalance controlesBalance() const override;
    QWidget *ventanaBalance() override;
    bool balanceHistorico() const override;
    QString rucBalance() const override;
    QString rucMostradoBalance() const override;
    void refrescaBalance() override;
    void marcaCambioBalance() override;
    int muestraDialogoBalance(QDialog *dialogo) override;
    // The detail lists of the complementary information (registers/ListasDetalle.h,
    // registers/ListaNoDomiciliados.h), and what they need of the form (Frm869Listas.cpp).
    registros::ListasDetalle &listasDetalle() { return *m_listas; }
    registros::ListaNoDomiciliados &listaNoDomiciliados() { return *m_noDomiciliados; }
    ControlesListas controlesListas() const override;
    QWidget *ventanaListas() override;
    QString rucListas() const override;
    bool historicoListas() const override;
    QString correlListas() const override;
    QString rucMostradoListas() const override;
    void refrescaLista(Lista lista) override;
    void marcaCambioListas() override;
    QVariant abreFormularioListas(qint16 accion, const QString &nombre, const QVariantList &parametros) override;

    // Opens a dialog through core::AbreFormulario, then runs the activation of the form
    // (Form_Activate), as the return from every dialog opened from this form does.
    QVariant abreFormulario(const QString &nombre, const QString &sCasilla481, const QString &sCasilla483,
                            const QVariantList &parametros = {});
    // The same with a mode of the caller's (the detail lists' Nuevo, Modificar, Importar).
    QVariant abreFormulario(qint16 accion, const QString &nombre, const QString &sCasilla481,
                            const QString &sCasilla483, const QVariantList &parametros);
    // Shows a dialog of this form modally (ui::showModal), then runs the activation.
    int muestraDialogo(QDialog *dialogo);

    // ---- Form events (shell) -------------------------------------------------------------------
    void Form_Activate();
    void Form_Click();
    void Form_MouseMove();       // the default help lines; also frame1(n) and Frame17
    void Form_Unload();
    void SSTab1_GotFocus();      // tab entry
    void SSTab2_GotFocus();
    void SSTab3_GotFocus();
    void SSTab4_GotFocus();
    void SSTab4_Click();
    void VScroll1_Change();
    void VScroll2_Change();
    void HScrollSocios_Change();
    // Binds a grid's data source to a query (the SQL text is kept in core::gsSQL).
    void EnlazaGrilla(OrigenDatos *origen, const QString &sql);
    void CargaNoDomiciliados();

    // ---- Declarant -----------------------------------------------------------------------------
    void CargaComboRuc();
    void CargaComboZona();
    void CmbRuc_Click();
    void TxtRazon_Change();
    void TxtUbigeo_Change();
    // The identification step of the Load: the declarant, then for a stored or sent declaration
    // the list entries and answers that match the loaded boxes (Frm869CargaIdent.cpp).
    void pCargaIdent(qint16 accion);

    // ---- Rectification scope and the ITF question (Frm869Rectificacion.cpp) ---------------------
    void OptRectifica_Click(int Index);
    void ChkRenta_Click();
    void ChkITF_Click();
    void OptITF_Click(int Index);
    // Opens the income-tax debt lines, or empties the nine and closes 144 and 180.
    void HabilitaDeuda(bool flag);

    // ---- Regime questions and the Amazon regime (Frm869Regimen.cpp) -----------------------------
    void OptDomiciliado_Click(int Index);
    void OptTipoCont_Click(int Index);
    void OptConvEstab_Click(int Index);
    void OptAgraria_Click(int Index);
    void OptActEco_Click(int Index);
    void OptArrastre2004_Click(int Index);
    void OptIngAnual_Click(int Index);
    void OptLeyAmazonia_Click(int Index);
    void OptUbicAmazonia_Click(int Index);
    void OptDomFiscal_Click(int Index);
    void OptZona_Click(int Index);
    void CmdZona1_Click();
    void CmbZona_Click();
    void MkePeriodo_Change();

    // ---- Partners (Frm869Socios.cpp); k is the row, 0 to 4 -------------------------------------
    void cboTipoSocio_Click(int k);
    void CmbTipDoc_Click(int k);
    void cboPais_Click(int k);
    void MaskEdBox_Change(int Index);  // 1..5 birth dates, 6..10 joining dates
    void TxtAccion_GotFocus(int Index);
    void TxtAccion_KeyPress(int Index, int &KeyAscii);

    // ---- Legal representative, accountant, registry and text fields (Frm869Campos.cpp) -----------
    void cboTipDocRepLegal_Click();
    void TxtNumOrdenE_Change(int Index);

    // ---- Amount boxes --------------------------------------------------------------------------
    void TxtValor_GotFocus(int Index);
    void TxtValor_LostFocus(int Index);
    // KeyAscii in and out; 0 discards the key.
    void TxtValor_KeyPress(int Index, int &KeyAscii);
    void TxtValor_Change(int Index);   // the engine's change handling, held back while HabilitaDeuda empties
    void TxtValor_MouseMove(int Index);
    bool ConfirmaAjuste(int N);
    void pTemCasillas(int Index, int indexSgt);

    // ---- Forwarded to the neighbours -----------------------------------------------------------
    bool ValidaContForm1();
    bool ValidaPeriodo();
    bool ValidaPer(ui::MaskedDateBox *MkePer);
    bool ValidaDeclaracion();
    bool ValidaCasillasPar(qint16 iCasillaA, qint16 iCasillaB, qint16 bMensaje);
    bool ValidaCasillasAlternas(qint16 iCasillaA, qint16 iCasillaB, qint16 bMensaje, qint16 iCasillaC);
    bool DeclaracionCompleta();
    void Calcular113();
    void Calcular505_138y139();
    bool CargaDeclaracion();
    void MuestraCasilla(const QString &casilla, const QString &valor);
    void CmdGrabar_Click();
    void CmdValidar_Click();
    void CmdCancelar_Click();

    // The Load event has run.
    bool cargado() const { return m_cargado; }

public slots:
    void setVisible(bool visible) override;
    // Esc does nothing: the form closes only through its buttons (done, after Form_Unload).
    void reject() override;
    void done(int r) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Building (Frm869Construye*.cpp).
    void construye();
    QWidget *construyeIdentificacion();
    QWidget *construyeDatosGenerales();
    QWidget *construyeExoneracion();
    QWidget *construyeAmazonia();
    QWidget *construyeEstadosFinancieros();
    QWidget *construyeActivo();
    QWidget *construyePasivo();
    QWidget *construyeGanancias();
    QWidget *construyeBalanceComprobacion();
    QWidget *construyeRenta();
    QWidget *construyeCreditos();
    QWidget *construyeDeuda();
    QWidget *construyeComplementaria();
    QWidget *construyeInfoGeneral();
    QWidget *construyeSocios();
    QWidget *construyeITF();
    QWidget *construyeListaDetalle(ui::QueryGrid *&grilla, std::map<int, QPushButton *> &botones,
                                   const QStringList &captions);
    CajaTexto *nuevaCasilla(int n, QWidget *parent);
    // An amount box: the width of "(999,999,999,999)".
    CajaTexto *nuevoImporte(int n, QWidget *parent);
    // Rows of amount boxes from `primeraFila` down, each with its concept and number.
    void columnaImportes(QGridLayout *g, const std::vector<int> &casillas, int columna, int primeraFila,
                         QWidget *parent);
    void filasBalance(QGroupBox *frame, const std::vector<int> &historicas);
    static QWidget *paginaDe(QWidget *marco, QWidget *pestanas);
    void conectaCasillas();
    void atributosIniciales();
    void conectaPestanas();
    void ejecutaEntrada(QTabWidget *tabs);
    void encolaEntrada(QTabWidget *tabs);
    QTabWidget *pestanasDeBarra(const QObject *barra) const;
    bool filtroCasillas(QObject *watched, QEvent *event);
    QString sqlNoDomiciliados() const;
    void totalesNoDomiciliados();
    void lineasAyuda(const QColor &color, const QString &primera, const QString *segunda);
    void ayudaPorDefecto();
    void lanzaAsistente(int Index);
    // Identification wiring and helpers (Frm869Rectificacion.cpp, Frm869Regimen.cpp,
    // Frm869Socios.cpp, Frm869Campos.cpp).
    void conectaIdentificacion();
    void conectaRegimen();
    void conectaSocios();
    void conectaCampos();
    // A key handler (KeyAscii in and out) on a control; Ctrl+V reaches it as 22.
    void instalaTeclas(QWidget *control, std::function<void(int &)> manejador);
    void paginasRenta(bool habilitadas);
    void limpiaITF();
    void abreRegimenAmazonia();
    void llenaPaises(int k);
    void fechaRechazada(ui::MaskedDateBox *fecha, const QString &mensaje);
    int longitudTipoDoc(int casilla) const;
    void limitesDocumentos(bool minimoOcho, int casilla);

    std::unique_ptr<declaracion::Almacen> m_almacen;
    std::unique_ptr<declaracion::Motor> m_motor;
    std::unique_ptr<declaracion::Reglas> m_reglas;
    std::unique_ptr<balance::PestanaBalance> m_balance;
    std::unique_ptr<registros::ListasDetalle> m_listas;
    std::unique_ptr<registros::ListaNoDomiciliados> m_noDomiciliados;
    // Boxes being emptied together whose rows are held back (HabilitaDeuda).
    std::vector<int> m_sinRecalculo;
    bool m_cargado = false;
    bool m_entradaPendiente[5] = {};
    int m_profundidadEntrada = 0;
};
