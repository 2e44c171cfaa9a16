#pragma once
// The dialog opener: the one way the program opens the dialogs of the
// subsystems above core (the declaration form, the print dialog, the report
// viewer, the annex assistants and the detail dialogs). Core links none of
// them: each subsystem registers a factory for each of its dialog classes when
// tarvin starts, and a class not registered yet simply opens nothing.
//
// Registering (once, from the subsystem's registration function that tarvin's
// main calls):
//
//     core::RegistraFormulario(QStringLiteral("FrmAnexo128"),
//                              [](QWidget *parent) { return new FrmAnexo128(parent); });
//
// Inputs and results pass by name, as Qt properties of the dialog. A dialog
// declares each member the opener sets and each result it reads:
//
//     class FrmAnexo128 : public QDialog {
//         Q_OBJECT
//         Q_PROPERTY(QString sRuc MEMBER sRuc)
//         Q_PROPERTY(qint16 iAccion MEMBER iAccion)
//         Q_PROPERTY(QString sCasilla481 MEMBER sCasilla481)
//         Q_PROPERTY(QString sCasilla483 MEMBER sCasilla483)
//         Q_PROPERTY(bool bHistorico MEMBER bHistorico)
//         Q_PROPERTY(QString sCorrel MEMBER sCorrel)
//         Q_PROPERTY(double dTotal MEMBER dTotal)
//     public:
//         QString sRuc, sCasilla481, sCasilla483, sCorrel;
//         qint16 iAccion = 0;
//         bool bHistorico = false;
//         double dTotal = 0;
//     };
//
// The rules a dialog keeps:
// - The opener sets the members after the constructor and before the show, so
//   the dialog's loading (what reads them) runs when it is first shown, not in
//   its constructor.
// - Setting a member the dialog does not declare is a programming error: the
//   opener throws std::logic_error naming the class and the member.
// - `iAccion` is declared quint8 by the dialogs that take it as 8-bit unsigned
//   and qint16 by the others (see the table in AbreFormulario.cpp).
// - A result is read after the dialog has closed, from the property of its
//   name; a result that is the text of a box or the caption of a label
//   ("TxtTotalImp", "txtSaldo", "txtNumDoc", "lblTotBase", "lblTotMtoRet") may
//   instead be a child QLineEdit or QLabel of that object name.
// - The dialog closes itself (accept(), reject() or done()) and never deletes
//   itself: the opener releases it after reading the results (it turns
//   Qt::WA_DeleteOnClose off before showing).
// - The viewer `frmPreview` declares `Q_INVOKABLE void pDesencripta(QString,
//   QString)`; the print dialog `FrmTipPrnR` a bool `bHistorico`; the
//   declaration form `Frm869` the members listed at AbreDeclaracion.
//
// Errors are not caught here: an exception thrown while a dialog loads or
// runs, a missing item of ParametrosFormulario (vb::RuntimeError 9) or an
// `iAccion` outside 0-255 for a dialog that takes it as 8-bit unsigned
// (vb::RuntimeError 6) reach the caller, and the dialog is released.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

class QDialog;
class QWidget;

namespace core {

// Creates a new instance of one dialog class, owned by the opener.
using FabricaFormulario = std::function<QDialog *(QWidget *parent)>;

// Registers the factory of a dialog class under its class name ("Frm869",
// "FrmAnexo128", "frmAsisCasillasEF", "FrmTipPrnR", "frmPreview", …). A second
// registration of the same class replaces the first; an empty factory removes it.
void RegistraFormulario(const QString &clase, FabricaFormulario fabrica);
// Whether a class is registered (case counts).
bool FormularioRegistrado(const QString &clase);
// Removes every registration (tests).
void BorraRegistroFormularios();

// Items of ParametrosFormulario, indexed from 0: texts, or Booleans where the
// member is Boolean.
using ParametrosFormulario = QVariantList;

// Opens the dialog that `nombre` names (compared exactly: "frmanexo131" opens
// FrmAnexo128, "frmAnexo131" nothing), sets the members of its row, shows it
// modally, reads its result and releases it. The result: a double (the annex's
// dTotal), a text (a box's text; for "frmAsistGastosSujRet" the two label
// captions each filled or cut to 30 characters, 60 in all; the empty text for
// dialogs that give nothing back), or an invalid QVariant when the name is
// unknown or its class is not registered (nothing created or shown).
QVariant AbreFormulario(const QString &sRuc, qint16 iAccion, const QString &nombre, const QString &sCasilla481,
                        const QString &sCasilla483, bool bHistorico, const QString &sCorrel,
                        const ParametrosFormulario &parametros = {});

// Creates the registered dialog of a class that takes no members (the payment import
// "FrmImportar"), shows it modally and releases it. False, showing nothing, when the class is
// not registered.
bool MuestraFormulario(const QString &clase);

// Opens the declaration form Frm869: sets iAccion (qint16); when iAccion is 1
// also sRuc (item 0), sRazon (item 1) and bHistorico (item 2, bool), and when
// the form's bHistorico, read back, is true, sCorrel (item 3) and sNumControl
// (item 4). Shows it modally and releases it. False when Frm869 is not registered.
bool AbreDeclaracion(qint16 iAccion, const ParametrosFormulario &parametros = {});

// Opens the print dialog FrmTipPrnR with its bHistorico set. False when not registered.
bool AbreImpresion(bool bHistorico);

// Creates the report viewer frmPreview with sRut set to the file name. With
// exactly "Vprevia" it shows the viewer modally; with any other mode it calls
// pDesencripta(file name, mode) at once without showing it (which prints).
// Then releases it. False when not registered.
bool AbrePreview(const QString &archivo, const QString &modo);

} // namespace core
