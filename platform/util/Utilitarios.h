#pragma once
// The utility component: checks, key filters and text filling that the forms share.
// Key codes are character codes of code page 1252 (8 Backspace, 13 Enter); a filter answers
// the key to keep, or 0 to drop it. The spare zero arguments of the original's calls are accepted and ignored.

#include <QString>
#include <functional>

class Utilitarios {
public:
    // The message function (text, style, title -> answer), e.g. ui::MsgBox; without one,
    // MuestraMensaje writes "title: text" to standard error.
    using Mensajero = std::function<int(const QString &text, int style, const QString &title)>;
    explicit Utilitarios(Mensajero mensajero = {});

    bool ExisteArchivo(const QString &ruta) const;
    bool ValidaRuc(const QString &ruc) const;
    // The argument followed by its check digit.
    QString AgregaDigitoControl(const QString &digitos) const;
    QString RellenaTexto(const QString &texto, int ancho) const;
    QString AlineaNumero(const QString &texto, int ancho) const;
    // dd/mm/yyyy, a real date between the bounds, both included.
    bool ValidaFecha(const QString &fecha, const QString &desde, const QString &hasta) const;
    bool ValidaAlfanumerico(const QString &texto, int = 0, int = 0) const;
    int FiltraTeclaNumero(int tecla, bool decimal = false, int = 0, int = 0) const;
    int FiltraTeclaDocumento(int tecla, int = 0, int = 0) const;
    bool ValidaNumerico(const QString &texto, int = 0, int = 0, int = 0) const;
    QString RellenaCaracter(const QString &texto, int ancho, const QString &relleno) const;
    bool ValidaNumeroOrden(const QString &numControl, const QString &parte1, const QString &parte2) const;
    int FiltraTeclaTexto(int tecla) const;
    void MuestraMensaje(const QString &texto, const QString &titulo, int = 1, int = 1, int = 1) const;
    int FiltraTeclaNombre(int tecla, int = 0) const;
    // The installation (the current folder) and its TMP and RPT folders can be written.
    bool VerificaEntorno() const;

    // The check digit: weights 2 to 7 repeating from the rightmost character (a non-digit counts 0),
    // digit = (11 - sum mod 11) mod 10.
    static int DigitoControl(const QString &digitos);

private:
    Mensajero m_mensajero;
};
