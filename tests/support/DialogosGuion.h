#pragma once
// Scripted dialogs registered under the opener's class names, for the tests of
// the opener, the lists and the declaration form: they declare the members and
// results the real ones declare, and start each member at a mark that shows
// whether the opener set it; the test scripts them through its modal seam.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

inline const QString kSinAsignar = QStringLiteral("<sin asignar>");

// An annex assistant (FrmAnexo103, FrmAnexo105, FrmAnexo128, …).
class AnexoGuion : public QDialog {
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
    QString sRuc = kSinAsignar, sCasilla481 = kSinAsignar, sCasilla483 = kSinAsignar, sCorrel = kSinAsignar;
    qint16 iAccion = -1;
    bool bHistorico = false;
    double dTotal = 0;
};

// The financial-statement detail dialog: 8-bit iAccion, result in a box.
class GrillaGuion : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(quint8 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTitulo MEMBER sTitulo)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
public:
    explicit GrillaGuion(QWidget *parent = nullptr) : QDialog(parent), TxtTotalImp(new QLineEdit(this))
    {
        TxtTotalImp->setObjectName(QStringLiteral("TxtTotalImp"));
    }
    QString sRuc, sCasilla, sTitulo, sCorrel;
    quint8 iAccion = 0;
    bool bHistorico = false;
    QLineEdit *TxtTotalImp;
};

// The expense-lines assistant: two label captions as its result.
class GastosGuion : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(qint16 iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumeroDoc MEMBER sNumeroDoc)
public:
    explicit GastosGuion(QWidget *parent = nullptr)
        : QDialog(parent), lblTotBase(new QLabel(this)), lblTotMtoRet(new QLabel(this))
    {
        lblTotBase->setObjectName(QStringLiteral("lblTotBase"));
        lblTotMtoRet->setObjectName(QStringLiteral("lblTotMtoRet"));
    }
    QString sRuc, sCorrel, sTipoDoc, sNumeroDoc;
    qint16 iAccion = 0;
    bool bHistorico = false;
    QLabel *lblTotBase, *lblTotMtoRet;
};

// The declaration form.
class DeclaracionGuion : public QDialog {
    Q_OBJECT
    Q_PROPERTY(qint16 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(QString sRazon MEMBER sRazon)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sNumControl MEMBER sNumControl)
public:
    using QDialog::QDialog;
    qint16 iAccion = -1;
    QString sRuc = kSinAsignar, sRazon = kSinAsignar, sCorrel = kSinAsignar, sNumControl = kSinAsignar;
    bool bHistorico = false;
};

// The print dialog.
class ImpresionGuion : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
public:
    using QDialog::QDialog;
    bool bHistorico = false;
};

// The report viewer: records what it was asked to print.
class PreviewGuion : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString sRut MEMBER sRut)
public:
    using QDialog::QDialog;
    Q_INVOKABLE void pDesencripta(const QString &archivo, const QString &tipo)
    {
        impresos()->append(archivo + QLatin1Char('|') + tipo);
    }
    static QStringList *impresos()
    {
        static QStringList l;
        return &l;
    }
    QString sRut;
};
