#pragma once
// The page-range dialog: asks which pages of the report just written to
// preview, and shows them in the viewer; it stays open for another range until
// Cancelar. Tag holds the report file's name; the caller sets the caption and
// txtTotPaginas.

#include "core/ui/DialogoFijo.h"

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace reportes {

class frmImpxPag : public core::DialogoFijo {
    Q_OBJECT
public:
    explicit frmImpxPag(QWidget *parent = nullptr);

    QString Tag;

    QLineEdit *txtTotPaginas;
    QLineEdit *txtPagDesde;
    QLineEdit *txtPagHasta;
    QPlainTextEdit *txtMensaje;
    std::array<QPushButton *, 2> cmdAccion;

    // 0 checks the range and previews it; 1 closes.
    void cmdAccion_Click(int Index);

protected:
    void Form_Cargar() override;
};

} // namespace reportes
