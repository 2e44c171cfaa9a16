#pragma once
// The document block of the retention and counterpart dialogs: the document type and number
// (frame "Documento") and the business name or the person's names (frame "Nombre o Razón
// Social"), with their handlers, their six checks and how the name is stored.
//
// A list item is a fixed-position text: code at 1-2, name at 8-67, number length at 68-69,
// character kind at 71 ("5" digits only), length kind at 73. Before a type is chosen no name
// kind is selected, the names block shows and the name frame is disabled; typing a number
// then is refused with the text of error 0009. Choosing a type:
// - retentions: "06" and "00" open both kinds with "Razón Social"; any other forces "Nombre ";
// - counterparts: "99" fixes the number "000000000000" and the business name "CONSOLIDADO
//   SALDOS MENORES A 3 UIT", both disabled; "06" and "00" open both kinds; the kind chosen is
//   the business name for 6 and 99, the names for every other code ("00" included); the
//   name fields keep their texts from one type to another.

#include "platform/ui/ComboCodigo.h"

#include <QObject>
#include <QString>
#include <array>

class CajaTexto;
class OpcionPar;
class QGroupBox;
class QLabel;
class QWidget;

namespace db { class Recordset; }

namespace registros {

class DialogoDetalle;

// The retention dialog's own filler: core::CargaComboTipoDoc's list without the consolidated
// type "99", which is no retention's.
void CargaComboTipoDocThis(ui::ListaDesplegable *pCombo, qint16 pPosicion, bool pbElementoBlanco);

class BloqueDocumento : public QObject {
    Q_OBJECT
public:
    enum class Variante { Retencion, Casilla };

    // The block's widgets become children of the dialog, placed as its design places them.
    BloqueDocumento(DialogoDetalle *dialogo, Variante variante);

    QGroupBox *FraDocumento1;
    ui::ComboCodigo *cboDocumento;
    CajaTexto *txtDescDoc;
    CajaTexto *TxtNumDoc;
    QGroupBox *fraDesc;
    QWidget *fraTipos;
    OpcionPar *optDesc;
    std::array<QWidget *, 2> fraDescripcion;
    CajaTexto *TxtRazon;
    CajaTexto *TxtApePat;
    CajaTexto *txtApeMat;
    CajaTexto *txtNombre1;

    // The list refilled with nothing selected (retentions without type "99"), its drop-down
    // 40 characters wide.
    void CargaLista();
    // The code of the chosen item ("06"; "" with none), and its number.
    QString codigo() const;
    int valorTipo() const;

    void cboDocumento_Click();
    void optDesc_Click(int Index);
    int TxtNumDoc_KeyPress(int KeyAscii);

    // The six checks of the block, in order; false after the refusal.
    bool ValidaDocumento();
    // "0" for the business name, "1" for the names.
    QString tipoDes() const;
    // tipo_des and the columns of the chosen kind; the other kind's columns are left alone.
    void escribeNombre(db::Recordset &rs) const;
    // Modify mode: the type of the key (its item added first when the list lacks it, so the
    // selection cannot fall on another), the number, the kind and the names of the row.
    void muestraRegistro(const db::Recordset &rs, const QString &sTipoDoc, const QString &sNumDoc);
    // The type and number can no longer change (disabled, button-face background).
    void bloqueaClave();
    // LimpiaCampos' part: list refilled, texts emptied, the names kind selected.
    void limpia();

private:
    void seleccionaTipo(const QString &sTipoDoc);
    DialogoDetalle *m_dialogo;
    Variante m_variante;
};

} // namespace registros
