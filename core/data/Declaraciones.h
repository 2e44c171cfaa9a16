#pragma once
// The lists of stored and sent declarations of the period and form number,
// and the deletion of one declaration or one sending.

#include <QString>

namespace core {

// Stored headers (CAB) with their declarant (CONT): RUC, name, period, form
// number, state; only the user's own declarants unless the user is of type "0".
QString ArmaSQLGuardadas();
// Sent headers (HCAB), one row per sending: RUC, name, period, form number,
// order number, sending date, control number, correlative. With porFecha the
// sendings of one RUC come newest first.
QString ArmaSQLEnviadas(bool porFecha);
// The print dialog's list: the sent headers newest first within a RUC, or the
// stored ones without their state.
QString ArmaSQLImprimibles(bool historico);

// Deletes the stored declaration of the RUC (its header, boxes, monthly rows
// and detail tables; not its trial balance, working copies or sendings). All or
// nothing: a failing statement rolls back the others and its error reaches the caller.
void EliminaDeclaracion(const QString &ruc);
// Deletes one sending (its CORREL) of the RUC from the sent copies, except
// its trial balance. All or nothing, as above.
void EliminaDeclaracionEnviada(const QString &ruc, const QString &correl);

} // namespace core
