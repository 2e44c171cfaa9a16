#pragma once
// The page picture of the viewer: one sheet of a report painted in twips on its
// background colour whenever it shows, with no bitmap kept (so a report of any
// length costs the memory of its items only).

#include <QColor>
#include <QWidget>
#include <vector>

namespace reportes {

class DocumentoReporte;

class PaginaPrevia : public QWidget {
    Q_OBJECT
public:
    explicit PaginaPrevia(QWidget *parent = nullptr);

    // The items it paints (indexes into the document's elementos).
    void muestra(const DocumentoReporte *documento, const std::vector<int> *elementos);
    void setFondo(const QColor &color);
    QColor fondo() const { return m_fondo; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const DocumentoReporte *m_documento = nullptr;
    const std::vector<int> *m_elementos = nullptr;
    QColor m_fondo;
};

} // namespace reportes
