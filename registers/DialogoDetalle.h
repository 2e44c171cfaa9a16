#pragma once
// The one-record dialogs of the detail lists: each adds or modifies one row of its table
// (frmRetDistribucionUtil, frmAsisCasillasEFIng; the vehicle, beneficiary and expense-line
// dialogs build on it too). This class holds what they share: the opener's members, the
// changed and loading flags, the order of loading and the two buttons' flows. A member
// gives its fields, its table and its rules through the hooks below.
//
// Loading (the first show, after the opener set the members), in this order:
//   hourglass; bCambio false, bCargando true; IniciaCampos; CargaListas; default pointer;
//   CargaBusquedas (lookups the row's fields depend on); CargaRegistro when modoModifica;
//   TrasCargarRegistro; bCargando false; Form_Activate (the help context).
// cmdAccion(0) (Grabar, Aceptar): Valida; then with the hourglass, in modify mode
//   GrabaRegistro and close; in new mode ExisteRegistro refuses with mensajeExiste(),
//   otherwise GrabaRegistro, LimpiaCampos and the focus to focoTrasGrabar(); it stays open.
// cmdAccion(1) (Salir): unchanged closes; changed asks "¿El formulario ha sido modificado,
//   desea guardar los cambios?" (Yes, No, Cancel): Cancel stays, No closes without saving,
//   Yes saves after Valida without the existence check, then closes.
//
// A hook that raises (a database failure) is shown under "Error" with its description and
// number; the dialog stays open and usable, and a save that failed does not close it.

#include "core/ui/DialogoFijo.h"

#include <QString>
#include <array>
#include <functional>

class QPushButton;

namespace registros {

class DialogoDetalle : public core::DialogoFijo {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
public:
    QString sRuc;
    bool bHistorico = false;  // set by the opener; the members do not read it
    QString sCorrel;

    std::array<QPushButton *, 2> cmdAccion;
    void cmdAccion_Click(int Index);

    bool cambiado() const { return bCambio; }
    bool cargando() const { return bCargando; }
    // Edit handlers call this: the flag is not set while loading.
    void marcaCambio();
    // A refusal: the text in a style-16 box titled with the caption, the focus to the field.
    void rechaza(const QString &texto, QWidget *foco);

protected:
    // `guardar` is the caption of button 0 ("&Grabar", "&Aceptar"); button 1 is "&Salir".
    DialogoDetalle(const QString &guardar, QWidget *parent);

    // --- The five members.
    // The rules in order; at the first failure rechaza() and false. Changes no data.
    virtual bool Valida() = 0;
    // New mode: the table already holds the key the fields give.
    virtual bool ExisteRegistro() = 0;
    // Adds or edits the row and writes every column.
    virtual void GrabaRegistro() = 0;
    // Back to the state of a new opening; the base sets bCargando around it and clears
    // both flags afterwards.
    virtual void LimpiaCampos() = 0;
    // Modify mode, at load: shows the row of the key members, then locks the key fields.
    virtual void CargaRegistro() = 0;

    // --- What differs from member to member.
    virtual bool modoModifica() const = 0;         // iAccion names the row to modify
    virtual QString mensajeExiste() const = 0;     // "La retención ya existe", …
    virtual int contextoAyuda() const = 0;
    virtual void IniciaCampos() {}                 // right after the flags are set
    virtual void CargaListas() {}                  // the lists, under the hourglass
    virtual void CargaBusquedas() {}               // before CargaRegistro
    virtual void TrasCargarRegistro() {}           // after it, still loading
    virtual QWidget *focoTrasGrabar() const { return nullptr; } // new mode, after a save
    virtual QWidget *focoExiste() const { return nullptr; }     // after mensajeExiste()
    virtual bool cierraTrasGrabar() const { return false; }     // new mode: a save closes
    virtual QString preguntaSalir() const
    {
        return QStringLiteral("¿El formulario ha sido modificado, desea guardar los cambios?");
    }
    // Salir answered No: true closes the dialog.
    virtual bool SalirSinGrabar() { return true; }

    void Form_Cargar() override;
    virtual void Form_Activate();

    bool bCambio = false;
    bool bCargando = false;

private:
    void grabaYLimpia();
};

// A dialog whose opener names its mode in iAccion, `Modifica` being modify mode's value; its
// refusal of a key already stored and its help context are fixed when it is built.
template <typename Accion, Accion Modifica>
class DialogoAccion : public DialogoDetalle {
public:
    Accion iAccion = 0;

protected:
    DialogoAccion(const QString &guardar, const QString &existe, int contexto, QWidget *parent)
        : DialogoDetalle(guardar, parent), m_existe(existe), m_contexto(contexto)
    {
    }

    bool modoModifica() const override { return iAccion == Modifica; }
    QString mensajeExiste() const override { return m_existe; }
    int contextoAyuda() const override { return m_contexto; }

private:
    QString m_existe;
    int m_contexto;
};

} // namespace registros
