#pragma once
// The fixed-width export of the working trial balance ("KRV0971_" & RUC & ".txt" in the TMP
// folder): six header lines, then one line per account that carries an amount. The lines
// are gathered and written at the end in one piece, so the file is whole or absent (an older
// one stays when the new one cannot be written).

#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace balance {

class ArchivoBalanceHistorico {
public:
    // "KRV0971_" & RUC & ".txt".
    static QString Nombre(const QString &ruc);

    // Adds one line to the file.
    void GrabaLineaArchivo(const QString &linea);
    // Lines 1 to 6: title, form number, `sRuc`, an empty line, group and pair captions.
    void ArchivoCab971(const QString &sRuc);
    // One line per row of TMPF971BALANCE whose 14 amounts are not all empty: 3 blanks, the code
    // in 7, each amount right-aligned in 15. The statement is left in gsSQL.
    void ArchivoDet971(db::Database &db);
    // Writes the file; false when it could not be written.
    bool Graba(const QString &ruta) const;

    const QStringList &lineas() const { return m_lineas; }

private:
    QStringList m_lineas;
};

} // namespace balance
