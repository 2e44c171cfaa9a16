#pragma once
// The declaration store: the Load event of the declaration form, the loading of the stored
// (or sent) boxes into it, the lock of a sent declaration, and Grabar, Validar and Salir.
// It reads and writes the form only through Frm869's public members and accessors.

#include <QString>

class Frm869;

namespace declaracion {

class Almacen {
public:
    explicit Almacen(Frm869 &frm) : m_frm(frm) {}

    // The form's Load event: runs once, before the form is shown.
    void Form_Load();
    // Loads the box rows of the declaration (sent copy by sCorrel when bHistorico) and the
    // header's bank and cheque; true when box rows were found.
    bool CargaDeclaracion();
    // Puts one stored value into the control of its box.
    void MuestraCasilla(const QString &casilla, const QString &valor);
    // A sent declaration: everything read-only but its order number and its assistant boxes.
    void BloqueaHistorico();

    void CmdGrabar_Click();
    void CmdValidar_Click();
    void CmdCancelar_Click();

private:
    // A new declaration whose declarant already has one is refused (Grabar and Validar).
    bool rechazaDeclaracionExistente();

    Frm869 &m_frm;
};

} // namespace declaracion
