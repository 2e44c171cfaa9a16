#pragma once
// The declaration store: the Load event of the declaration form, the loading of the stored
// (or sent) boxes into it, the writing of one box row, the lock of a sent declaration, and
// Grabar, Validar and Salir. It reads and writes the form only through Frm869's public
// members and accessors.

#include "platform/db/Variant.h"

#include <QString>
#include <QStringList>

class Frm869;

namespace declaracion {

class Almacen {
public:
    explicit Almacen(Frm869 &frm) : m_frm(frm) {}

    // The form's Load event: runs once, before the form is shown. A failure is shown under
    // "Error" and answers false: the form is then closed without being shown.
    bool Form_Load();
    // Loads the box rows of the declaration (sent copy by sCorrel when bHistorico) and the
    // header's bank and cheque; true when box rows were found.
    bool CargaDeclaracion();
    // Puts one stored value into the control of its box.
    void MuestraCasilla(const QString &casilla, const QString &valor);
    // Writes (adds or edits) the box row of the declaration; false, writing nothing, for a
    // blank value (Null, blanks, one tab, LF or CR, an unfilled date). The pointer is the
    // caller's: the save holds the busy pointer for its whole length.
    bool GrabarCasilla(const QString &casilla, const db::Variant &valor, const QString &ruc, const QString &periodo);
    // A sent declaration: everything read-only but its order number and its assistant boxes.
    void BloqueaHistorico();

    // Grabar: the order number of a sent declaration; otherwise the checks, then header, box
    // rows, identification boxes and the working copy in one transaction, then the closing
    // messages. A failure rolls everything back and is shown under "Error"; the form stays open.
    void CmdGrabar_Click();
    // Validar: the rules, the amount to pay, the declarant, a cheque payment and the list.
    // Writes nothing.
    void CmdValidar_Click();
    // Salir: re-marks a stored declaration whose tax changed, offers to save, removes the
    // placeholder headers and closes the form; a save refused or failed keeps it open.
    void CmdCancelar_Click();

private:
    // The steps of the Load; a failure raises.
    void carga();
    // Steps 14 and 15: the price-index gate and the settings every declaration opens with.
    void compuertaIndices();
    void ajustesIniciales();
    // The declarant's RUC as the form shows it: the key of the working copy, of the vehicle
    // grid and of the save (the first 11 characters of CmbRuc, trimmed, for a new declaration;
    // TxtNumRuc as it stands otherwise).
    QString claveCarga() const;

    // Grabar; true when it reached its end (saved, or the order number registered).
    bool grabar();
    // The header, box rows, identification boxes and the commit; raises on failure.
    void grabaDeclaracion(const QString &ruc, const QString &periodo);
    void grabaCabecera(const QString &periodo);
    void borraCasillas(const QString &periodo);
    void grabaListaCasillas(const QString &ruc, const QString &periodo);
    void limpiaAmazonia();
    void grabaIdentificacion(const QString &ruc, const QString &periodo);
    void mensajesFinales(const QString &exito);
    // Box 180 against box 146 when the income tax is declared (Grabar and Validar).
    void comparaImportePagar();
    // A sent declaration's order number, in one transaction; true when registered.
    bool registraNumeroOrden(const QString &ruc, const QString &periodo);
    // Its writes; false, with nothing written, when there is no sent header. Shows nothing.
    bool escribeNumeroOrden(const QString &ruc, const QString &periodo, const QString &correl, const QString &parte1,
                            const QString &parte2);

    // Salir's steps.
    void remarcaCabecera();
    void quitaProvisionales();
    void descarga();

    Frm869 &m_frm;
    // Every declarant chosen in CmbRuc while the form is open: their placeholder headers go on Salir.
    QStringList m_elegidos;
    bool m_descargado = false;
};

} // namespace declaracion
