#pragma once
// The declaration store: the Load event of the declaration form, the loading of the stored
// (or sent) boxes into it, the writing of one box row, the lock of a sent declaration, and
// Grabar, Validar and Salir. It reads and writes the form only through Frm869's public
// members and accessors.

#include "platform/db/Variant.h"

#include <QString>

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

    void CmdGrabar_Click();
    void CmdValidar_Click();
    void CmdCancelar_Click();

private:
    // The steps of the Load; a failure raises.
    void carga();
    // Steps 14 and 15: the price-index gate and the settings every declaration opens with.
    void compuertaIndices();
    void ajustesIniciales();
    // The RUC of the working copy and the vehicle grid.
    QString claveCarga() const;
    // A new declaration whose declarant already has one is refused (Grabar and Validar).
    bool rechazaDeclaracionExistente();

    Frm869 &m_frm;
};

} // namespace declaracion
