#pragma once
// The rules of the declaration form. They read the form only through Frm869's public members
// and accessors.

#include <QString>

class Frm869;
class QWidget;
namespace ui { class MaskedDateBox; }

namespace declaracion {

class Reglas {
public:
    explicit Reglas(Frm869 &frm) : m_frm(frm) {}

    // The identification checks that gate the other tabs: false at the first failure, after its
    // message, the tab switch and the focus.
    bool ValidaContForm1();
    // The agrarian filing date: complete, in 2004, month 1 to 12.
    bool ValidaPeriodo();
    // A date box: complete, from 01/01/1850 to today, month 1 to 12.
    bool ValidaPer(const ui::MaskedDateBox *MkePer);

private:
    // The failure steps of one check.
    bool falla(const QString &mensaje, int tabSSTab2, QWidget *foco);

    Frm869 &m_frm;
};

} // namespace declaracion
