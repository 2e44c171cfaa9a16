#pragma once
// The report viewer: shows a report file of the RPT folder page by page, or
// prints it. The dialog opener creates it (core::AbrePreview), sets sRut, and
// either shows it (its loading reads the file and shows the first page) or
// calls pDesencripta with another mode, which prints the whole file without
// showing the window. A preview opened while core::gbRangoPag is set holds only
// the pages core::giPagDesde to core::giPagHasta.

#include "core/ui/DialogoFijo.h"
#include "reports/ui/DocumentoReporte.h"

#include <QString>

class QScrollBar;
class QToolBar;
class QAction;

namespace reportes {

class PaginaPrevia;

class frmPreview : public core::DialogoFijo {
    Q_OBJECT
    Q_PROPERTY(QString sRut MEMBER sRut)
public:
    explicit frmPreview(QWidget *parent = nullptr);
    ~frmPreview() override;

    QString sRut;           // the report file, without folder
    QString sObject;        // "PresPrevia" while previewing, "IMPRIMIR" once printing
    int iNroHoja = 0;       // the page picture shown
    int iTotHojas = 0;      // the page pictures
    QString sOrientacion;   // the last orientation tag printed

    // Reads sNombreArchivo from the RPT folder: "PresPrevia" draws the page
    // pictures, any other mode prints (the page range too, while one is set).
    // A missing file shows "Archivo Físico del Reporte no Existe" and does
    // nothing else. A damaged line, or a failure of the printer, raises: the
    // preview keeps the pages read before it; printing prints nothing of a
    // damaged file, and a document begun is abandoned.
    Q_INVOKABLE void pDesencripta(QString sNombreArchivo, QString sTipo);
    // 0 the first page picture, -2 the previous one, -1 the next one.
    void pMostrar(int Nrohoja);
    // 2 previous page, 3 next page, 4 print the file (this preview's range),
    // 5 close.
    void tlbPrevia_ButtonClick(int Index);

    PaginaPrevia *picPrevia() const { return m_pagina; }
    QScrollBar *vsbPic() const { return m_vsb; }
    QScrollBar *HScroll1() const { return m_hsb; }
    QAction *boton(int Index) const;
    // The sheet that page picture n holds.
    int hojaDePagina(int n) const;

protected:
    void Form_Cargar() override;

private:
    void imprime(const DocumentoReporte &documento);
    void ubicaPagina();

    QWidget *m_fondo;
    PaginaPrevia *m_pagina;
    QScrollBar *m_vsb;
    QScrollBar *m_hsb;
    QToolBar *m_barra;
    DocumentoReporte m_documento;
    DocumentoReporte::Paginas m_paginas;
};

} // namespace reportes
