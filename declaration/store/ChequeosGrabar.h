#pragma once
// The blocking checks Grabar runs before it writes anything: the declarant, the ITF question,
// the agrarian filing date, the partners' documents and dates, the Amazon investment, the
// accountant and the legal representative, the rectification scope. The first that fails
// selects its tabs, shows its message and moves the focus; nothing else changes.

#include <QString>

class Frm869;

namespace declaracion {

class ChequeosGrabar {
public:
    // `ruc`: the RUC of the save, as Grabar's start took it from the form.
    ChequeosGrabar(Frm869 &frm, const QString &ruc) : m_frm(frm), m_ruc(ruc) {}

    // Every check in order; false after the first that fails.
    bool pasan();
    // Validar's repetition for a new declaration: the ITF question and the declarant that
    // already has a declaration.
    bool pasanDeclarante();

private:
    bool recorre(bool soloDeclarante);

    Frm869 &m_frm;
    QString m_ruc;
};

} // namespace declaracion
