#pragma once
// The geographic-code picker of the declaration form. Input: gsZonaUbigeo
// ("1" or "2") and gsUbigeo (the current code); output: gsUbigeo, the chosen
// code after Aceptar. The opener sets the caption ("Ubigeo Zona " and the zone)
// before showing it.

#include "core/ui/DialogoFijo.h"

#include <array>

class KRVUbigeo;
class QPushButton;

namespace core {

class frmUbigeo : public DialogoFijo {
    Q_OBJECT
public:
    explicit frmUbigeo(QWidget *parent = nullptr);

    // 0 Aceptar: takes the chosen code (refused when empty); 1 Cancelar.
    void cmdAccion_Click(int Index);

    KRVUbigeo *UbigeoKRV1() const { return m_picker; }
    QPushButton *cmdAccion(int Index) const { return m_botones.at(size_t(Index)); }

protected:
    void Form_Cargar() override;

private:

    KRVUbigeo *m_picker;
    std::array<QPushButton *, 2> m_botones;
};

} // namespace core
