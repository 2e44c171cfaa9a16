#pragma once
// A failure that stops the installation: the send-table file missing or
// malformed (what was written stays), or a failure after which nothing more
// can be written (the run is undone).

#include <QString>
#include <stdexcept>

namespace installer {

// Title of every installation failure written for the user.
inline const QString kTituloError = QStringLiteral("Error de Instalación");

class InstallError : public std::runtime_error {
public:
    enum Written { Kept, Undone };
    explicit InstallError(const QString &text, Written written = Kept)
        : std::runtime_error(text.toStdString()), m_text(text), m_written(written) {}
    const QString &text() const { return m_text; }
    bool undone() const { return m_written == Undone; }
    // The "title: text" line written to standard error.
    QString line() const { return kTituloError + QStringLiteral(": ") + m_text; }

private:
    QString m_text;
    Written m_written;
};

} // namespace installer
