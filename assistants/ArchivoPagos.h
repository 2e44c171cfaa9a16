#pragma once
// The payment file of box 128's import: a zip archive named by a key built from the
// declarant's RUC, holding one text member of "|"-ended fields, a month a line. Reading is one
// pure function over the member's bytes, so that the whole file is judged before anything of
// it is stored.

#include <QByteArray>
#include <QString>
#include <vector>

namespace asistentes {

// The 15-character key of the file names: the check character, "971" and the RUC with each
// character c written as |9 - c| (a character that is not a digit counts 0, so it becomes "9").
// "" unless the RUC has exactly 11 characters.
QString KeyNombreArchivo(const QString &xRuc);
// The archive's name and its member's, from the archive's.
inline QString PatronArchivoPagos(const QString &key) { return key + QStringLiteral("_PC.zip"); }
QString MiembroArchivoPagos(const QString &archivo);

struct PagoMensual {
    int linea = 0;   // in the file, from 1
    QString per_pag, saluti, compen, otrcre, pago_r;
};

struct ArchivoPagos {
    // Every line before the first blank one, trimmed, ends in "|" and holds exactly five, and
    // each of its amounts is empty or plain digits.
    bool correcto = true;
    int lineaDanada = 0;             // the first line that does not, from 1
    std::vector<PagoMensual> pagos;  // when correcto: one per line before the first blank one
};

// The member's bytes in code page 1252, lines ended by CR LF or LF. Reading stops at the first
// line that is blank after trimming. Fields are the texts before each "|", trimmed and
// upper-cased; the four amounts must be empty or a whole number in plain digits, the month is
// taken as it stands.
ArchivoPagos LeeArchivoPagos(const QByteArray &contenido);

} // namespace asistentes
