/*
 * Two dialog classes that an assistant opener can fill by property name, since each Q_PROPERTY
 * with MEMBER maps straight onto a public field that Qt's meta-object system reads and writes. The
 * test reads the same fields back through the fixture's `dialogo` hook to check what the opener
 * passed in. It can also write results into them, such as `dTotal` or the text of `TxtTotalImp`,
 * before returning an exec result. The two classes share no state, and the opener decides which
 * one is used by the form name it is registered under.
 */
#pragma once
// Stand-ins for the assistants opened from the boxes, with the members the opener sets;
// the test scripts them through the fixture's `dialogo`.

#include <QDialog>
#include <QLineEdit>

// Models the calculation-style assistant: the amount result travels back in `dTotal`, which starts
// at 0, so a dialog nobody fills reports zero.
class AsistenteCalculoFalso : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(qint16 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sCasilla481 MEMBER sCasilla481)
    Q_PROPERTY(QString sCasilla483 MEMBER sCasilla483)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(double dTotal MEMBER dTotal)
public:
    using QDialog::QDialog;
    QString sRuc, sCasilla481, sCasilla483, sCorrel;
    qint16 iAccion = 0;
    bool bHistorico = false;
    double dTotal = 0;
};

// Models the detail-grid assistant: its total comes back as the text of a child line edit, not as
// a number field.
class AsistenteGrillaFalso : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(quint8 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTitulo MEMBER sTitulo)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
public:
    // The line edit is parented to the dialog, so Qt deletes it along with the dialog.
    explicit AsistenteGrillaFalso(QWidget *parent = nullptr) : QDialog(parent), TxtTotalImp(new QLineEdit(this))
    {
        // The object name lets code that looks the child up by the name "TxtTotalImp" find this
        // edit.
        TxtTotalImp->setObjectName(QStringLiteral("TxtTotalImp"));
    }
    QString sRuc, sCasilla, sTitulo, sCorrel;
    quint8 iAccion = 0;
    bool bHistorico = false;
    QLineEdit *TxtTotalImp;
};
