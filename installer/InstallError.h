#pragma once
// A failure that stops the installation (the send-table file missing or malformed).

#include <QString>
#include <stdexcept>

namespace installer {

// Title of every installation failure written for the user.
inline const QString kTituloError = QStringLiteral("Error de Instalación");

class InstallError : public std::runtime_error {
public:
    explicit InstallError(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }
    // The "title: text" line written to standard error.
    QString line() const { return kTituloError + QStringLiteral(": ") + m_text; }

private:
    QString m_text;
};

} // namespace installer
