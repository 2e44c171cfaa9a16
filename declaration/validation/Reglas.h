#pragma once
// The rules of the declaration form, created by the form and reading it only through Frm869's
// public members and accessors. The consistency rules live in the catalogue
// (CatalogoReglas.h) and run in the order of a table (OrdenReglas.h).

#include "declaration/validation/OrdenReglas.h"

#include <QString>
#include <vector>

class Frm869;
class QTabWidget;
class QWidget;
namespace files { class TextWriter; }
namespace ui { class MaskedDateBox; }

namespace declaracion {

class Reglas {
public:
    explicit Reglas(Frm869 &frm) : m_frm(frm) {}

    // Validar's check: every failing consistency rule a line of "Mens.txt" (gsArchivoRep),
    // giHayErrores 1 when there is one; then, when the income tax is declared, the format
    // checks. False when the declarant is missing, a format check fails or the run could not
    // be made (its message shown); True otherwise, whatever the list holds.
    bool ValidaDeclaracion();

    // A historical box and its adjusted twin are filled together or left empty together.
    // On failure giHayErrores is 1 and, with bMensaje, gsMensaje says which boxes.
    bool ValidaCasillasPar(qint16 iCasillaA, qint16 iCasillaB, qint16 bMensaje);
    // A filled box a needs exactly one of b and c (note the order: the flag third).
    bool ValidaCasillasAlternas(qint16 iCasillaA, qint16 iCasillaB, qint16 bMensaje, qint16 iCasillaC);

    // Grabar's silent check: true when every rule it evaluates passes, false at the first that
    // fails. Shows, writes and moves nothing; a database failure reaches the caller.
    bool DeclaracionCompleta();

    // The identification checks that gate the other tabs: false at the first failure, after its
    // message, the tab switch and the focus.
    bool ValidaContForm1();
    // The agrarian filing date: complete, in 2004, month 1 to 12.
    bool ValidaPeriodo();
    // A date box: complete, from 01/01/1850 to today, month 1 to 12.
    bool ValidaPer(const ui::MaskedDateBox *MkePer);

    // Selects a page from code without running the tab entry (and its identification gate).
    static void seleccionaPagina(QTabWidget *pestanas, int pagina);

private:
    // Runs an order table. With a list, every failure is written and the run goes on; without,
    // the first failure ends it with false.
    bool recorre(const std::vector<Paso> &orden, Evaluacion &ev, files::TextWriter *lista);
    bool puerta(Puerta p, const Evaluacion &ev) const;
    void busca(Consulta c, Evaluacion &ev);
    Frm869 &m_frm;
};

} // namespace declaracion
