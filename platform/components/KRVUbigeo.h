#pragma once
// The geographic-code picker: department, province and district from the host's lists
// (PARAM 030, 031 and 001; the first 2, 4 and 6 characters of a code).
//
// Zones: each district row keeps ten zone flags ("0"/"1") at Funcion 31-40. A selection "A"
// offers only the districts whose flags hold "1" wherever its ten-character mask holds "1";
// "T" (or anything else) offers all. The Amazon selection goes with `regionamazonia`,
// the frontier one with `zonafrontera`; a district must satisfy both. Departments and
// provinces without an offered district are not offered.

#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;

namespace db { class Database; }

class KRVUbigeo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString selamazonia READ selamazonia WRITE setSelamazonia)
    Q_PROPERTY(QString selfrontera READ selfrontera WRITE setSelfrontera)
    Q_PROPERTY(QString regionamazonia READ regionamazonia WRITE setRegionamazonia)
    Q_PROPERTY(QString zonafrontera READ zonafrontera WRITE setZonafrontera)
    Q_PROPERTY(QString codigoubigeo READ codigoubigeo WRITE setCodigoubigeo)
    Q_PROPERTY(QString descripcionubigeo READ descripcionubigeo WRITE setDescripcionubigeo)
    Q_PROPERTY(QString mensajeerror READ mensajeerror WRITE setMensajeerror)
    Q_PROPERTY(QString titulomensajeerror READ titulomensajeerror WRITE setTitulomensajeerror)

public:
    // Reads the three lists once; a failing query reaches the caller.
    explicit KRVUbigeo(std::shared_ptr<db::Database> database, QWidget *parent = nullptr);

    QString selamazonia() const { return m_selAmazonia; }
    void setSelamazonia(const QString &value);
    QString selfrontera() const { return m_selFrontera; }
    void setSelfrontera(const QString &value);
    QString regionamazonia() const { return m_maskAmazonia; }
    void setRegionamazonia(const QString &value);
    QString zonafrontera() const { return m_maskFrontera; }
    void setZonafrontera(const QString &value);

    // The chosen district, or "" when none is chosen. Setting a code chooses that district
    // when it is offered; otherwise nothing is chosen.
    QString codigoubigeo() const;
    void setCodigoubigeo(const QString &value);
    // The chosen district's name, or the last text set.
    QString descripcionubigeo() const { return m_descripcion; }
    void setDescripcionubigeo(const QString &value) { m_descripcion = value; }
    QString mensajeerror() const { return m_mensaje; }
    void setMensajeerror(const QString &value) { m_mensaje = value; }
    QString titulomensajeerror() const { return m_tituloMensaje; }
    void setTitulomensajeerror(const QString &value) { m_tituloMensaje = value; }

private:
    struct Lugar {
        QString codigo;
        QString nombre;
        QString zonas;
    };
    static QList<Lugar> readList(db::Database &database, const QString &numero, int largoNombre);
    bool offered(const Lugar &distrito) const;
    bool hasOffered(const QString &prefijo) const;
    void refill();
    void fillLevel(QComboBox *combo, const QList<Lugar> &lugares, const QString &padre, int largo);
    void fillProvincias();
    void fillDistritos();
    void distritoChosen();

    QList<Lugar> m_allDepartamentos, m_allProvincias, m_allDistritos;
    QString m_selAmazonia = QStringLiteral("T"), m_selFrontera = QStringLiteral("T");
    QString m_maskAmazonia, m_maskFrontera;
    QString m_descripcion, m_mensaje, m_tituloMensaje;
    QComboBox *m_departamentos, *m_provincias, *m_distritos;
};
