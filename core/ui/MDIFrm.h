#pragma once
// The main window: an MDI frame with the status bar at its foot.

#include <QMainWindow>

class KRVStatBar;
class QMdiArea;

namespace core {

class MDIFrm : public QMainWindow {
    Q_OBJECT

public:
    explicit MDIFrm(QWidget *parent = nullptr);
    ~MDIFrm() override;

    // The main window of the run; nullptr while there is none.
    static MDIFrm *instance();

    // Loading: form number and period, place and style, show, settings,
    // connection, help file, status bar. False when the program has to end
    // (the reason has been shown).
    bool MDIForm_Load();
    // Menu Salir: closes the database and ends the program.
    void mnuSalir_Click();

    QMdiArea *mdiArea() const { return m_area; }
    KRVStatBar *BarradeEstadoKRV1() const { return m_barra; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MDIForm_Unload(int &Cancel);

    QMdiArea *m_area;
    KRVStatBar *m_barra;
    bool m_descargado = false;
};

} // namespace core
