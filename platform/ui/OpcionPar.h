#pragma once
// A group of option buttons (a pair, index 0 and 1, or more) with a "none selected" state. Selecting a button,
// by the user or from code, runs the pair's handler once, and only on a real change;
// clearing the selection from code runs nothing.

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QWidget;

class OpcionPar : public QObject {
    Q_OBJECT
public:
    // Both buttons are children of `parent`; their captions by index.
    OpcionPar(QWidget *parent, const QString &caption0, const QString &caption1);
    // One button per caption, indexed from 0.
    OpcionPar(QWidget *parent, const QStringList &captions);

    int cantidad() const { return int(m_botones.size()); }
    QRadioButton *boton(int index) const { return m_botones.at(size_t(index)); }
    QRadioButton *operator()(int index) const { return boton(index); }

    // The selected index, -1 when none is.
    int seleccion() const;
    bool seleccionado(int index) const { return seleccion() == index; }
    bool respondida() const { return seleccion() >= 0; }
    // Selects `index`; the handler runs when the selection changes. Any other index does nothing.
    void selecciona(int index);
    // None selected; no handler runs.
    void limpia();

    bool habilitado(int index) const;
    void setHabilitado(int index, bool habilitado);

    // The Click handler, with the index selected.
    std::function<void(int)> alElegir;

private:
    std::vector<QRadioButton *> m_botones;
    QButtonGroup *m_grupo;
};
