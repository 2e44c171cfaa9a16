#pragma once
// The main window: an MDI frame with the menus, the toolbar, the background
// picture and the status bar at its foot. Every command opens a modal dialog.

#include <QMainWindow>
#include <array>
#include <functional>

class KRVStatBar;
class QAction;
class QLabel;
class QMdiArea;
class QToolBar;
class QToolButton;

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

    // The commands of the menus and the toolbar.
    void mnuNueva_Click();
    void mnuModificar_Click();
    void mnuEliminar_Click();
    void mnuImprimir_Click();
    void mnuRegistrarOrden_Click();
    void mnuEliminarEnviada_Click();
    void mnuImprimirEnviada_Click();
    void mnuNumeroIndice_Click();
    void mnuBancos_Click();
    void mnuPaises_Click();
    void mnuUIT_Click();
    void mnuContenido_Click();
    void mnuAcercade_Click();
    // Help contents (menu Contenido and toolbar button 10).
    void MostrarHelp();

    QMdiArea *mdiArea() const { return m_area; }
    KRVStatBar *BarradeEstadoKRV1() const { return m_barra; }
    QToolBar *tlbMenu() const { return m_barraHerramientas; }
    // Toolbar button 1 to 10.
    QToolButton *Boton(int indice) const;
    QWidget *Picture2() const { return m_picture2; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MDIForm_Unload(int &Cancel);
    void creaMenus();
    void creaBarra();
    void creaFondo();
    void tlbMenu_ButtonClick(int indice);
    // Runs a command; a failure is shown under "Error".
    void ejecuta(const std::function<void()> &comando);
    void ejecuta(void (MDIFrm::*comando)());
    void borraNombre();
    // Where the pointer moving over the toolbar leaves the name alone.
    bool sobreBotonQueConserva(int x) const;

    QMdiArea *m_area;
    KRVStatBar *m_barra;
    QToolBar *m_barraHerramientas = nullptr;
    std::array<QAction *, 10> m_botones{};
    QWidget *m_picture2 = nullptr;
    QLabel *m_imgFondo = nullptr;
    bool m_descargado = false;
};

} // namespace core
