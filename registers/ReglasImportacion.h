#pragma once
// What tells one detail import from the other: its file, how many fields a line holds, its
// report, its lookups, the record check and the store. ImportacionDetalle runs either.
// Fields arrive trimmed of blanks; the checks, lookups and the store all use them so (a
// number or a kind with blanks around would otherwise overflow its column or make a key that
// no dialog finds). Every value put into SQL is quoted or read as a number first.

#include "registers/ReporteImportacion.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace db { class Recordset; }

namespace registros {

class ReglasImportacion {
public:
    // The outcome of the record check: valid or not, whether its key is new, and a finding
    // line for every broken rule (and for an existing key being updated), in order.
    struct Veredicto {
        bool valido = true;
        bool nueva = false;
        QStringList hallazgos;
        void falla(const QString &mensaje)
        {
            valido = false;
            hallazgos << mensaje;
        }
    };

    explicit ReglasImportacion(const QString &ruc);
    virtual ~ReglasImportacion();

    const QString &ruc() const { return m_ruc; }
    virtual QString archivo() const = 0;     // the file's name in the chosen folder
    virtual int campos() const = 0;          // the fields read from a line
    virtual bool separadoresExactos() const = 0; // exactly campos() "|", or at least
    virtual FormatoReporte formato() const = 0;

    // The lookups of the dialog's load (the rate, the UIT).
    virtual void Prepara() = 0;
    // Before a run's first record, inside its transaction: the keys the declaration's rows
    // already hold, read once, so that no record needs a statement of its own to learn
    // whether its key is there.
    virtual void IniciaCorrida() = 0;
    // Every rule in order on the trimmed fields; for a valid record, whether its key is new.
    virtual void ValidaLinea(const QStringList &f, Veredicto &v) = 0;
    // Adds the valid record (its key new), or writes it over the row of its key.
    virtual void InsertaRegistro(const QStringList &f, bool nueva) = 0;
    // After a run, whichever way it ended.
    void TerminaCorrida();

protected:
    // The tail of the findings about an amount field.
    static inline const QString kNumerico = QStringLiteral(" Numérico de hasta 12 posiciones sin Decimales ni comas");
    // The type's value: a blank field counts as 0.
    static double valorTipo(const QString &campo);
    // The type's part of a key, the same for a record's type and a stored row's: its value as
    // the lists and the lookups write it ("6"). A value no integer holds ("1e40") keeps its
    // text; converting it would be undefined.
    static QString claveTipo(double tipo);
    // The rules of the number and of the name kind (fields 2 to 7) for a type.
    static void validaDocumento(const QStringList &f, double tipo, Veredicto &v);
    // tipo_des and the person's names or the business name of fields 3 to 7, upper case.
    static void escribeNombre(db::Recordset &rs, const QStringList &f, double tipo);

    // The keys held, each as one text whose parts compare as the engine compares the key's
    // columns (text ignoring the case of ASCII letters, as NOCASE does).
    static QString pliega(const QString &texto);
    void cargaClaves(const QString &sql, const std::function<QString(const db::Recordset &)> &clave);
    bool existeClave(const QString &clave) const { return m_claves.contains(clave); }
    void agregaClave(const QString &clave) { m_claves.insert(clave); }
    // The last step of a valid record: "Ya existe …" for a key already there.
    void marcaExistencia(const QString &clave, Veredicto &v) const;
    // The row a record is written to, in the table: for a new key a new row with the
    // declaration key (through one recordset kept for the run), otherwise the row of the key
    // (`filtroClave`, its WHERE clause) being edited.
    struct Fila {
        db::Recordset &rs;
        bool agregada;   // its row key is still to be written
    };
    Fila filaParaEscribir(const QString &tabla, bool nueva, const QString &filtroClave);

private:
    QString m_ruc;
    QSet<QString> m_claves;
    std::unique_ptr<db::Recordset> m_nuevas;   // new rows of the run
    std::unique_ptr<db::Recordset> m_existente; // the row being edited
};

} // namespace registros
