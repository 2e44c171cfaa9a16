#pragma once
// A pair of option buttons (index 0 and 1) with a "none selected" state. Selecting a button,
// by the user or from code, runs the pair's handler once, and only on a real change;
// clearing the selection from code runs nothing.

#include <QObject>
#include <functional>

class QButtonGroup;
class QRadioButton;
class QWidget;

class OpcionPar : public QObject {
    Q_OBJECT
public:
    // Both buttons are children of `parent`; their captions by index.
    OpcionPar(QWidget *parent, const QString &caption0, const QString &caption1);

    QRadioButton *boton(int index) const { return index == 0 ? m_botones[0] : m_botones[1]; }
    QRadioButton *operator()(int index) const { return boton(index); }

    // The selected index, -1 when none is.
    int seleccion() const;
    bool seleccionado(int index) const { return seleccion() == index; }
    bool respondida() const { return seleccion() >= 0; }
    // Selects `index` (0 or 1); the handler runs when the selection changes.
    void selecciona(int index);
    // None selected; no handler runs.
    void limpia();

    bool habilitado(int index) const;
    void setHabilitado(int index, bool habilitado);

    // The Click handler, with the index selected.
    std::function<void(int)> alElegir;

private:
    QRadioButton *m_botones[2];
    QButtonGroup *m_grupo;
};
