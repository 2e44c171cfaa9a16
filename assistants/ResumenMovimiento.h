#pragma once
// The grids of the nine fixed-asset classes (boxes 317/417 and 328/428): one row per class
// (ClaseAct 1-9), one typed column per movement of the historical box in a frame wider than
// the window that HScroll1 moves, or a single typed final-balance column for the adjusted box.
// Each row's total is the sum of its amounts less its retirements, never below 0; the column
// total the sum of the row totals. Aceptar stores the class boxes and the nine movement rows of
// the box in one transaction; the other box's rows stay as they are. FrmAnexo317A and
// FrmAnexo328B give the columns, captions and places.

#include "assistants/AsistenteCalculo.h"

#include <map>
#include <vector>

class CampoMonto;
class CampoRetiro;
class QLabel;
class QScrollBar;

class ResumenMovimiento : public AsistenteCalculo {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla481 MEMBER sCasilla481)
    Q_PROPERTY(QString sCasilla483 MEMBER sCasilla483)
public:
    QString sCasilla481; // the box: the historical one or the adjusted one
    QString sCasilla483; // the same text; not read

    using Columna = std::map<int, CampoMonto *>; // rows 1-9

    Columna TxtTotalA;                           // the adjusted box's final balances
    std::map<int, CajaTexto *> TxtTotal;         // the historical rows' totals
    CajaTexto *TxtTotalCas, *TxtTotalCasA;
    std::map<int, QLabel *> lblA131A, Label1;
    QLabel *Label2, *Label3, *Label4;
    QWidget *Frame1, *Frame2, *Frame3;
    QScrollBar *HScroll1;
    QPushButton *CmdGrabar, *cmdCerrar;

    void CalcularTotal(int Index);
    void HScroll1_Change();
    void CmdGrabar_Click();
    void cmdCerrar_Click();

    // The historical box's mode.
    bool historico() const { return sCasilla481 == QLatin1String(m_diseno.historica); }

protected:
    enum class Tipo {
        Monto,        // an amount of the row total
        Cargo,        // an amount of the row total and of the period's charges
        Retiro,       // a retirement, taken off the row total
        Porcentaje,   // the depreciation rate, in no total
        TotalCargos,  // the period's charges, computed and locked
    };
    enum class Enter { Tab, Derecha, SiguienteFila };

    struct ColumnaMovimiento {
        const char *control;  // its name, "TxtSaldoIni"
        const char *campo;    // the stored column
        Tipo tipo;
        int left, width;      // in Frame2, twips
        int indice;           // its heading in lblA131A
        const char *titulo;
        int nivel;            // the heading's top level (0 the top)
        int bloque;           // its block of the tab order: 0 left, 1 right
        bool once;            // eleven digits (the balances), else ten
        Enter enter = Enter::Tab;
    };
    // A heading over several columns.
    struct Tramo {
        int indice;
        const char *titulo;
        const char *desde, *hasta; // its first and last column
        int nivel;
    };
    struct Diseno {
        const char *historica, *ajustada;  // "317", "417"
        const char *tabla;                 // "F971MOV_IME"
        int casillas[9];                   // the class boxes of the historical mode; the adjusted +100
        std::vector<ColumnaMovimiento> columnas;
        std::vector<Tramo> tramos;
        int indiceTotal, totalLeft;        // TxtTotal's heading in lblA131A and its left in Frame2
        const char *titulo2, *titulo4, *encabezadoClase;
        const char *valorHistorico, *valorAjustado;
        int frameTop, frameTopAjustado;
        int frame1Ancho, frame2Ancho, frameAlto;
        int label3Top, label3TopAjustado;
        int filas[9];                      // the rows' tops in the frames
        int totalTop;                      // the column totals' top
        int niveles[4];                    // the headings' tops by level
        bool totalBloqueado;               // TxtTotal locked and focusable, else disabled
    };

    ResumenMovimiento(QWidget *parent, const Diseno &diseno);

    // The historical column of a control's name.
    Columna &columna(const char *control);

    void Form_Load() override;

private:
    void construye();
    void construyeColumnas();
    void construyeOrden();
    void conectaCampo(size_t k, int fila);
    CampoMonto *nuevoCampo(const ColumnaMovimiento &c, QWidget *padre);
    int altoFila(int clase) const;
    void CalcularTotCarPer(int Index);
    void totalHistorico();
    void totalAjustado();
    void alEnter(size_t k, int fila);
    void cargaFila(const db::Recordset &rs, int clase);
    void grabaCasillas();
    void grabaMovimientos();
    QString guardado(size_t k, int clase) const;
    QString condicionMovimientos() const;

    const Diseno &m_diseno;
    std::vector<Columna> m_columnas; // parallel to m_diseno.columnas
    bool m_movido = false;           // the bar has changed once
};
