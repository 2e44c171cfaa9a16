#pragma once
// The family of box assistants: fixed modal dialogs that the dialog opener creates, whose
// members it sets before the first show and whose dTotal it reads once they close. What the
// family shares lives here:
//   - the Load runs at the first show, under the busy pointer, with sRuc trimmed once; a failed
//     one shows "Error" and closes the assistant with dTotal 0 (the box's formula recomputes it);
//   - every handler runs through core::Atrapa(): a failure is shown as every form shows one
//     and never crosses a signal;
//   - Aceptar's writes run through graba(): the placeholder header first when the declaration
//     was opened as new, then the assistant's deletes and writes, in one write transaction; a
//     failure rolls everything back and leaves the dialog as typed;
//   - the declaration's key conditions, on the sent copies by CORREL in history mode.

#include "core/ui/DialogoFijo.h"

#include <QString>
#include <functional>
#include <memory>

class CajaTexto;
class QPushButton;

namespace db { class Recordset; }

class AsistenteCalculo : public core::DialogoFijo {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(qint16 iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(double dTotal MEMBER dTotal)

public:
    QString sRuc;
    qint16 iAccion = 0;      // 0: a declaration opened as new
    bool bHistorico = false; // a sent declaration, shown read-only
    QString sCorrel;
    double dTotal = 0;       // the box's new value; set only by Aceptar

protected:
    explicit AsistenteCalculo(QWidget *parent);

    // The assistant's Load; a failure raises.
    virtual void Form_Load() = 0;
    // Runs after the Load once the busy pointer is gone: the place for a message of the opening.
    virtual void Form_Cargado() {}

    // Aceptar's deletes and writes behind the placeholder header, all or nothing, under the
    // busy pointer. A failure is shown and answers false.
    bool graba(const std::function<void()> &escritura);

    // " WHERE DOC_ID_D='…' … AND FORMULARIO='…'" of the declaration; with " AND CORREL='…'" in
    // history mode.
    QString clave() const;
    // The declaration's box rows (its sent rows in history mode) that `rango` selects, a snapshot.
    std::unique_ptr<db::Recordset> filasCasilla(const QString &rango) const;
    // Deletes the declaration's stored box rows that `rango` selects.
    void borraCasillas(const QString &rango) const;

    // A computed box: disabled, right-aligned, in the button-face colour, nothing pasted into it.
    static CajaTexto *cajaCalculada(QWidget *parent);
    // A button that never takes Enter from the fields.
    QPushButton *boton(const QString &caption, int left, int top, int width = 1305, int height = 375);
    // The dialog's client size and its place, in twips.
    void dimensiona(int left, int top, int width, int height);

private:
    void Form_Cargar() final;
};
