#pragma once
// The status bar at the foot of the main window: declarant, period and form number.
// Every property reads back the last value set.

#include <QStatusBar>

class QLabel;

class KRVStatBar : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(QString esruc READ esruc WRITE setEsruc)
    Q_PROPERTY(QString razonsocial READ razonsocial WRITE setRazonsocial)
    Q_PROPERTY(QString formulario READ formulario WRITE setFormulario)
    Q_PROPERTY(QString numdoc READ numdoc WRITE setNumdoc)
    Q_PROPERTY(QString periodo_ejercicio READ periodo_ejercicio WRITE setPeriodo_ejercicio)
    Q_PROPERTY(QString semana READ semana WRITE setSemana)

public:
    explicit KRVStatBar(QWidget *parent = nullptr);

    // "1": the document shown is a RUC.
    QString esruc() const { return m_esruc; }
    void setEsruc(const QString &value);
    QString razonsocial() const { return m_razonsocial; }
    void setRazonsocial(const QString &value);
    QString formulario() const { return m_formulario; }
    void setFormulario(const QString &value);
    QString numdoc() const { return m_numdoc; }
    void setNumdoc(const QString &value);
    QString periodo_ejercicio() const { return m_periodo; }
    void setPeriodo_ejercicio(const QString &value);
    QString semana() const { return m_semana; }
    void setSemana(const QString &value);

private:
    void refresh();

    QString m_esruc = QStringLiteral("1");
    QString m_razonsocial, m_formulario, m_numdoc, m_periodo, m_semana;
    QLabel *m_doc, *m_nombre, *m_periodoLabel, *m_formularioLabel;
};
