#pragma once
// The words the declaration's rules are written in, read from the form as it stands:
//   empty / filled  the text is exactly "" (no trimming: " " and "0" are filled);
//   blank           the text is "" once its blanks are trimmed;
//   amount          the box through the amount pattern, then its leading number;
//   number          the trimmed text's leading number, no pattern ("1,000" is 1);
//   unanswered      neither option of a pair is selected;
//   G1              the income tax is declared; G2 a special income-tax regime;
//   ITF declared    the ITF is declared.
// "Enabled" is a control's own flag: a disabled frame or page around it does not count.

#include <QString>
#include <initializer_list>

class Frm869;
class OpcionPar;
class QComboBox;
class QWidget;

namespace declaracion {

class Notacion {
public:
    explicit Notacion(const Frm869 &frm) : m_frm(frm) {}

    QString texto(int n) const;
    bool vacia(int n) const { return texto(n).isEmpty(); }
    bool llena(int n) const { return !vacia(n); }
    bool enBlanco(int n) const { return enBlanco(texto(n)); }
    static bool enBlanco(const QString &texto);
    // Every box of the set empty, or blank.
    bool todasVacias(std::initializer_list<int> cajas) const;
    bool todasEnBlanco(std::initializer_list<int> cajas) const;
    double importe(int n) const;
    double numero(int n) const;
    static double numero(const QString &texto);

    static bool sinRespuesta(const OpcionPar *par);
    static bool elegida(const OpcionPar *par, int indice);
    static bool habilitado(const QWidget *control);
    // The first `longitud` characters of a list's text (a code).
    static QString codigo(const QComboBox *lista, int longitud);

    bool G1() const;
    bool G2() const;
    bool itfDeclarado() const;

    // The first 11 characters of CmbRuc (new declaration) or TxtNumRuc, trimmed.
    QString rucDeclarante() const;

    // Under the agrarian law without a right filing date: none, not a date, or outside 2004.
    bool fechaAgrariaIncorrecta() const;
    // A partner column (0 to 4) begun and left incomplete. The type, the name, the share and the
    // joining date are required once anything is in it; the document type, its number, the
    // country and the birth date only while their own control is enabled.
    bool socioIncompleto(int k) const;

private:
    const Frm869 &m_frm;
};

} // namespace declaracion
